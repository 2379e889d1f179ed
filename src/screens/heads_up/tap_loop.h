// The tutorial hand's gentle tap: while shown, the hand dips toward what it points at and
// presses a little, then lifts, over and over. Hiding it sets it back at rest.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class TapLoop : public engine::Behaviour<TapLoop> {
 public:
  // The deepest point of the dip, from rest, in canvas units.
  engine::Vec2 dip{-10, -16};
  float pressed_scale = 0.9f;
  // One way, down or up.
  float stroke_seconds = 0.45f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Press(float depth);

  engine::Vec2 rest_{0, 0};
  engine::TweenHandle tap_;
};
