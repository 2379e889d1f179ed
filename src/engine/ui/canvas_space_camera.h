// Keeps an orthographic camera over a root canvas, so that what stands at a canvas position in
// the world (particles made for a screen) is seen where the canvas draws that position. A
// ModelView covering the canvas then lays the camera's picture over the screen's own pieces.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class RectTransform;

class CanvasSpaceCamera : public Behaviour<CanvasSpaceCamera> {
 public:
  // Any piece of the canvas; the camera follows the canvas's root.
  Handle<RectTransform> canvas;
  float field_of_view = 20;

  void OnCloned(const CloneMap& map) override { map.Remap(canvas); }
  void LateUpdate() override;
};

}  // namespace engine
