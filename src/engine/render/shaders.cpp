#include "engine/render/shaders.h"

namespace engine::shaders {

const char* const kSceneVertex = R"(#version 300 es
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

void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world_position = world.xyz;
  v_normal = u_normal_matrix * a_normal;
  v_color = a_color;
  v_uv = a_uv;
  v_surface = a_surface;
  gl_Position = u_view_projection * world;
}
)";

// The warm toy look: a soft wrap light, shadowed sides that keep their hue, a rim on the
// silhouette, a gloss, and gamma at the end. Colours arrive linear with occlusion baked in; the
// result is premultiplied by its alpha.
const char* const kSceneFragment = R"(#version 300 es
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
const float kGamma = 2.2;

void main() {
  vec4 base = v_color * u_tint * texture(u_texture, v_uv);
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
  color += rim * pow(edge, 3.0) * rim_side * (albedo * 0.6 + kRimWarmth);

  float half_angle = max(0.0, dot(normal, normalize(u_light_direction + to_eye)));
  float highlight = gloss * pow(half_angle, 12.0 + 70.0 * gloss) * 0.6;
  color += highlight * mix(kHighlightColor, sqrt(albedo), 0.6 * (1.0 - gloss));

  color = mix(color, albedo, unlit);

  float alpha = base.a;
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

  out_color = vec4(pow(clamp(color, 0.0, 1.0), vec3(1.0 / kGamma)) * alpha, alpha);
}
)";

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

}  // namespace engine::shaders
