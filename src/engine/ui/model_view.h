// Shows what a camera sees inside a canvas rectangle, at its place in the canvas's draw order:
// a character turning on a popup, or particles over the win screen. The renderer draws the
// camera into a picture the size of the rectangle's pixels and lays it down as a canvas item,
// over the items below it and under those above. A camera a view shows is drawn nowhere else.
//
// The camera clears to its background when it clears its colour, and to nothing otherwise, so
// only what it sees covers the canvas below. It does not take the pointer unless asked.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"

namespace engine {

class ModelView : public Behaviour<ModelView, Graphic> {
 public:
  ModelView() { raycast_target = false; }

  // Shows this camera here, and takes it off the screen.
  void SetCamera(Camera& shown);
  const Handle<Camera>& ShownCamera() const { return camera_; }

  void Awake() override;
  void OnCloned(const CloneMap& map) override { map.Remap(camera_); }
  bool BuildDrawItem(UiDrawItem& item) const override;

 private:
  Handle<Camera> camera_;
};

}  // namespace engine
