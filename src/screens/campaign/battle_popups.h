// The small screens around a campaign battle: before it (the level's number; leaving it goes
// back to the level map), during it, after it, after losing it, and the campaign's daily
// rewards. The last three lead back to the home screen.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/popups/base_popup.h"

namespace engine {
class Text;
}

namespace Tovima::UI::Popups {

class BeforeBattlePopup : public engine::Behaviour<BeforeBattlePopup, BasePopup> {
 public:
  engine::Handle<engine::Text> text;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void BeforeShow(const std::any& data) override;
  void BeforeDismiss() override;
};

class BattlePopup : public engine::Behaviour<BattlePopup, BasePopup> {
 public:
  engine::Handle<engine::Text> text;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void BeforeShow(const std::any& data) override;
};

class AfterBattlePopup : public engine::Behaviour<AfterBattlePopup, BasePopup> {
 protected:
  void BeforeDismiss() override;
};

class BattleLosePopup : public engine::Behaviour<BattleLosePopup, BasePopup> {
 protected:
  void BeforeDismiss() override;
};

class DailyRewardsPopup : public engine::Behaviour<DailyRewardsPopup, BasePopup> {
 protected:
  void BeforeDismiss() override;
};

}  // namespace Tovima::UI::Popups
