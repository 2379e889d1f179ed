// A camera: what part of the scene is seen, and from where. Converts between world, viewport
// (0 to 1 from the lower left of its rectangle) and screen points (pixels from the lower left).
// Cameras draw in order of their depth; the canvas is drawn over all of them. An offscreen camera
// is drawn only where a canvas view (ModelView) shows it, into that view's rectangle.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Behaviour<Camera> {
 public:
  float field_of_view = 60;  // vertical, degrees
  float near_clip = 0.1f;
  float far_clip = 200;
  bool orthographic = false;
  float orthographic_size = 5;  // half the height seen
  float depth = 0;              // lower draws first
  Color background = Color::Hex(0x000000);
  bool clear_color = true;  // else only depth is cleared
  unsigned culling_mask = ~0u;
  Vec4 viewport{0, 0, 1, 1};  // x, y, width, height as fractions of the screen
  bool offscreen = false;     // never drawn over the screen; a ModelView shows it

  void OnEnable() override;
  void OnDisable() override;

  // The first enabled camera tagged "MainCamera", else the first enabled on-screen camera.
  static Camera* Main();
  // Every enabled camera, by depth.
  static std::vector<Camera*> AllByDepth();

  float Aspect() const;
  Vec2 ScreenSize() const;
  Mat4 View() const;
  Mat4 Projection() const { return ProjectionFor(Aspect()); }
  // The projection onto a picture of this shape (width / height), such as a view's rectangle.
  Mat4 ProjectionFor(float aspect) const;
  Mat4 ViewProjection() const { return Projection() * View(); }

  // x, y in screen pixels; z is the distance in front of the camera, in world units.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport_point) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;
  Vec3 ViewportToScreenPoint(const Vec3& viewport_point) const;
  Ray ScreenPointToRay(const Vec2& screen) const;
  Ray ViewportPointToRay(const Vec2& viewport_point) const;

  // Horizontal and vertical fields of view, degrees, for an aspect (width / height).
  static float VerticalToHorizontalFov(float vertical, float aspect);
  static float HorizontalToVerticalFov(float horizontal, float aspect);
};

}  // namespace engine
