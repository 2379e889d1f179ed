/*
 * Keeps a static list of the enabled cameras, from which the main one and the drawing order are
 * picked, and does the point conversions for each camera. World points go through the view and
 * projection matrices to viewport points, and from there through the camera's rectangle to screen
 * pixels. The way back goes from pixels to viewport points and then along a ray found by inverting
 * the same matrices. Nothing is cached, so a change to the transform, the lens fields or the
 * screen size counts from the next call.
 */
#include "engine/render/camera.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Enabled cameras in the order they were enabled; cleared with the world.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  // The initialiser of a local static runs once, so the tear-down callback is registered a single
  // time however often the list is asked for.
  static const bool reset_registered = [] {
    World::OnTearDown([] { cameras.clear(); });
    return true;
  }();
  (void)reset_registered;
  return cameras;
}
}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::Main() {
  // The tag is looked for first and wins over everything else: a tagged camera is returned even
  // when it is offscreen or was enabled late.
  for (Camera* camera : EnabledCameras()) {
    if (camera->Owner().CompareTag("MainCamera")) return camera;
  }
  // One that only a canvas view shows is no one's idea of the main camera.
  for (Camera* camera : EnabledCameras()) {
    if (!camera->offscreen) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllByDepth() {
  // Sorts a copy, since Main depends on the shared list staying in the order of enabling. The sort
  // is stable, so cameras of equal depth keep that order too.
  std::vector<Camera*> cameras = EnabledCameras();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Vec2 Camera::ScreenSize() const { return GetWorld().GetInput().ScreenSize(); }

float Camera::Aspect() const {
  const Vec2 screen = ScreenSize();
  const float width = screen.x * viewport.z;
  const float height = screen.y * viewport.w;
  // A rectangle without height, as in a window of no size, gives a square shape instead of a
  // division by zero.
  return height > 0 ? width / height : 1.0f;
}

Mat4 Camera::View() const {
  const Transform& transform = GetTransform();
  const Vec3 eye = transform.Position();
  // Left-handed, so what lies in front has a positive z in view space. ProjectionFor must use the
  // same handedness.
  return glm::lookAtLH(eye, eye + transform.Forward(), transform.Up());
}

Mat4 Camera::ProjectionFor(float aspect) const {
  if (orthographic) {
    const float half_height = orthographic_size;
    // With a size of 5 and an aspect of 2, the box seen is 20 units wide and 10 high.
    const float half_width = half_height * aspect;
    return glm::orthoLH_NO(-half_width, half_width, -half_height, half_height, near_clip, far_clip);
  }
  return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect, near_clip, far_clip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec4 clip = ViewProjection() * Vec4(world, 1);
  // Behind a perspective camera w is negative, which mirrors x and y; the negative z returned is
  // what tells such a point apart.
  const Vec3 ndc = Vec3(clip) / clip.w;
  const Vec3 local = Vec3(View() * Vec4(world, 1));
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
  const Ray ray = ViewportPointToRay(Vec2(point));
  // z is the distance along the view axis, not along the ray.
  const float along = glm::dot(ray.direction, GetTransform().Forward());
  return ray.At(along > 0 ? point.z / along : point.z);
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& screen) const {
  const Vec2 size = ScreenSize();
  // For a rectangle that starts at 0.5 and is 0.5 wide on a 1000 pixel screen, x = 750 gives (0.75
  // - 0.5) / 0.5 = 0.5, its middle. Pixels outside the rectangle give values outside 0 to 1.
  return {(screen.x / size.x - viewport.x) / viewport.z,
          (screen.y / size.y - viewport.y) / viewport.w, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& point) const {
  const Vec2 size = ScreenSize();
  return {(point.x * viewport.z + viewport.x) * size.x,
          (point.y * viewport.w + viewport.y) * size.y, point.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vec2& point) const {
  const Mat4 inverse = glm::inverse(ViewProjection());
  const Vec2 ndc = point * 2.0f - 1.0f;
  // The projections map depth to -1 at the near plane and 1 at the far one, so these are the two
  // ends of the line of sight. The inverse leaves w other than 1 under perspective, hence the
  // divisions below. The ray starts on the near plane, not at the eye.
  const Vec4 near_point = inverse * Vec4(ndc, -1, 1);
  const Vec4 far_point = inverse * Vec4(ndc, 1, 1);
  const Vec3 from = Vec3(near_point) / near_point.w;
  const Vec3 to = Vec3(far_point) / far_point.w;
  return {from, glm::normalize(to - from)};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  return ViewportPointToRay(Vec2(ScreenToViewportPoint(Vec3(screen, 0))));
}

float Camera::VerticalToHorizontalFov(float vertical, float aspect) {
  // The aspect scales the tangent of the half angle, not the angle itself: 60 degrees at 16:9
  // becomes about 91.5, not 106.7.
  return glm::degrees(2 * std::atan(std::tan(glm::radians(vertical) / 2) * aspect));
}

float Camera::HorizontalToVerticalFov(float horizontal, float aspect) {
  return glm::degrees(2 * std::atan(std::tan(glm::radians(horizontal) / 2) / aspect));
}

}  // namespace engine
