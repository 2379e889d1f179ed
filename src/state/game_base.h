// The one place that knows how the player's progress is kept between launches: a static facade
// over the current preference store (engine::PrefStore::Current()), one accessor per stored
// value, each reading or writing the store when it is called. It also holds the six settings
// that the remote configuration may replace; those live in memory only, start from their
// built-in values with each world, and may be written from a worker thread.
#pragma once

#include "state/setting_type.h"

#include <string>
#include <string_view>

class GameBase {
 public:
  GameBase() = delete;

  // --- keys of the store; a name with "{0}" is filled with a number
  static constexpr std::string_view CURRENT_LEVEL = "CURRENT_LEVEL";
  static constexpr std::string_view TOTAL_COIN = "TOTAL_COIN";
  static constexpr std::string_view CURRENT_SKIN_MAIN = "CURRENT_SKIN_MAIN";
  static constexpr std::string_view CHEST_WIN = "CHEST_WIN";
  static constexpr std::string_view CURRENT_SKIN_ID_CHEST = "CURRENT_SKIN_ID_CHEST";
  static constexpr std::string_view CURRENT_ROOM = "CURRENT_ROOM";
  static constexpr std::string_view DATALVROOM = "DATALVROOM";
  static constexpr std::string_view DATABEDROOM = "DATABEDROOM";
  static constexpr std::string_view DATAKITCHEN = "DATAKITCHEN";
  static constexpr std::string_view LV0LIVINGROOM = "LV0LIVINGROOM";
  static constexpr std::string_view LV0BEDROOM = "LV0BEDROOM";
  static constexpr std::string_view LV0KITCHEN = "LV0KITCHEN";
  static constexpr std::string_view IS_FIRST_PLAYING = "IS_FIRST_PLAYING";
  static constexpr std::string_view IS_START_LV1 = "IS_START_LV1";
  static constexpr std::string_view IS_GET_SKIN_DAILY = "IS_GET_SKIN_DAILY";
  static constexpr std::string_view IS_CLAIM_DAILY = "IS_CLAIM_DAILY";
  static constexpr std::string_view CLAIMED_DAY = "CLAIMED_DAY";
  static constexpr std::string_view TOTAL_CLAIMED_DAYS = "TOTAL_CLAIMED_DAYS";
  static constexpr std::string_view MUSUC_ON = "MUSUC_ON";
  static constexpr std::string_view SOUND_ON = "SOUND_ON";
  static constexpr std::string_view VIBRATE_ON = "VIBRATE_ON";
  static constexpr std::string_view USE_LEVEL_AB_TESTING = "USE_LEVEL_AB_TESTING";
  static constexpr std::string_view FIRST_START_LEVEL = "First_Start_Level_{0}";
  static constexpr std::string_view DEBUG_COUNT = "DEBUG_COUNT";
  static constexpr std::string_view IS_TESTING = "IS_TESTING";
  static constexpr std::string_view PLAYER_ID = "PLAYER_ID";
  static constexpr std::string_view CUSTOM_ID = "CUSTOM_ID";
  static constexpr std::string_view IS_LEVEL_UNLOCKED = "IS_LEVEL_UNLOCKED";
  static constexpr std::string_view LAST_DAILY_REWARD_CLAIM = "LAST_DAILY_REWARD_CLAIM";
  static constexpr std::string_view DATE_TIME_START = "DATE_TIME_START";
  static constexpr std::string_view CLAIMED = "Claimed_{0}";
  static constexpr std::string_view SAVE_DAILY_QUESTS = "SAVE_DAILY_QUESTS";
  static constexpr std::string_view PROGRESS_AMOUNT = "PROGRESS_AMOUNT";
  static constexpr std::string_view TUTORIAL_SHOW = "TUTORIAL_SHOW";
  static constexpr std::string_view ALLOW_SHOW_RATE = "ALLOW_SHOW_RATE";
  static constexpr std::string_view JOIN_FB_PROGRESS = "JOIN_FB_PROGRESS";

