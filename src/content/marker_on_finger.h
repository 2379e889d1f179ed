// The pen under the finger while it draws on a face: its tip where the ink lands (the point of
// the face under the pointer), its barrel leaning back toward the camera and up to the right, as
// a right hand holds a marker, so it never hides the stroke it is making.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace content {

class MarkerOnFinger : public engine::Behaviour<MarkerOnFinger> {
 public:
  // The pen's model has its barrel along +y from its origin and its tip this far below.
  float tip_length = 0;
  engine::Handle<engine::Camera> camera;

  void OnCloned(const engine::CloneMap& map) override;
  void LateUpdate() override;

 private:
  // From the camera to the face, kept from the last frame the pointer was over it.
  float distance_ = 0;
};

}  // namespace content
