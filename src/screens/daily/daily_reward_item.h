// One day's cell of the daily reward screen: its day, picture and amount, and how it looks as
// the streak stands (claimable now, still to come, or claimed). Claiming pays the day: coins,
// or the daily skin the first time its day comes round, and tells the screen through the event
// ClaimDailyReward. A claim pays only while the cell is the one to claim now, so a second press,
// a stale button or a changed clock never pays a day twice.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "state/daily_data.h"

#include <memory>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class SkinConfig;

class DailyRewardItem : public engine::Behaviour<DailyRewardItem> {
 public:
  // The picture's scale on the skin day: the coins larger, the skin card smaller than drawn.
  static constexpr float kSkinDayCoinScale = 1.5f;
  static constexpr float kSkinCardScale = 0.33f;

  // Set by the scene.
  int dayIndex = 1;
  engine::Handle<engine::Image> image;
  engine::Handle<engine::Text> txtValue;
  engine::Handle<engine::GameObject> mask;
  engine::Handle<engine::Button> buttonClaim;
  engine::Handle<engine::GameObject> backgroundBoder;
  engine::Handle<engine::Text> textDayIndex;
  // Optional: shown while the cell offers the skin rather than coins.
  engine::Handle<engine::GameObject> skinBadge;
  // The catalogue the daily skin comes from; empty: the scene root's.
  std::shared_ptr<const SkinConfig> skinConfig;

  // This cell's day of the table, read by every set-up.
  DailyData dailyData;

  int DayIndex() const { return dayIndex; }

  void OnEnable() override { Setup(); }
  void OnCloned(const engine::CloneMap& map) override;

  // Reads the day and shows the cell as the streak stands.
  void Setup();
  void OnClaimClick();
  // The three looks.
  void CanClaim();
  void CanNotClaim();
  void Claimed();
  // Grants the daily skin: unlocked and worn.
  void SetUpSkinDaily();

 private:
  void ShowPicture();
  void Dispatch();
  const SkinConfig& Catalogue() const;
};