  // --- progress
  static int CurrentLevel();
  static void SetCurrentLevel(int value);
  // Adds to the level, stopping at the 32-bit limits instead of wrapping.
  static void AddCurrentLevel(int delta);
  static int TotalCoin();
  // Stores the balance, then raises GoldChanged, also when the value did not change.
  static void SetTotalCoin(int value);
  // Adds to the balance (a negative amount spends), stopping at the 32-bit limits.
  static void AddTotalCoin(int delta);
  static int CurrentSkinMain();
  // Stores the skin id, then raises WomenChangeSkin with the id.
  static void SetCurrentSkinMain(int value);
  static int ChestWinReward();
  static void SetChestWinReward(int value);
  static int CurrentSkinIdChest();
  static void SetCurrentSkinIdChest(int value);
  static int CurrentRoom();
  static void SetCurrentRoom(int value);
  static std::string DataLvRoom();
  static void SetDataLvRoom(std::string_view value);
  static std::string DataBedRoom();
  static void SetDataBedRoom(std::string_view value);
  static std::string DataKitChen();
  static void SetDataKitChen(std::string_view value);
  static int Lv0LivingRoom();
  static void SetLv0LivingRoom(int value);
  static int Lv0BedRoom();
  static void SetLv0BedRoom(int value);
  static int Lv0KitChen();
  static void SetLv0KitChen(int value);
  static bool IsFirstPlaying();
  static void SetIsFirstPlaying(bool value);
  static int IsStartLv1();
  static void SetIsStartLv1(int value);
  static int IsGetSkinDaily();
  static void SetIsGetSkinDaily(int value);
  static int isClaimDaily();
  static void SetisClaimDaily(int value);
  static int ClaimedDay();
  static void SetClaimedDay(int value);
  static int TotalClaimedDays();
  static void SetTotalClaimedDays(int value);
  static bool IsMusicOn();
  static void SetIsMusicOn(bool value);
  static bool IsSoundOn();
  static void SetIsSoundOn(bool value);
  static bool IsVibrateOn();
  static void SetIsVibrateOn(bool value);
  static int UseLevelAbTesting();
  static void SetUseLevelAbTesting(int value);
  static int GetLogEventFirstStartLevel(int level);
  static void SetLogEventFirstStartLevel(int level, int isOwned);

  // Music also starts or pauses the music; the other two only store their flag. Any value
  // other than Music and SoundFX means vibration.
  static bool GetSettingStatus(SettingType type);
  static void SetSettingStatus(SettingType type, bool status);

  // --- values nothing in the game uses yet
  static int DebugCount();
  static void SetDebugCount(int value);  // above 29 stores 0
  static bool IsTesting();
  static void SetIsTesting(bool value);
  static std::string PlayerId();
  static void SetPlayerId(std::string_view value);
  static std::string CustomId();
  static void SetCustomId(std::string_view value);
  static bool IsLevelUnlocked(int level);
  static void SetLevelUnlocked(int level);
  static int GetDailyClaimedDateTime(int day);
  static void SaveDailyClaimedDateTime(int day, int isOwned);
  static int ProgressAmount();
  static void SetProgressAmount(int value);  // above 100 stores 0
  static bool IsTutorialShowed();
  static void SetIsTutorialShowed(bool value);
  static bool AllowShowRate();
  static void SetAllowShowRate(bool value);
  static int JoinFbProgress();
  static void SetJoinFbProgress(int value);

  // Dates are local date-times in the text form of FormatDateTime. A text that is empty or
  // cannot be read counts as no date.
  static std::string LastDailyRewardClaim();
  static void SetLastDailyRewardClaim(std::string_view value);
  static bool IsClaimedDailyReward();  // claimed less than a whole day ago
  static std::string DateTimeStart();
  static void SetDateTimeStart(std::string_view value);
  static int TotalPlayedDays();      // 1 on the first day
  static int DailyRewardDayIndex();  // 1 to 7
  static std::string SaveDailyQuests();
  static void SetSaveDailyQuests(std::string_view value);
  static bool IsDailyQuestsToday();
  // "2024-05-31T18:04:05", from seconds on the local clock since 1 January 1970.
  static std::string FormatDateTime(double local_seconds);

  // --- direct access to any key; GetBool is true for any stored integer above 0
  static int GetInt(std::string_view key, int defaultValue);
  static void SetInt(std::string_view id, int value);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetString(std::string_view id, std::string_view value);
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetBool(std::string_view id, bool value);

  // --- remote settings, in memory only
  static constexpr std::string_view MIN_LEVEL_SHOW_ADS = "FOPCLWTOA";
  static constexpr std::string_view TIME_BETWEEN_TWO_ADS = "ITLCORD";
  static constexpr std::string_view DISTANCE_LEVEL_SHOW_ADS = "CLWSDS";
  static constexpr std::string_view ON_OR_OFF_APP_OPEN_ADS = "ON_OR_OFF_APP_OPEN_ADS";
  static constexpr std::string_view IS_SHOW_BANNER = "IS_SHOW_BANNER";
  static constexpr std::string_view IS_SHOW_BANNER_IOS = "IS_SHOW_BANNER_IOS";
  // The built-in values, which the remote configuration also gets as its defaults.
  static constexpr int kMinLevelShowAdsDefault = 1;
  static constexpr int kTimeBetweenTwoAdsDefault = 30;
  static constexpr int kDistanceLevelShowAdsDefault = 1;
  static constexpr int kOnOrOffAppOpenADSDefault = 1;
  static constexpr int kIsShowBannerDefault = 1;
  static constexpr int kIsShowBannerIosDefault = 1;

  static int MinLevelShowAds();
  static void SetMinLevelShowAds(int value);
  static int TimeBetweenTwoAds();
  static void SetTimeBetweenTwoAds(int value);
  static int DistanceLevelShowAds();
  static void SetDistanceLevelShowAds(int value);
  static int OnOrOffAppOpenADS();
  static void SetOnOrOffAppOpenADS(int value);
  static int IsShowBanner();
  static void SetIsShowBanner(int value);
  static int IsShowBannerIos();
  static void SetIsShowBannerIos(int value);
};
