// Eight days of the daily reward claimed by pointer alone, one launch of the game a day on one
// save: each day pays the next day of the streak when its first coin lands, the seventh gives
// the outfit and wears it, a second claim on the same day finds nothing to press, and the day
// after the seventh starts the streak over.
#include "engine/core/log.h"
#include "play_kit.h"
#include "playtest/driver.h"
#include "state/game_base.h"
#include "state/skin_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <random>
#include <string>

namespace playtest {
namespace {

// Long enough for the whole coin fly to land and the counter to count.
constexpr double kCoinFly = 3;
constexpr double kSettle = 0.5;
constexpr int kStartCoins = 40;

struct Day {
  const char* date;
  int pays;  // coins; 0 on the outfit's day
};
// The first week, then the first day of the next.
constexpr std::array<Day, 8> kWeek = {{{"2026-03-02", 100},
                                       {"2026-03-03", 150},
                                       {"2026-03-04", 200},
                                       {"2026-03-05", 250},
                                       {"2026-03-06", 300},
                                       {"2026-03-07", 400},
                                       {"2026-03-08", 0},
                                       {"2026-03-09", 100}}};

void Tap(Driver& driver, const std::string& name, double settle = kSettle) {
  for (const Control& control : driver.UsableControls()) {
    if (control.name != name) continue;
    driver.TapAt(control.screen);
    driver.RunSeconds(settle);
    return;
  }
  ADD_FAILURE() << "no usable " << name;
}

Options ADay(const std::filesystem::path& data, const char* date) {
  Options options;
  options.data = data;
  options.date = date;
  return options;
}

TEST(DailyWeek, EightDaysOfClaimsAcrossRestartsPayTheStreakAndTheOutfitOnce) {
  const auto data = NewFolder("daily");
  const int errors = engine::log::ErrorCount();
  int outfit = -1;
  int coins = kStartCoins;
  for (size_t day = 0; day < kWeek.size(); ++day) {
    SCOPED_TRACE(kWeek[day].date);
    Driver game(ADay(data, kWeek[day].date), false);
    if (day == 0) {
      game.Set("IS_START_LV1", "1");
      game.Set("TOTAL_COIN", std::to_string(kStartCoins));
    }
    game.Launch();
    game.RunSeconds(2);
    // The outfit the seventh day gives: the first still locked of its kind.
    if (day == 0) outfit = SkinConfig::Load().GetIdDailyReward();
    ASSERT_TRUE(game.OnTop("MainPopup"));
    EXPECT_EQ(GameBase::isClaimDaily(), 1) << "the badge calls";
    Tap(game, "Daily");
    ASSERT_TRUE(game.OnTop("DailyPopup"));
    Tap(game, "Claim", kCoinFly);
    coins += kWeek[day].pays;
    EXPECT_EQ(GameBase::TotalCoin(), coins);
    EXPECT_EQ(GameBase::TotalClaimedDays(), day < 7 ? static_cast<int>(day) + 1 : 1);
    EXPECT_EQ(GameBase::isClaimDaily(), 0);
    if (kWeek[day].pays == 0) {
      EXPECT_EQ(GameBase::CurrentSkinMain(), outfit) << "the outfit is worn at once";
      EXPECT_EQ(GameBase::IsGetSkinDaily(), 1);
    }
    // Nothing more to claim today, from the screen's button or from a cell's.
    EXPECT_FALSE(IsUsable(game, "Claim"));
    EXPECT_FALSE(IsUsable(game, "Day" + std::to_string(day % 7 + 1)));
    Tap(game, "Close");
    EXPECT_TRUE(game.OnTop("MainPopup"));
  }
  EXPECT_EQ(engine::log::ErrorCount(), errors);
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace playtest
