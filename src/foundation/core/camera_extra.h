// Keeps a camera's horizontal view within two reference shapes: on a screen narrower than 9:16
// the sides stay as at 9:16, on one wider than 3:4 as at 3:4. Runs once, when created.
#pragma once

#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Quillary::Utils {

class CameraExtra : public engine::Behaviour<CameraExtra> {
 public:
  bool keepMinHorizontalFov = true;
  engine::Vec2 minReferenceAspect{9, 16};
  bool keepMaxHorizontalFov = true;
  engine::Vec2 maxReferenceAspect{3, 4};

  void Awake() override;
  void Setup(engine::Camera& camera);
  void Apply();

  static float VFov2HFov(float vertical, float aspect);
  static float HFov2VFov(float horizontal, float aspect);

  float OriginalFov() const { return originalFov; }

 private:
  enum class Bound { Min, Max };
  void Keep(float reference_aspect, Bound bound);

  float originalFov = 60;
  float originalOrthoSize = 5;
  engine::Handle<engine::Camera> cam;
  bool setup = false;
};

}  // namespace Quillary::Utils
