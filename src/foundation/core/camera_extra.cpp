/*
 * Corrects a camera's view so that its horizontal extent holds at a reference aspect. Setup must
 * come before Apply, and each correction starts from the stored original values, so repeating
 * Apply does not compound it.
 */
#include "foundation/core/camera_extra.h"

#include "engine/scene/game_object.h"

namespace Quillary::Utils {

void CameraExtra::Awake() {
  engine::Camera* own = Owner().GetComponent<engine::Camera>();
  if (!own) throw std::logic_error("CameraExtra needs a camera on its object");
  Setup(*own);
  Apply();
}

void CameraExtra::Setup(engine::Camera& camera) {
  // A second call is ignored, so values already corrected cannot be taken for the originals.
  if (setup) return;
  cam = camera;
  setup = true;
  originalFov = camera.field_of_view;
  originalOrthoSize = camera.orthographic_size;
}

void CameraExtra::Apply() {
  if (keepMinHorizontalFov) Keep(minReferenceAspect.x / minReferenceAspect.y, Bound::Min);
  if (keepMaxHorizontalFov) Keep(maxReferenceAspect.x / maxReferenceAspect.y, Bound::Max);
}

void CameraExtra::Keep(float reference, Bound bound) {
  engine::Camera& camera = *cam;
  const float aspect = camera.Aspect();
  if (bound == Bound::Min && !(aspect < reference)) return;
  if (bound == Bound::Max && !(aspect > reference)) return;
  if (camera.orthographic) {
    // Size times aspect sets the width, so size 5 at reference 0.5625 on aspect 0.45 becomes 6.25:
    // both products are 2.8125.
    camera.orthographic_size = originalOrthoSize * reference / aspect;
  } else {
    camera.field_of_view = HFov2VFov(VFov2HFov(originalFov, reference), aspect);
  }
}

float CameraExtra::VFov2HFov(float vertical, float aspect) {
  return engine::Camera::VerticalToHorizontalFov(vertical, aspect);
}

float CameraExtra::HFov2VFov(float horizontal, float aspect) {
  return engine::Camera::HorizontalToVerticalFov(horizontal, aspect);
}

}  // namespace Quillary::Utils
