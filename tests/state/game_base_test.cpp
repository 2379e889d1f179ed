/*
 * Checks the GameBase accessors over an in-memory store and a stepped clock: defaults, limits,
 * flags, events, key names, day counts and the remote settings. Most values pass through the
 * current store, while the remote settings live apart from it and go back to their built-in values
 * when a world ends. The fixture sets the store, the clock and an empty listener list before each
 * test, because the dispatcher is shared by the whole process.
 */
#include "state/game_base.h"

#include "engine/core/wall_clock.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "foundation/core/event_dispatcher.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <thread>

namespace {

using Quillary::Observer::EventDispatcher;
using Quillary::Observer::EventTypes;

// 2024-05-31 12:00 on the local clock.
constexpr double kNow = 1717156800.0;
constexpr double kDay = 86400.0;

class GameBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store->MakeCurrent();
    world.SetWallClock(std::make_unique<engine::SteppedWallClock>(kNow));
    EventDispatcher::RemoveAllListeners();
  }

  // Listens to one event and keeps the count and the last payload. An empty payload stays an empty
  // std::any, which lets a test tell no data from a value.
  struct Counter {
    int calls = 0;
    std::any last;
    void On(EventTypes, const std::any& data) {
      ++calls;
      last = data;
    }
  };

  engine::World world;
  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
};

