#include "engine/render/shaders.h"

#include <string>

namespace engine::shaders {

namespace {

// Without SKINNED it draws a mesh as it is. With it, each vertex is bent by up to four joints:
// joint j is rows 3j to 3j + 2 of its affine matrix (three vectors a joint, where a whole matrix
// takes four), so more joints fit in the vertex uniforms.
constexpr const char* kSceneVertexBody = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec3 a_surface;

uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;

out vec3 v_world_position;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec3 v_surface;

#ifdef SKINNED
layout(location = 5) in uvec4 a_joints;
layout(location = 6) in vec4 a_weights;

uniform vec4 u_joint_rows[MAX_JOINTS * 3];

void AddJoint(uint joint, float weight, inout vec4 row0, inout vec4 row1, inout vec4 row2) {
  int first = int(joint) * 3;
  row0 += weight * u_joint_rows[first];
  row1 += weight * u_joint_rows[first + 1];
  row2 += weight * u_joint_rows[first + 2];
}
#endif

void main() {
  vec4 position = vec4(a_position, 1.0);
  vec3 normal = a_normal;
#ifdef SKINNED
  // A vertex the file left without weights stays where it is.
  if (dot(a_weights, vec4(1.0)) >= 0.5) {
    vec4 row0 = vec4(0.0);
    vec4 row1 = vec4(0.0);
    vec4 row2 = vec4(0.0);
    AddJoint(a_joints.x, a_weights.x, row0, row1, row2);
    AddJoint(a_joints.y, a_weights.y, row0, row1, row2);
    AddJoint(a_joints.z, a_weights.z, row0, row1, row2);
    AddJoint(a_joints.w, a_weights.w, row0, row1, row2);
    position = vec4(dot(row0, position), dot(row1, position), dot(row2, position), 1.0);
    normal = vec3(dot(row0.xyz, normal), dot(row1.xyz, normal), dot(row2.xyz, normal));
  }
#endif
  vec4 world = u_model * position;
  v_world_position = world.xyz;
  v_normal = u_normal_matrix * normal;
  v_color = a_color;
  v_uv = a_uv;
  v_surface = a_surface;
  gl_Position = u_view_projection * world;
}
)";

// The warm toy look: a soft wrap light, shadowed sides that keep their hue, a rim on the
// silhouette, a gloss, and gamma at the end. Colours arrive linear with occlusion baked in; the
// result is premultiplied by its alpha. With GLASS it also draws panes (translucent and fully
// glossy); only translucent meshes need that, so opaque ones skip its cost on every pixel.
// Without TEXTURED the colour is the vertex colour alone: most meshes have no picture, and a
// software renderer filters one texel as dearly as a whole picture.
constexpr const char* kSceneFragmentBody = R"(
precision highp float;

in vec3 v_world_position;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec3 v_surface;  // gloss, rim, unlit

uniform vec3 u_eye;
uniform vec3 u_light_direction;
uniform vec3 u_rim_direction;
uniform vec4 u_tint;
uniform sampler2D u_texture;

out vec4 out_color;

const vec3 kGroundAmbient = vec3(0.68, 0.54, 0.53);
const vec3 kSkyAmbient = vec3(0.74, 0.71, 0.76);
const vec3 kLightColor = vec3(0.42, 0.41, 0.33);
const vec3 kRimWarmth = vec3(0.30, 0.26, 0.22);
const vec3 kHighlightColor = vec3(1.0, 0.95, 0.85);
const float kShadowHue = 0.28;
const float kStreakPlace = 0.55;  // across a round pane, from its middle to its edge
const float kStreakWidth = 0.13;
const float kStreakLight = 0.55;
// x^(1/2.2) on [0, 1] as a sum of x, its square root and its fourth root: within one 8-bit
// level of the power everywhere, exact at 0 and 1, and far cheaper than it on a software
// renderer, which evaluates a power on every pixel from a logarithm and an exponential.
const vec3 kGammaRoot = vec3(0.9997816);
const vec3 kGammaFourthRoot = vec3(0.0724051);
const vec3 kGammaLinear = vec3(-0.0721867);

vec3 ToDisplay(vec3 linear) {
  vec3 root = sqrt(linear);
  return kGammaRoot * root + kGammaFourthRoot * sqrt(root) + kGammaLinear * linear;
}

void main() {
#ifdef TEXTURED
  vec4 base = v_color * u_tint * texture(u_texture, v_uv);
#else
  vec4 base = v_color * u_tint;
#endif
  vec3 albedo = base.rgb;
  float gloss = v_surface.x;
  float rim = v_surface.y;
  float unlit = v_surface.z;

  vec3 normal = normalize(v_normal);
  if (!gl_FrontFacing) normal = -normal;
  vec3 to_eye = normalize(u_eye - v_world_position);

  // The lit side wraps past the terminator, so forms read soft.
  float diffuse = smoothstep(-0.3, 0.95, dot(normal, u_light_direction));
  vec3 ambient = mix(kGroundAmbient, kSkyAmbient, normal.y * 0.5 + 0.5);
  vec3 color = albedo * (ambient + kLightColor * diffuse);

  // Shade deepens toward the surface's own hue instead of greying.
  float brightest = max(0.01, max(albedo.r, max(albedo.g, albedo.b)));
  vec3 hue = (1.0 - kShadowHue) + kShadowHue * albedo / brightest;
  color *= mix(vec3(1.0), hue, 1.0 - diffuse);

  float edge = 1.0 - abs(dot(normal, to_eye));
  float rim_side = smoothstep(-0.3, 0.8, dot(normal, u_rim_direction));
  color += rim * edge * edge * edge * rim_side * (albedo * 0.6 + kRimWarmth);

  // Matte surfaces, most of a scene, skip the highlight's power, the costliest step here.
  float highlight = 0.0;
  if (gloss > 0.0) {
    float half_angle = max(0.0, dot(normal, normalize(u_light_direction + to_eye)));
    highlight = gloss * pow(half_angle, 12.0 + 70.0 * gloss) * 0.6;
    color += highlight * mix(kHighlightColor, sqrt(albedo), 0.6 * (1.0 - gloss));
  }

  color = mix(color, albedo, unlit);

  float alpha = base.a;
#ifdef GLASS
  if (gloss > 0.99 && alpha < 0.9) {
    // Glass turns opaque at grazing angles and under its highlight, and shows a window's bright
    // streak on the side toward the light, where a rounded pane would catch it.
    vec3 across = normalize(cross(vec3(0.0, 1.0, 0.0), to_eye) + vec3(1e-4, 0.0, 0.0));
    float toward_light = sign(dot(across, u_light_direction) + 1e-4);
    float streak = smoothstep(kStreakWidth, 0.0,
                              abs(dot(normal, across) * toward_light - kStreakPlace));
    streak *= 1.0 - abs(normal.y);
    color += streak * kStreakLight;
    alpha = min(1.0, alpha + edge * edge * 0.7 + highlight + streak * kStreakLight);
  }
#endif

  out_color = vec4(ToDisplay(clamp(color, 0.0, 1.0)) * alpha, alpha);
}
)";

}  // namespace

