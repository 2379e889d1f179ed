// The daily reward screen: seven day cells along the streak, a claim button and a claim worth
// five times as much after a rewarded ad. A claim of coins shows them flying from the claimed
// cell to the coin counter; the five-times claim pays when its first coin lands, and never less
// than once, however the fly ends.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "foundation/core/event_types.h"
#include "foundation/popups/base_popup.h"
#include "state/daily_data.h"

#include <any>
#include <vector>

namespace engine {
class Button;
class Text;
}  // namespace engine
class CoinGeneration;
class DailyRewardItem;
class MainPopup;

namespace Tovima::UI::Popups {

class DailyPopup : public engine::Behaviour<DailyPopup, BasePopup> {
 public:
  // Set by the scene.
  engine::Handle<engine::Button> buttonAds;
  std::vector<engine::Handle<DailyRewardItem>> dailyRewardItems;
  int X5 = 5;
  engine::Handle<CoinGeneration> coinGeneration;
  engine::Handle<engine::Text> txtX5;
  engine::Handle<engine::Button> claimDay;
  // Optional: shown while neither claim button is, to say when the next day comes.
  engine::Handle<engine::GameObject> comeBack;

  // The day a claim waits for, and its cell's position in dailyRewardItems.
  DailyData dailyData;
  int dayIndexDailyReward = 0;

  // The factor of the claim after an ad.
  static constexpr int kX5 = 5;

  void OnCloned(const engine::CloneMap& map) override;

  // The screen's buttons.
  void ClaimDay();
  void OnAdsDailyClaim();
  void OpenIAPPopup();
  // A cell was claimed while the screen shows.
  void OnDailyClaim(Quillary::Observer::EventTypes type, const std::any& data);
  void Refresh();
  void GetX5DailyClaim();
  // A coin fly that pays `coinValue` when its first coin lands, or one from `pos` that pays
  // nothing (its coins were paid by the claim).
  void GenerateCoin(int coinValue);
  void GenerateCoin(engine::GameObject& pos);

 protected:
  void BeforeShow(const std::any& data) override;
  void BeforeDismiss() override;

 private:
  ::MainPopup* Home() const;
  DailyRewardItem* ClaimableItem() const;
  void Listen(bool on);
  void ShowComeBack();
};

}  // namespace Tovima::UI::Popups
