// The heads-up layer of drawing on her face: the back button, and a burst of emoji faces thrown
// out from the middle of the screen as the level starts, gone two seconds later.
#pragma once

#include "engine/math/types.h"
#include "engine/tween/ease.h"
#include "minigames/mini_game5/mini_game5.h"
#include "screens/heads_up/heads_up_popup.h"

#include <vector>

namespace Tovima::UI::Popups {

class MiniGame5Popup : public HeadsUpPopupOf<MiniGame5Popup, Minigame::MiniGame5> {
 public:
  // A throw: a point within this radius of canvas units, jumped to twice over, then glided on
  // to ten times over.
  static constexpr float kThrowRadius = 300;
  static constexpr float kJump = 2;
  static constexpr float kGlide = 8;
  static constexpr float kBurstScale = 2;
  static constexpr float kHideAfter = 2;

  float durationNear = 0.6f;
  engine::Ease easeNear = engine::Ease::OutQuad;
  std::vector<engine::Handle<engine::GameObject>> LstEmoji;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void BeforeShow(const std::any& data) override;

 private:
  void Throw(engine::GameObject& emoji);
  void MoveBy(engine::GameObject& emoji, const engine::Vec2& offset, float seconds,
              std::function<void()> done = {});
};

}  // namespace Tovima::UI::Popups