TEST_F(GameBaseTest, AFreshInstallReadsTheDefaultsAndWritesNothing) {
  struct Case {
    const char* name;
    std::function<int()> read;
    int value;
  };
  const Case cases[] = {
      {"CurrentLevel", GameBase::CurrentLevel, 1},
      {"TotalCoin", GameBase::TotalCoin, 0},
      {"CurrentSkinMain", GameBase::CurrentSkinMain, 0},
      {"ChestWinReward", GameBase::ChestWinReward, 0},
      {"CurrentRoom", GameBase::CurrentRoom, 0},
      {"ClaimedDay", GameBase::ClaimedDay, 0},
      {"TotalClaimedDays", GameBase::TotalClaimedDays, 0},
      {"IsFirstPlaying", GameBase::IsFirstPlaying, 1},
      {"IsMusicOn", GameBase::IsMusicOn, 1},
      {"IsSoundOn", GameBase::IsSoundOn, 1},
      {"IsVibrateOn", GameBase::IsVibrateOn, 1},
      {"AllowShowRate", GameBase::AllowShowRate, 1},
      {"IsTesting", GameBase::IsTesting, 0},
      {"DailyRewardDayIndex", GameBase::DailyRewardDayIndex, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.read(), c.value) << c.name;
  EXPECT_EQ(GameBase::DataLvRoom(), "");
  EXPECT_EQ(GameBase::DataBedRoom(), "");
  EXPECT_EQ(GameBase::DataKitChen(), "");
  // Reading a default must not store it, or a later change of the default would not reach players
  // who had only read it.
  EXPECT_TRUE(store->Keys().empty());
}

TEST_F(GameBaseTest, ClampingSettersStoreZeroPastTheirLimit) {
  struct Case {
    void (*set)(int);
    int (*get)();
    int value, stored;
  };
  // The limit itself is allowed for the progress amount, where 100 stays, but not for the debug
  // count, where 30 already becomes 0.
  const Case cases[] = {
      {GameBase::SetDebugCount, GameBase::DebugCount, 29, 29},
      {GameBase::SetDebugCount, GameBase::DebugCount, 30, 0},
      {GameBase::SetProgressAmount, GameBase::ProgressAmount, 100, 100},
      {GameBase::SetProgressAmount, GameBase::ProgressAmount, 101, 0},
  };
  for (const Case& c : cases) {
    c.set(c.value);
    EXPECT_EQ(c.get(), c.stored) << c.value;
  }
}

TEST_F(GameBaseTest, FlagsAreTrueOnlyForOneButGetBoolForAnyPositive) {
  // A stored 2 separates the two readings: the named flag wants exactly 1, GetBool anything above
  // zero.
  GameBase::SetInt(GameBase::MUSUC_ON, 2);
  EXPECT_FALSE(GameBase::IsMusicOn());
  EXPECT_TRUE(GameBase::GetBool(GameBase::MUSUC_ON, false));
  GameBase::SetString(GameBase::SOUND_ON, "yes");  // another type reads as absent
  EXPECT_TRUE(GameBase::IsSoundOn());
  GameBase::SetBool("any", true);
  EXPECT_EQ(GameBase::GetInt("any", 0), 1);
}

TEST_F(GameBaseTest, CoinAndSkinWritesRaiseTheirEventEveryTime) {
  Counter gold, skin;
  EventDispatcher::AddListener(EventTypes::GoldChanged,
                               EventDispatcher::Listener(&gold, &Counter::On));
  EventDispatcher::AddListener(EventTypes::WomenChangeSkin,
                               EventDispatcher::Listener(&skin, &Counter::On));
  GameBase::SetTotalCoin(0);  // unchanged, still raised
  // Adding raises the event once, not once for the read and once for the write, so the count ends
  // at two.
  GameBase::AddTotalCoin(50);
  EXPECT_EQ(gold.calls, 2);
  EXPECT_FALSE(gold.last.has_value());
  GameBase::SetCurrentSkinMain(3);
  EXPECT_EQ(skin.calls, 1);
  EXPECT_EQ(std::any_cast<int>(skin.last), 3);
  EXPECT_EQ(GameBase::CurrentSkinMain(), 3);
}

TEST_F(GameBaseTest, AddingStopsAtTheLimitsInsteadOfWrapping) {
  // Below the bottom, a balance reads as empty and a level as the first.
  struct Case {
    int start, delta, coins, level;
  };
  // Each row runs for coins and for the level. INT_MAX - 5 plus 10 stops at INT_MAX, and 5 minus
  // 10 falls below the bottom, which reads as 0 coins but as level 1.
  const Case cases[] = {
      {100, -30, 70, 70},
      {INT_MAX - 5, 10, INT_MAX, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {INT_MIN + 5, -10, 0, 1},
      {5, -10, 0, 1},
  };
  for (const Case& c : cases) {
    GameBase::SetTotalCoin(c.start);
    GameBase::AddTotalCoin(c.delta);
    EXPECT_EQ(GameBase::TotalCoin(), c.coins) << c.start << " + " << c.delta;
    GameBase::SetCurrentLevel(c.start);
    GameBase::AddCurrentLevel(c.delta);
    EXPECT_EQ(GameBase::CurrentLevel(), c.level) << c.start << " + " << c.delta;
  }
}

TEST_F(GameBaseTest, SettingStatusMapsEachSettingToItsFlag) {
  GameBase::SetSettingStatus(SettingType::SoundFX, false);
  EXPECT_FALSE(GameBase::IsSoundOn());
  EXPECT_TRUE(GameBase::IsVibrateOn());
  // 7 names no setting; a value that is neither music nor sound falls through to the vibration
  // flag.
  GameBase::SetSettingStatus(static_cast<SettingType>(7), false);
  EXPECT_FALSE(GameBase::IsVibrateOn());
  GameBase::SetSettingStatus(SettingType::Music, false);
  EXPECT_FALSE(GameBase::GetSettingStatus(SettingType::Music));
  GameBase::SetIsVibrateOn(true);
  EXPECT_TRUE(GameBase::GetSettingStatus(static_cast<SettingType>(7)));
  EXPECT_FALSE(GameBase::GetSettingStatus(SettingType::SoundFX));
}

TEST_F(GameBaseTest, NumberedAccessorsUseTheirOwnKeys) {
  // Written straight to the store, so the test pins the key's spelling. Saved games depend on it:
  // a renamed key would read as never stored.
  store->SetInt("IS_LEVEL_UNLOCKED_3", 1);
  EXPECT_TRUE(GameBase::IsLevelUnlocked(3));
  EXPECT_FALSE(GameBase::IsLevelUnlocked(4));
  GameBase::SetLogEventFirstStartLevel(12, 1);
  GameBase::SaveDailyClaimedDateTime(2, 5);
  EXPECT_EQ(store->GetInt("First_Start_Level_12", 0), 1);
  EXPECT_EQ(store->GetInt("Claimed_2", 0), 5);
  EXPECT_EQ(GameBase::GetLogEventFirstStartLevel(12), 1);
  EXPECT_EQ(GameBase::GetDailyClaimedDateTime(2), 5);
}

TEST_F(GameBaseTest, DateTextsCountWholeDaysAndUnreadableOnesCountAsEmpty) {
  struct Case {
    std::string text;
    bool claimed_today;
    int played_days, day_index;
  };
  // Played days are the whole days since the text plus one: 1.5 days ago gives 1 + 1 = 2 and 8
  // days ago gives 9. The reward index stops at 2. Half a day ahead truncates to 0 days, so it
  // still counts as today.
  const Case cases[] = {
      {"", false, 1, 1},
      {"yesterday", false, 1, 1},
      {"2024-02-31T10:00:00", false, 1, 1},       // no such day
      {"2024-05-31T12:00:00 junk", false, 1, 1},  // trailing text
      {GameBase::FormatDateTime(kNow - 0.5 * kDay), true, 1, 1},
      {GameBase::FormatDateTime(kNow - 1.5 * kDay), false, 2, 2},
      {GameBase::FormatDateTime(kNow - 8 * kDay), false, 9, 2},
      {GameBase::FormatDateTime(kNow + 0.5 * kDay), true, 1, 1},  // truncated toward zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The same text goes into all three date settings, so one row checks every reader of a date.
    GameBase::SetLastDailyRewardClaim(c.text);
    GameBase::SetSaveDailyQuests(c.text);
    GameBase::SetDateTimeStart(c.text);
    EXPECT_EQ(GameBase::IsClaimedDailyReward(), c.claimed_today);
    EXPECT_EQ(GameBase::IsDailyQuestsToday(), c.claimed_today);
    EXPECT_EQ(GameBase::TotalPlayedDays(), c.played_days);
    EXPECT_EQ(GameBase::DailyRewardDayIndex(), c.day_index);
  }
  EXPECT_EQ(GameBase::FormatDateTime(kNow), "2024-05-31T12:00:00");
}

TEST_F(GameBaseTest, RemoteSettingsStartBuiltInAndTakeAWorkersWrites) {
  EXPECT_EQ(GameBase::IsShowBanner(), 1);
  EXPECT_EQ(GameBase::TimeBetweenTwoAds(), 30);
  // Written on a second thread and read after the join, as a remote fetch does with the ad
  // settings.
  std::thread fetch([] {
    GameBase::SetIsShowBanner(0);
    GameBase::SetTimeBetweenTwoAds(45);
  });
  fetch.join();
  EXPECT_EQ(GameBase::IsShowBanner(), 0);
  EXPECT_EQ(GameBase::TimeBetweenTwoAds(), 45);
}

TEST(GameBaseRemoteTest, TheBuiltInValuesComeBackWithTheNextWorld) {
  {
    engine::World world;
    GameBase::SetIsShowBanner(0);
  }
  // Read with no world alive: the end of the world has already undone the 0.
  EXPECT_EQ(GameBase::IsShowBanner(), GameBase::kIsShowBannerDefault);
}

}  // namespace
