// Reads each press and its release as a swipe in one of four directions and turns sideways swipes
// into slides of a panel: a swipe to the left shows the page before, one to the right the page
// after. Any movement counts, however short; one close to a diagonal counts as none.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tovima::UI {

class SlideUIManager;

class Swipe : public engine::Behaviour<Swipe> {
 public:
  // A direction is clear when the other axis stays strictly within this share of its length.
  static constexpr float kAcross = 0.5f;

  engine::Handle<SlideUIManager> slideUIManager;

  void Update() override { Swipes(); }
  void Swipes();

  const engine::Vec2& CurrentSwipe() const { return currentSwipe; }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // The panel, or none with a logged error.
  SlideUIManager* Panel() const;

  engine::Vec2 firstPressPos{0, 0};
  engine::Vec2 secondPressPos{0, 0};
  engine::Vec2 currentSwipe{0, 0};
};

}  // namespace Tovima::UI
