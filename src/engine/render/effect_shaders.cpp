#include "engine/render/shaders.h"

namespace engine::shaders {

// Pictures in the scene: particles and shadows, placed in world space by the CPU each frame.
const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;  // premultiplied

uniform mat4 u_view_projection;

out vec2 v_uv;
out vec4 v_color;

void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

// A picture with premultiplied alpha times the particle's colour. An additive particle arrives
// with no alpha, so the same blending adds its light.
const char* const kParticleFragment = R"(#version 300 es
precision mediump float;

in vec2 v_uv;
in vec4 v_color;

uniform sampler2D u_texture;  // premultiplied

out vec4 out_color;

void main() { out_color = texture(u_texture, v_uv) * v_color; }
)";

// A soft disc, darkest in the middle and gone at its edge; uv runs from -1 to 1 across it.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;

in vec2 v_uv;
in vec4 v_color;  // premultiplied, at the middle's strength

out vec4 out_color;

void main() {
  float fall = clamp(1.0 - dot(v_uv, v_uv), 0.0, 1.0);
  out_color = v_color * (fall * fall);
}
)";

const char* const kLineVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_color;

uniform mat4 u_view_projection;

out vec4 v_color;

void main() {
  v_color = a_color;
  gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

const char* const kLineFragment = R"(#version 300 es
precision mediump float;

in vec4 v_color;

out vec4 out_color;

void main() { out_color = v_color; }
)";

// One triangle over the whole viewport, with the picture's coordinates from 0 to 1 across it.
const char* const kFullScreenVertex = R"(#version 300 es
out vec2 v_uv;

void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  v_uv = corner * 0.5;
  gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

// Fast approximate edge smoothing: where the brightness of the four diagonal neighbours says an
// edge passes, the pixel is blended along the edge's direction; a blend that strays from the
// neighbourhood's brightness range is dropped for a narrower one, so detail survives.
const char* const kFxaaFragment = R"(#version 300 es
precision highp float;

in vec2 v_uv;

uniform sampler2D u_source;
uniform vec2 u_texel;  // one pixel of the source, in its coordinates

out vec4 out_color;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kReduceLeast = 1.0 / 128.0;
const float kReduceShare = 1.0 / 8.0;
const float kSpanMost = 8.0;

float Luma(vec4 color) { return dot(color.rgb, kLuma); }

// The neighbours lie on whole texels, so they are read unfiltered: the same values, and far
// cheaper on a software renderer. At the picture's edge the nearest texel stands in.
vec4 Neighbour(ivec2 texel, ivec2 offset) {
  ivec2 last = textureSize(u_source, 0) - 1;
  return texelFetch(u_source, clamp(texel + offset, ivec2(0), last), 0);
}

void main() {
  ivec2 texel = ivec2(v_uv / u_texel);
  vec4 middle = texelFetch(u_source, texel, 0);
  float luma_nw = Luma(Neighbour(texel, ivec2(-1, 1)));
  float luma_ne = Luma(Neighbour(texel, ivec2(1, 1)));
  float luma_sw = Luma(Neighbour(texel, ivec2(-1, -1)));
  float luma_se = Luma(Neighbour(texel, ivec2(1, -1)));
  float luma_m = Luma(middle);
  float luma_min = min(luma_m, min(min(luma_nw, luma_ne), min(luma_sw, luma_se)));
  float luma_max = max(luma_m, max(max(luma_nw, luma_ne), max(luma_sw, luma_se)));

  // Across the gradient of brightness is along the edge.
  vec2 direction = vec2(-((luma_nw + luma_ne) - (luma_sw + luma_se)),
                        (luma_nw + luma_sw) - (luma_ne + luma_se));
  float reduce = max((luma_nw + luma_ne + luma_sw + luma_se) * 0.25 * kReduceShare, kReduceLeast);
  float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
  direction = clamp(direction * scale, vec2(-kSpanMost), vec2(kSpanMost)) * u_texel;

  vec4 near_pair = 0.5 * (texture(u_source, v_uv + direction * (1.0 / 3.0 - 0.5)) +
                          texture(u_source, v_uv + direction * (2.0 / 3.0 - 0.5)));
  vec4 wide = near_pair * 0.5 + 0.25 * (texture(u_source, v_uv - direction * 0.5) +
                                        texture(u_source, v_uv + direction * 0.5));
  float luma_wide = Luma(wide);
  out_color = (luma_wide < luma_min || luma_wide > luma_max) ? near_pair : wide;
}
)";

// A still layer's picture, pixel for pixel (it lies where it is drawn), with its depth: the
// 24-bit depth read as a float and written back comes out as it went in.
const char* const kStillLayerFragment = R"(#version 300 es
precision highp float;

uniform sampler2D u_color;
uniform highp sampler2D u_depth;

out vec4 out_color;

void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
  out_color = texelFetch(u_color, texel, 0);
  gl_FragDepth = texelFetch(u_depth, texel, 0).r;
}
)";

}  // namespace engine::shaders
