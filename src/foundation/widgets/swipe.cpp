/*
 * Compares where the left mouse button went down with where it came up and sorts the direction
 * between them. Nothing is decided before the release, and only sideways swipes look up the panel,
 * so a missing one is logged only then.
 */
#include "foundation/widgets/swipe.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "foundation/widgets/slide_ui_manager.h"

namespace Tovima::UI {

namespace {
constexpr float kShortest = 1e-5f;

bool Within(float value, float limit) { return value > -limit && value < limit; }
}  // namespace

void Swipe::Swipes() {
  const engine::Input& input = GetWorld().GetInput();
  if (input.GetMouseButtonDown(0)) firstPressPos = input.MousePosition();
  if (!input.GetMouseButtonUp(0)) return;
  secondPressPos = input.MousePosition();
  const engine::Vec2 moved = secondPressPos - firstPressPos;
  const float length = glm::length(moved);
  // A release on the spot of the press gives a zero direction, which passes none of the tests
  // below; the length check also avoids dividing by zero.
  currentSwipe = length > kShortest ? moved / length : engine::Vec2(0, 0);

  const auto [x, y] = currentSwipe;
  // A move of (-30, 10) becomes about (-0.95, 0.32), a left swipe, while (30, 30) becomes about
  // 0.71 on both axes and matches nothing.
  if (y > 0 && Within(x, kAcross)) engine::log::Info("up swipe");
  if (y < 0 && Within(x, kAcross)) engine::log::Info("down swipe");
  if (x < 0 && Within(y, kAcross)) {
    engine::log::Info("left swipe");
    if (SlideUIManager* panel = Panel()) panel->SlideToRight();
  }
  if (x > 0 && Within(y, kAcross)) {
    engine::log::Info("right swipe");
    if (SlideUIManager* panel = Panel()) panel->SlideToLeft();
  }
}

void Swipe::OnCloned(const engine::CloneMap& map) { map.Remap(slideUIManager); }

SlideUIManager* Swipe::Panel() const {
  SlideUIManager* panel = slideUIManager.TryGet();
  if (!panel) engine::log::Error("Swipe on {} has no panel to slide", Owner().Path());
  return panel;
}

}  // namespace Tovima::UI
