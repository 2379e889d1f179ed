// Turns the gesture layer's finger events into five plain callbacks (finger down, finger up,
// tap, swipe and drag), each with screen positions. The gesture events of a frame are only
// noted as they come; the callbacks are raised once a frame from the update, in that order,
// for the first finger that `Use` lets through. A scene may carry it; nothing of the game
// listens to it.
#pragma once

#include "engine/input/event.h"
#include "engine/input/gestures.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

#include <vector>

namespace Quillary::Utils {

class InputHandler : public engine::Behaviour<InputHandler> {
 public:
  // Where the finger was lifted, touched or tapped.
  engine::Event<engine::Vec2> OnTapEvent;
  engine::Event<engine::Vec2> OnFingerUpEvent;
  engine::Event<engine::Vec2> OnFingerDownEvent;
  // Its start position, its position and how far it travelled from the start.
  engine::Event<engine::Vec2, engine::Vec2, engine::Vec2> OnSwipeEvent;
  // Its position the frame before, its position, and the fingers' movement this frame.
  engine::Event<engine::Vec2, engine::Vec2, engine::Vec2> OnDragEvent;

  // Every finger but those that began over the interface.
  engine::FingerFilter Use;

  // Switches the app's multi-touch off and clears the flags.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Clears the flags of a frame; a drag in progress stays.
  void ResetAll();

 private:
  std::vector<engine::Subscription> subscriptions_;
  bool isFingerDown = false;
  bool isFingerUp = false;
  bool isTap = false;
  bool isDrag = false;
  bool isSwipe = false;
};

}  // namespace Quillary::Utils