std::string SceneFragment(bool glass, bool textured) {
  return std::string("#version 300 es\n") + (glass ? "#define GLASS\n" : "") +
         (textured ? "#define TEXTURED\n" : "") + kSceneFragmentBody;
}

std::string SceneVertex(int skinned_joints) {
  std::string source = "#version 300 es\n";
  if (skinned_joints > 0) {
    source += "#define SKINNED\n#define MAX_JOINTS " + std::to_string(skinned_joints) + "\n";
  }
  return source + kSceneVertexBody;
}

const char* const kCanvasVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;  // canvas units from the lower left
layout(location = 1) in vec2 a_uv;        // from the picture's lower left
layout(location = 2) in vec4 a_color;     // premultiplied

uniform vec2 u_canvas_size;

out vec2 v_uv;
out vec4 v_color;

void main() {
  // Pictures are stored top row first.
  v_uv = vec2(a_uv.x, 1.0 - a_uv.y);
  v_color = a_color;
  gl_Position = vec4(a_position / u_canvas_size * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kCanvasFragment = R"(#version 300 es
precision mediump float;

in vec2 v_uv;
in vec4 v_color;

uniform sampler2D u_texture;  // premultiplied

out vec4 out_color;

void main() { out_color = texture(u_texture, v_uv) * v_color; }
)";

// Shapes without a picture, such as the shade under a popup, take their colour alone.
const char* const kCanvasPlainFragment = R"(#version 300 es
precision mediump float;

in vec4 v_color;  // premultiplied

out vec4 out_color;

void main() { out_color = v_color; }
)";

}  // namespace engine::shaders
