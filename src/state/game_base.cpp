/*
 * Reads and writes the game's saved state as named values over the key-value store, with defaults
 * for keys not yet written. Most accessors go straight to the store; a few correct the value on
 * reading, wrap it on writing, or announce the change through the event dispatcher once it is
 * stored. Dates are kept as text and compared in local seconds. The remote settings are the
 * exception: they live in memory as atomics and return to their defaults when the world is torn
 * down.
 */
#include "state/game_base.h"

#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/core/time_utils.h"
#include "state/sound_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>

using Quillary::Observer::EventDispatcher;
using Quillary::Observer::EventTypes;

namespace {

// The largest count kept: 29 is stored as it is, while 30 starts again at 0.
constexpr int kDebugCountMax = 29;
constexpr int kProgressAmountMax = 100;
constexpr int kDaysOfAWeek = 7;
constexpr double kSecondsPerDay = 86400.0;

// The current store is looked up at each use, so no reference to an earlier one is held here.
engine::PrefStore& Store() { return engine::PrefStore::Current(); }

// Flags written as 1 or 0 and read as true only when they hold exactly 1.
bool ReadFlag(std::string_view key, bool fallback) {
  // The fallback counts only when the key is absent. A stored 2 reads as false even where the
  // fallback is true.
  return Store().GetInt(key, fallback ? 1 : 0) == 1;
}
void WriteFlag(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

// The key is itself a format pattern with a place for the number. It is known only at run time,
// hence fmt::runtime, and a malformed pattern throws when it is used rather than failing to
// compile.
std::string Numbered(std::string_view key, int number) {
  return fmt::format(fmt::runtime(key), number);
}

// The sum is made in 64 bits because int overflow is undefined. For example, 2147483000 plus 5000
// would pass the int limit and is held at 2147483647.
int SaturatingAdd(int value, int delta) {
  const int64_t sum = static_cast<int64_t>(value) + delta;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

// Seconds on the local clock since 1 January 1970 of a text like "2024-05-31T18:04:05".
std::optional<double> ParseDateTime(const std::string& text) {
  std::tm parts{};
  int consumed = 0;
  // The closing %n stores how many characters were read and does not add to the returned count, so
  // a complete date-time still returns six.
  const int read =
      std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &parts.tm_year, &parts.tm_mon,
                  &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &consumed);
  constexpr int kFields = 6;
  // The length test refuses trailing text, such as a "Z" after the seconds. A text that ends early
  // fails the field count instead.
  if (read != kFields || static_cast<size_t>(consumed) != text.size()) return std::nullopt;
  // Copied before the shifts below and before timegm normalises the parts, so the later comparison
  // is with the numbers as written.
  const std::tm asked = parts;
  // std::tm counts years from 1900 and months from 0, so 2024-05 becomes 124 and 4.
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  // Local seconds are counted as if the local clock were UTC, so timegm gives them directly.
  const std::time_t seconds = timegm(&parts);
  // timegm rolls 31 February over into March: a date that moved was no date.
  if (parts.tm_year + 1900 != asked.tm_year || parts.tm_mon + 1 != asked.tm_mon ||
      parts.tm_mday != asked.tm_mday || parts.tm_hour != asked.tm_hour ||
      parts.tm_min != asked.tm_min || parts.tm_sec != asked.tm_sec) {
    return std::nullopt;
  }
  return static_cast<double>(seconds);
}

// Whole days from a stored date-time to now, truncated toward zero; none for no date.
std::optional<int> WholeDaysSince(const std::string& text) {
  const std::optional<double> then = ParseDateTime(text);
  if (!then) return std::nullopt;
  const double now = Quillary::Utils::TimeUtils::CurrentSeconds();
  // This counts full 24-hour spans, not changes of date: from 18:00 to 09:00 the next morning is
  // 15 hours and gives 0.
  return static_cast<int>(std::trunc((now - *then) / kSecondsPerDay));
}

// Text that cannot be read as a date-time has no day count and answers false.
bool IsToday(const std::string& text) {
  const std::optional<int> days = WholeDaysSince(text);
  return days && *days == 0;
}

// Each setting is an atomic of its own, so one thread can store a fetched value while another
// reads it. The six are not updated as a group: a reader may meet some new values beside old ones.
struct RemoteSettings {
  std::atomic<int32_t> min_level_show_ads{GameBase::kMinLevelShowAdsDefault};
  std::atomic<int32_t> time_between_two_ads{GameBase::kTimeBetweenTwoAdsDefault};
  std::atomic<int32_t> distance_level_show_ads{GameBase::kDistanceLevelShowAdsDefault};
  std::atomic<int32_t> on_or_off_app_open_ads{GameBase::kOnOrOffAppOpenADSDefault};
  std::atomic<int32_t> is_show_banner{GameBase::kIsShowBannerDefault};
  std::atomic<int32_t> is_show_banner_ios{GameBase::kIsShowBannerIosDefault};

  // A setting added to the struct must be added here too, or its fetched value would carry over
  // into the next world.
  void Reset() {
    min_level_show_ads = GameBase::kMinLevelShowAdsDefault;
    time_between_two_ads = GameBase::kTimeBetweenTwoAdsDefault;
    distance_level_show_ads = GameBase::kDistanceLevelShowAdsDefault;
    on_or_off_app_open_ads = GameBase::kOnOrOffAppOpenADSDefault;
    is_show_banner = GameBase::kIsShowBannerDefault;
    is_show_banner_ios = GameBase::kIsShowBannerIosDefault;
  }
};

RemoteSettings& Remote() {
  // The object is reset in place and never replaced, so the reference returned here stays valid
  // across worlds.
  static RemoteSettings settings;
  // The hook is registered on the first access to any remote setting, and only once, because a
  // local static is initialised a single time even when threads race to it.
  static const bool reset_with_each_world = [] {
    engine::World::OnTearDown([] { settings.Reset(); });
    return true;
  }();
  (void)reset_with_each_world;
  return settings;
}

}  // namespace

// ---------------------------------------------------------------- progress

// A tampered save may hold a level below the first or a negative balance; the game reads them
// as the first level and an empty purse, so Play always finds a level and nothing shows below 0.
int GameBase::CurrentLevel() { return std::max(1, Store().GetInt(CURRENT_LEVEL, 1)); }
// The value is stored as given; the lower limit applies on reading, so a stored 0 reads back as
// level 1.
void GameBase::SetCurrentLevel(int value) { Store().SetInt(CURRENT_LEVEL, value); }
// The sum starts from the corrected level: a stored -5 reads as 1, and adding 1 stores 2.
void GameBase::AddCurrentLevel(int delta) { SetCurrentLevel(SaturatingAdd(CurrentLevel(), delta)); }

int GameBase::TotalCoin() { return std::max(0, Store().GetInt(TOTAL_COIN, 0)); }
// The store comes before the event, so a listener that asks for TotalCoin gets the new balance.
// The event is sent even when the value is the same as before.
void GameBase::SetTotalCoin(int value) {
  Store().SetInt(TOTAL_COIN, value);
  EventDispatcher::Dispatch(EventTypes::GoldChanged);
}
// A negative delta spends coins, and the balance is not checked here. Taking 300 from 100 stores
// -200, which reads as 0, so a following gain of 50 gives 50: callers must check the price first.
void GameBase::AddTotalCoin(int delta) { SetTotalCoin(SaturatingAdd(TotalCoin(), delta)); }

int GameBase::CurrentSkinMain() { return Store().GetInt(CURRENT_SKIN_MAIN, 0); }
// The event carries the new skin's number, and the store already holds it when listeners run.
void GameBase::SetCurrentSkinMain(int value) {
  Store().SetInt(CURRENT_SKIN_MAIN, value);
  EventDispatcher::Dispatch(EventTypes::WomenChangeSkin, value);
}

int GameBase::ChestWinReward() { return Store().GetInt(CHEST_WIN, 0); }
void GameBase::SetChestWinReward(int value) { Store().SetInt(CHEST_WIN, value); }
int GameBase::CurrentSkinIdChest() { return Store().GetInt(CURRENT_SKIN_ID_CHEST, 0); }
void GameBase::SetCurrentSkinIdChest(int value) { Store().SetInt(CURRENT_SKIN_ID_CHEST, value); }
int GameBase::CurrentRoom() { return Store().GetInt(CURRENT_ROOM, 0); }
void GameBase::SetCurrentRoom(int value) { Store().SetInt(CURRENT_ROOM, value); }

// The room texts pass through unparsed, so their format is a matter between the code that writes
// them and the code that reads them.
std::string GameBase::DataLvRoom() { return Store().GetString(DATALVROOM, ""); }
void GameBase::SetDataLvRoom(std::string_view value) { Store().SetString(DATALVROOM, value); }
std::string GameBase::DataBedRoom() { return Store().GetString(DATABEDROOM, ""); }
void GameBase::SetDataBedRoom(std::string_view value) { Store().SetString(DATABEDROOM, value); }
std::string GameBase::DataKitChen() { return Store().GetString(DATAKITCHEN, ""); }
void GameBase::SetDataKitChen(std::string_view value) { Store().SetString(DATAKITCHEN, value); }

int GameBase::Lv0LivingRoom() { return Store().GetInt(LV0LIVINGROOM, 0); }
void GameBase::SetLv0LivingRoom(int value) { Store().SetInt(LV0LIVINGROOM, value); }
int GameBase::Lv0BedRoom() { return Store().GetInt(LV0BEDROOM, 0); }
void GameBase::SetLv0BedRoom(int value) { Store().SetInt(LV0BEDROOM, value); }
int GameBase::Lv0KitChen() { return Store().GetInt(LV0KITCHEN, 0); }
void GameBase::SetLv0KitChen(int value) { Store().SetInt(LV0KITCHEN, value); }

// An absent key reads as true, so a new installation counts as first playing until something
// stores false.
bool GameBase::IsFirstPlaying() { return ReadFlag(IS_FIRST_PLAYING, true); }
void GameBase::SetIsFirstPlaying(bool value) { WriteFlag(IS_FIRST_PLAYING, value); }
// Kept as a plain number and not through ReadFlag, so values other than 0 and 1 come back
// unchanged.
int GameBase::IsStartLv1() { return Store().GetInt(IS_START_LV1, 0); }
void GameBase::SetIsStartLv1(int value) { Store().SetInt(IS_START_LV1, value); }
int GameBase::IsGetSkinDaily() { return Store().GetInt(IS_GET_SKIN_DAILY, 0); }
void GameBase::SetIsGetSkinDaily(int value) { Store().SetInt(IS_GET_SKIN_DAILY, value); }
int GameBase::isClaimDaily() { return Store().GetInt(IS_CLAIM_DAILY, 0); }
void GameBase::SetisClaimDaily(int value) { Store().SetInt(IS_CLAIM_DAILY, value); }
// A day number as DailyRewardManager::Today() gives it. The default 0 lies before any present-day
// date, so a player who has never claimed may claim at once.
int GameBase::ClaimedDay() { return Store().GetInt(CLAIMED_DAY, 0); }
void GameBase::SetClaimedDay(int value) { Store().SetInt(CLAIMED_DAY, value); }
// Returned as stored, without a range check; DailyRewardManager limits it to 0 to 7 before
// counting on from it.
int GameBase::TotalClaimedDays() { return Store().GetInt(TOTAL_CLAIMED_DAYS, 0); }
void GameBase::SetTotalClaimedDays(int value) { Store().SetInt(TOTAL_CLAIMED_DAYS, value); }

// Music, sound and vibration are on until the player turns them off, since an absent key reads as
// true.
bool GameBase::IsMusicOn() { return ReadFlag(MUSUC_ON, true); }
void GameBase::SetIsMusicOn(bool value) { WriteFlag(MUSUC_ON, value); }
bool GameBase::IsSoundOn() { return ReadFlag(SOUND_ON, true); }
void GameBase::SetIsSoundOn(bool value) { WriteFlag(SOUND_ON, value); }
bool GameBase::IsVibrateOn() { return ReadFlag(VIBRATE_ON, true); }
void GameBase::SetIsVibrateOn(bool value) { WriteFlag(VIBRATE_ON, value); }

int GameBase::UseLevelAbTesting() { return Store().GetInt(USE_LEVEL_AB_TESTING, 0); }
void GameBase::SetUseLevelAbTesting(int value) { Store().SetInt(USE_LEVEL_AB_TESTING, value); }

// The level is part of the key, so each level has its own mark, 0 until one is set.
int GameBase::GetLogEventFirstStartLevel(int level) {
  return Store().GetInt(Numbered(FIRST_START_LEVEL, level), 0);
}
void GameBase::SetLogEventFirstStartLevel(int level, int isOwned) {
  Store().SetInt(Numbered(FIRST_START_LEVEL, level), isOwned);
}

// ---------------------------------------------------------------- settings

bool GameBase::GetSettingStatus(SettingType type) {
  switch (type) {
    case SettingType::Music:
      return IsMusicOn();
    case SettingType::SoundFX:
      return IsSoundOn();
    // Every type other than Music and SoundFX lands here, so a new SettingType needs its own case
    // in this switch and in the setter's, or it would share the vibration flag.
    default:
      return IsVibrateOn();
  }
}

void GameBase::SetSettingStatus(SettingType type, bool status) {
  switch (type) {
    case SettingType::Music:
      SetIsMusicOn(status);
      // Music is a running track, so the player has to be started or paused along with the flag.
      // For sound effects and vibration only the flag is written.
      if (status) {
        SoundManager::Instance().PlayMusic();
      } else {
        SoundManager::Instance().PauseMusic();
      }
      return;
    case SettingType::SoundFX:
      SetIsSoundOn(status);
      return;
    default:
      SetIsVibrateOn(status);
      return;
  }
}

// ---------------------------------------------------------------- values nothing uses yet

int GameBase::DebugCount() { return Store().GetInt(DEBUG_COUNT, 0); }
void GameBase::SetDebugCount(int value) {
  // Going past the limit stores 0, not the remainder, and negative values are stored unchanged.
  Store().SetInt(DEBUG_COUNT, value > kDebugCountMax ? 0 : value);
}
bool GameBase::IsTesting() { return ReadFlag(IS_TESTING, false); }
void GameBase::SetIsTesting(bool value) { WriteFlag(IS_TESTING, value); }
std::string GameBase::PlayerId() { return Store().GetString(PLAYER_ID, ""); }
void GameBase::SetPlayerId(std::string_view value) { Store().SetString(PLAYER_ID, value); }
std::string GameBase::CustomId() { return Store().GetString(CUSTOM_ID, ""); }
void GameBase::SetCustomId(std::string_view value) { Store().SetString(CUSTOM_ID, value); }

bool GameBase::IsLevelUnlocked(int level) {
  // The level is appended after an underscore, so level 12 ends its key in "_12". The writer below
  // must build the same key, or unlocked levels would read as locked.
  return Store().GetInt(fmt::format("{0}_{1}", IS_LEVEL_UNLOCKED, level), 0) == 1;
}
void GameBase::SetLevelUnlocked(int level) {
  Store().SetInt(fmt::format("{0}_{1}", IS_LEVEL_UNLOCKED, level), 1);
}

// The value is a number kept under the day's own key, not a date-time; 0 means nothing has been
// stored for that day.
int GameBase::GetDailyClaimedDateTime(int day) { return Store().GetInt(Numbered(CLAIMED, day), 0); }
void GameBase::SaveDailyClaimedDateTime(int day, int isOwned) {
  Store().SetInt(Numbered(CLAIMED, day), isOwned);
}

int GameBase::ProgressAmount() { return Store().GetInt(PROGRESS_AMOUNT, 0); }
void GameBase::SetProgressAmount(int value) {
  // 100 is still stored as it is; 101 or more starts again at 0.
  Store().SetInt(PROGRESS_AMOUNT, value > kProgressAmountMax ? 0 : value);
}
bool GameBase::IsTutorialShowed() { return ReadFlag(TUTORIAL_SHOW, false); }
void GameBase::SetIsTutorialShowed(bool value) { WriteFlag(TUTORIAL_SHOW, value); }
bool GameBase::AllowShowRate() { return ReadFlag(ALLOW_SHOW_RATE, true); }
void GameBase::SetAllowShowRate(bool value) { WriteFlag(ALLOW_SHOW_RATE, value); }
int GameBase::JoinFbProgress() { return Store().GetInt(JOIN_FB_PROGRESS, 0); }
void GameBase::SetJoinFbProgress(int value) { Store().SetInt(JOIN_FB_PROGRESS, value); }

std::string GameBase::LastDailyRewardClaim() {
  return Store().GetString(LAST_DAILY_REWARD_CLAIM, "");
}
void GameBase::SetLastDailyRewardClaim(std::string_view value) {
  Store().SetString(LAST_DAILY_REWARD_CLAIM, value);
}
bool GameBase::IsClaimedDailyReward() { return IsToday(LastDailyRewardClaim()); }

std::string GameBase::DateTimeStart() { return Store().GetString(DATE_TIME_START, ""); }
void GameBase::SetDateTimeStart(std::string_view value) {
  Store().SetString(DATE_TIME_START, value);
}
int GameBase::TotalPlayedDays() {
  const std::optional<int> days = WholeDaysSince(DateTimeStart());
  // The first day counts as 1, also when no readable start is stored. A start 49 hours ago gives
  // two whole days and so answers 3.
  return days ? *days + 1 : 1;
}
// Subtracting 1 before the remainder and adding it afterwards keeps the index in 1 to 7 instead of
// 0 to 6: day 7 gives 7 and day 8 gives 1. This relies on a day count of at least 1.
int GameBase::DailyRewardDayIndex() { return (TotalPlayedDays() - 1) % kDaysOfAWeek + 1; }

std::string GameBase::SaveDailyQuests() { return Store().GetString(SAVE_DAILY_QUESTS, ""); }
void GameBase::SetSaveDailyQuests(std::string_view value) {
  Store().SetString(SAVE_DAILY_QUESTS, value);
}
// The saved text is read as a date-time, so it must have the shape FormatDateTime writes; anything
// else answers false.
bool GameBase::IsDailyQuestsToday() { return IsToday(SaveDailyQuests()); }

std::string GameBase::FormatDateTime(double local_seconds) {
  // Rounding down drops the fraction in the same direction on both sides of 1970: -0.5 becomes -1,
  // where a plain cast would give 0.
  const auto whole = static_cast<std::time_t>(std::floor(local_seconds));
  std::tm parts{};
  gmtime_r(&whole, &parts);  // local seconds count as if the local clock were UTC
  char text[32];
  // This pattern has to match the one ParseDateTime scans, or stored dates would stop being
  // readable.
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  return text;
}

// ---------------------------------------------------------------- any key

int GameBase::GetInt(std::string_view key, int defaultValue) {
  return Store().GetInt(key, defaultValue);
}
// Writing by key skips what the named setters add: a coin total stored this way sends no
// GoldChanged event.
void GameBase::SetInt(std::string_view id, int value) { Store().SetInt(id, value); }
std::string GameBase::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void GameBase::SetString(std::string_view id, std::string_view value) {
  Store().SetString(id, value);
}
bool GameBase::GetBool(std::string_view key, bool defaultValue) {
  // Any positive number is true here, unlike ReadFlag: a stored 2 reads as true through this
  // method and false through that one.
  return Store().GetInt(key, defaultValue ? 1 : 0) > 0;
}
void GameBase::SetBool(std::string_view id, bool value) { WriteFlag(id, value); }

// ---------------------------------------------------------------- remote settings

int GameBase::MinLevelShowAds() { return Remote().min_level_show_ads; }
// The remote setters change memory only and write nothing to the store, so each new run starts
// from the defaults until values are set again.
void GameBase::SetMinLevelShowAds(int value) { Remote().min_level_show_ads = value; }
int GameBase::TimeBetweenTwoAds() { return Remote().time_between_two_ads; }
void GameBase::SetTimeBetweenTwoAds(int value) { Remote().time_between_two_ads = value; }
int GameBase::DistanceLevelShowAds() { return Remote().distance_level_show_ads; }
void GameBase::SetDistanceLevelShowAds(int value) { Remote().distance_level_show_ads = value; }
int GameBase::OnOrOffAppOpenADS() { return Remote().on_or_off_app_open_ads; }
void GameBase::SetOnOrOffAppOpenADS(int value) { Remote().on_or_off_app_open_ads = value; }
// The two banner settings are independent values; the choice between them by platform is left to
// the caller.
int GameBase::IsShowBanner() { return Remote().is_show_banner; }
void GameBase::SetIsShowBanner(int value) { Remote().is_show_banner = value; }
int GameBase::IsShowBannerIos() { return Remote().is_show_banner_ios; }
void GameBase::SetIsShowBannerIos(int value) { Remote().is_show_banner_ios = value; }
