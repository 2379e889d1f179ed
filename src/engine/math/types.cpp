#include "engine/math/types.h"

#include <cmath>

namespace engine {

Color Color::Hex(unsigned rgb, float alpha) {
  const auto channel = [rgb](int shift) {
    return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f;
  };
  return {channel(16), channel(8), channel(0), alpha};
}

Color Lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Quat FromEuler(const Vec3& degrees) {
  const Vec3 radians = glm::radians(degrees);
  const Quat about_x = glm::angleAxis(radians.x, kRight);
  const Quat about_y = glm::angleAxis(radians.y, kUp);
  const Quat about_z = glm::angleAxis(radians.z, kForward);
  return about_y * about_x * about_z;
}

namespace {
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // A value a hair under 360 after rounding reads as 0.
  if (wrapped >= 359.9995f) wrapped = 0;
  return wrapped;
}
}  // namespace

Vec3 ToEuler(const Quat& rotation) {
  // Decompose R = Ry * Rx * Rz from the rotated axes.
  const Mat4 m = glm::mat4_cast(glm::normalize(rotation));
  const float sin_x = -m[2][1];
  float x, y, z;
  if (std::abs(sin_x) < 0.9999f) {
    x = std::asin(sin_x);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: y and z turn about one axis; put it all in y.
    x = sin_x > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine
