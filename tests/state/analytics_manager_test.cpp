/*
 * Runs AnalyticsManager inside a real World against recorded services: the fixture makes an
 * in-memory store current and installs the analytics and ads doubles, a test adds a remote config,
 * and StartManager and Frames then drive the start-up. Control passes from the readiness answer to
 * the login event, the fetch, the worker that reads the values, and back to the main thread for
 * the banner and app-open settings. The services, the current store and the GameBase settings are
 * shared by the whole process, so tests install them before the manager starts and clear the
 * services afterwards. The event tests skip the start-up and call the static log methods directly.
 */
#include "state/analytics_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "foundation/core/main_thread_runner.h"
#include "services/remote_config/local_remote_config.h"
#include "services/services.h"
#include "state/game_base.h"
#include "state/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using test_services::RecordingAnalytics;
using test_services::SwitchOnlyAds;

// The real stand-in, with a note of the defaults it was handed and the threads it was read on.
class WatchedRemoteConfig : public services::RemoteConfig {
 public:
  WatchedRemoteConfig(const std::filesystem::path& folder, bool wait) : inner_(folder, wait) {}

  void SetDefaults(const Defaults& defaults) override {
    handed_defaults = defaults;
    inner_.SetDefaults(defaults);
  }
  void Fetch(double cache_seconds, std::function<void(services::FetchOutcome)> done) override {
    cache_lifetimes.push_back(cache_seconds);
    inner_.Fetch(cache_seconds, std::move(done));
  }
  void Activate() override { inner_.Activate(); }
  services::FetchStatus LastFetchStatus() const override { return inner_.LastFetchStatus(); }
  // The fetch worker calls this while the main thread may call ReadOn, so the list is touched only
  // under the lock. The method is const, which is why both members are mutable.
  std::string GetString(std::string_view key) const override {
    const std::lock_guard guard(lock_);
    read_on.push_back(std::this_thread::get_id());
    return inner_.GetString(key);
  }

  // Returns a copy made under the lock, so the caller can walk it while a worker is still adding
  // reads.
  std::vector<std::thread::id> ReadOn() const {
    const std::lock_guard guard(lock_);
    return read_on;
  }

  Defaults handed_defaults;
  std::vector<double> cache_lifetimes;

 private:
  mutable std::mutex lock_;
  mutable std::vector<std::thread::id> read_on;
  // Declared last and so destroyed first, while the lock and the list that GetString uses still
  // exist.
  services::LocalRemoteConfig inner_;
};

// The six remote settings, in the order they are read.
struct Settings {
  // Now and several expectations fill this struct by position, so the order of the members is part
  // of its contract. An empty Settings{} stands for the built-in values.
  int min_level = GameBase::kMinLevelShowAdsDefault;
  int time_between = GameBase::kTimeBetweenTwoAdsDefault;
  int distance = GameBase::kDistanceLevelShowAdsDefault;
  int app_open = GameBase::kOnOrOffAppOpenADSDefault;
  int banner = GameBase::kIsShowBannerDefault;
  int banner_ios = GameBase::kIsShowBannerIosDefault;

  static Settings Now() {
    return {GameBase::MinLevelShowAds(),      GameBase::TimeBetweenTwoAds(),
            GameBase::DistanceLevelShowAds(), GameBase::OnOrOffAppOpenADS(),
            GameBase::IsShowBanner(),         GameBase::IsShowBannerIos()};
  }
  // Compares all six, so an expectation also catches a setting that changed when it should have
  // stayed.
  friend bool operator==(const Settings&, const Settings&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Settings& s) {
    return out << s.min_level << " " << s.time_between << " " << s.distance << " " << s.app_open
               << " " << s.banner << " " << s.banner_ios;
  }
};

// A fetch that ends only when the test lets it, with "7" for every key.
class HeldRemoteConfig : public services::RemoteConfig {
 public:
  // A std::thread destroyed while joinable ends the process, so a test that stops early must still
  // let the worker go and join it.
  ~HeldRemoteConfig() override { Release(); }

  void SetDefaults(const Defaults&) override {}
  // The worker takes over the callback and blocks on the future, so nothing is reported until
  // Release.
  void Fetch(double, std::function<void(services::FetchOutcome)> done) override {
    worker_ = std::thread([this, done = std::move(done)] {
      released_.wait();
      done(services::FetchOutcome::Completed);
    });
    fetching = true;
  }
  void Activate() override {}
  // Success together with readable values means that only the end of the world can keep the values
  // from being applied.
  services::FetchStatus LastFetchStatus() const override { return services::FetchStatus::Success; }
  // 7 differs from each default the manager hands over (1 and 30), so a single stray write would
  // show.
  std::string GetString(std::string_view) const override { return "7"; }

  // Does nothing before a fetch or after an earlier release, since the worker is not joinable
  // then; a second set_value on the promise would throw. The join means the callback has returned
  // by the time this does.
  void Release() {
    if (!worker_.joinable()) return;
    release_.set_value();
    worker_.join();
  }

  bool fetching = false;  // main thread only

 private:
  std::promise<void> release_;
  // Initialised from release_, which therefore has to be declared above it.
  std::shared_future<void> released_ = release_.get_future().share();
  std::thread worker_;
};

// Owns the world, the store and the doubles of one test. The analytics and ads pointers are shared
// with the service registry, so a test reads back what the manager did through the same objects.
class AnalyticsManagerTest : public ::testing::Test {
 protected:
  AnalyticsManagerTest() {
    store->MakeCurrent();
    services::Current().SetAnalytics(analytics);
    services::Current().SetAds(ads);
  }
  // The registry outlives the fixture, so its entries are emptied here, including the remote
  // config that only some tests install.
  ~AnalyticsManagerTest() override {
    services::Current().SetAnalytics(nullptr);
    services::Current().SetAds(nullptr);
    services::Current().SetRemoteConfig(nullptr);
  }

  // Call it before StartManager. The tests here write the folder's file first, then install, and
  // keep the returned pointer to inspect what was asked of it.
  std::shared_ptr<WatchedRemoteConfig> InstallRemote(bool wait) {
    auto remote = std::make_shared<WatchedRemoteConfig>(folder.Path(), wait);
    services::Current().SetRemoteConfig(remote);
    return remote;
  }
  // Spawns a further object at each call; the table of remote values does this once per case in
  // the same world.
  void StartManager() {
    world.Spawn("AnalyticsManager", nullptr,
                [](engine::GameObject& made) { made.AddComponent<AnalyticsManager>(); });
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Tick(kFrame);
  }
  // Looks for the whole recorded line, so an event that carries a parameter is not found by its
  // name alone.
  bool Sent(const std::string& line) const {
    return std::find(analytics->sent.begin(), analytics->sent.end(), line) != analytics->sent.end();
  }

  static constexpr float kFrame = 1.0f / 60.0f;
  engine::World world;
  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<SwitchOnlyAds> ads = std::make_shared<SwitchOnlyAds>();
  test_support::TempFolder folder{"analytics-manager-test"};
};

// Every event of the vocabulary: its name and value on a phone, nothing but the first start on
// a desktop, and one "ERROR while " line with its own label when the service fails.
TEST_F(AnalyticsManagerTest, EachEventIsSentOnAPhoneAndWrapsItsFailure) {
  struct Case {
    std::function<void()> log;
    std::string sent;
    std::string label;
  };
  using M = AnalyticsManager;
  // A recorded line is the event name, followed by parameter=value when there is one: level 12
  // gives "StartLevel StartLevel=start-level-12-A". The label is listed separately because it
  // often differs from the event name, as with CompleteLevel and LogEventCompleteLevel.
  const std::vector<Case> cases = {
      {[] { M::LogEventOnFirstStartLevel(4); },
       "FirstStartLevel FirstStartLevel=FirstStartLevel-4-A", "FirstStartLevel"},
      {[] { M::LogEventOnStartLevel(12); }, "StartLevel StartLevel=start-level-12-A", "StartLevel"},
      {[] { M::LogEventOnLevelComplete(5); }, "CompleteLevel CompleteLevel=Complete-level-5-A",
       "LogEventCompleteLevel"},
      {[] { M::LogEventOnLoseLevel(7); }, "LoseLevel LoseLevel=lose-level-7-A",
       "LogEventOnLoseLevel"},
      {[] { M::LogEventOnUnlockSkin(3); }, "UnlockSkin UnlockSkin=Unlock-skin-3-A",
       "LogEventUnlockSkin"},
      {[] { M::LogEventOnWinLevel(2); }, "WinLevel WinLevel=win-level-2-A", "LogEventOnWinLevel"},
      {[] { M::LogEventOnSkipLevel(9); }, "SkipLevel SkipLevel=skip-level-9-A",
       "LogEventOnSkipLevel"},
      {M::LogEventOnRequestReward, "RequestReward", "RequestReward"},
      {M::LogEventOnShowRewardSucceed, "ShowRewardSucceed", "ShowRewardSucceed"},
      {M::LogEventOnShowInterstitialSucceed, "ShowInterstitialSucceed", "ShowInterstitialSucceed"},
      {M::LogEventOnRequestInterstitial, "RequestInterstitial", "RequestInterstitial"},
      {M::LogEventX5DailyReward, "OnClickX5DailyReward", "LogEventX5DailyReward"},
      {M::LogEventClaimDailyDay, "ClaimDailyDay", "LogEventClaimDailyDay"},
      {M::LogEventOpenDailyReward, "OnOpenDailyReward", "LogEventOpenDailyReward"},
      {M::LogEventClaimDailyReward, "OnClaimDailyReward", "LogEventClaimDailyReward"},
      {M::LogEventOpenSkinShop, "OnOpenSkinShop", "LogEventOpenSkinShop"},
      {M::LogEventVideoRewardIAPShop, "OnClickVideoRewardIAPShop", "LogEventVideoRewardIAPShop"},
      {M::LogEventCompletedGiftProcess, "CompletedGiftProcess", "LogEventCompletedGiftProcess"},
      {M::LogEventX5Reward, "OnClickX5Reward", "LogEventX5Reward"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.sent);
    // Recognised by its address, so the first-start case has to stay at the head of the table and
    // the loop has to go by reference.
    const bool is_first_start = &test == &cases.front();
    for (const bool phone : {false, true}) {
      // The first-start event is marked in the store per level, so a second run on the same store
      // would send nothing for level 4. The new store must be made current again because the old
      // one goes with the swap.
      engine::PrefStore::InMemory().swap(store);
      store->MakeCurrent();
      AnalyticsManager::SetIsMobile(phone);
      analytics->sent.clear();
      test.log();
      const bool sends = phone || is_first_start;
      EXPECT_EQ(analytics->sent,
                sends ? std::vector<std::string>{test.sent} : std::vector<std::string>{});
    }
    // The failing run needs an unmarked store as well. It still counts as a phone, since the loop
    // above ends with true.
    engine::PrefStore::InMemory().swap(store);
    store->MakeCurrent();
    analytics->failing = true;
    ::testing::internal::CaptureStderr();
    // The double fails inside the log call; the failure must end as a line in the log and not
    // reach the game.
    EXPECT_NO_THROW(test.log());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("ERROR while " + test.label + ": no connection"), std::string::npos) << log;
    analytics->failing = false;
  }
}

TEST_F(AnalyticsManagerTest, TheVariantLetterFollowsTheAbSetting) {
  // The lose event goes out only on a phone, so without this there would be no line to compare.
  AnalyticsManager::SetIsMobile(true);
  // Zero gives A, while 1 and -3 both give B: a negative setting counts as switched on too.
  for (const auto& [setting, value] : std::map<int, std::string>{
           {0, "lose-level-7-A"}, {1, "lose-level-7-B"}, {-3, "lose-level-7-B"}}) {
    analytics->sent.clear();
    GameBase::SetUseLevelAbTesting(setting);
    AnalyticsManager::LogEventOnLoseLevel(7);
    EXPECT_EQ(analytics->sent, std::vector<std::string>{"LoseLevel LoseLevel=" + value});
  }
}

// How the level flow logs a start: the first-start event once a level for good, even when its
// send failed, and the start event every time.
TEST_F(AnalyticsManagerTest, AFirstStartIsSentOnceALevelAndNotRetried) {
  AnalyticsManager::SetIsMobile(true);
  const auto start_level = [](int level) {
    AnalyticsManager::LogEventOnFirstStartLevel(level);
    AnalyticsManager::LogEventOnStartLevel(level);
  };
  // Two starts of level 3 make three lines: the first-start event once, then the start event for
  // each call.
  start_level(3);
  start_level(3);
  EXPECT_EQ(analytics->sent,
            (std::vector<std::string>{"FirstStartLevel FirstStartLevel=FirstStartLevel-3-A",
                                      "StartLevel StartLevel=start-level-3-A",
                                      "StartLevel StartLevel=start-level-3-A"}));

  // The mark for level 4 is stored although the send fails, so the second call, with the service
  // working again, stays silent.
  analytics->failing = true;
  ::testing::internal::CaptureStderr();
  AnalyticsManager::LogEventOnFirstStartLevel(4);
  ::testing::internal::GetCapturedStderr();
  analytics->failing = false;
  analytics->sent.clear();
  AnalyticsManager::LogEventOnFirstStartLevel(4);
  EXPECT_TRUE(analytics->sent.empty());
  EXPECT_EQ(GameBase::GetLogEventFirstStartLevel(4), 1);
}

// What the data folder's file makes of the six settings: a value that is no 32-bit integer is
// logged and keeps its own setting, while the others still apply; the app-open switch follows
// its setting only when that was read.
TEST_F(AnalyticsManagerTest, RemoteValuesReplaceTheBuiltInSettingsOneByOne) {
  struct Case {
    std::string name;
    std::string file;
    Settings settings;
    std::optional<bool> app_open;  // none: the switch was never thrown
    // Counts values that were present but unreadable; a key the file leaves out takes its default
    // without an error.
    int errors;
  };
  // Blanks around a number and a leading plus are accepted, so " 45 " reads as 45 and "+2" as 2.
  // The lowest 32-bit value fits, while 2147483648 is one too high and counts as an error, as do
  // an empty text, a word and a fraction. For the app-open switch only 1 means on: a 2 is stored
  // as 2 but throws the switch to off.
  const std::vector<Case> cases = {
      {"no values", "{}", {}, true, 0},
      {"all six",
       R"({"FOPCLWTOA": "5", "ITLCORD": " 45 ", "CLWSDS": "+2",
                      "ON_OR_OFF_APP_OPEN_ADS": "1", "IS_SHOW_BANNER": "0",
                      "IS_SHOW_BANNER_IOS": "-2147483648"})",
       {5, 45, 2, 1, 0, -2147483648},
       true,
       0},
      {"a word keeps only its own setting",
       R"({"FOPCLWTOA": "5", "ITLCORD": "abc", "CLWSDS": "9", "ON_OR_OFF_APP_OPEN_ADS": "0",
                      "IS_SHOW_BANNER": "0", "IS_SHOW_BANNER_IOS": "3"})",
       {5, GameBase::kTimeBetweenTwoAdsDefault, 9, 0, 0, 3},
       false,
       1},
      {"a fraction at the app-open switch leaves the switch alone",
       R"({"CLWSDS": "4", "ON_OR_OFF_APP_OPEN_ADS": "0.5", "IS_SHOW_BANNER": "0"})",
       {.distance = 4, .banner = 0},
       std::nullopt,
       1},
      {"out of range",
       R"({"IS_SHOW_BANNER": "2147483648", "IS_SHOW_BANNER_IOS": "0"})",
       {.banner_ios = 0},
       true,
       1},
      {"empty and words", R"({"FOPCLWTOA": "", "IS_SHOW_BANNER_IOS": "on"})", {}, true, 2},
      {"app-open off", R"({"ON_OR_OFF_APP_OPEN_ADS": "0"})", {.app_open = 0}, false, 0},
      {"app-open two", R"({"ON_OR_OFF_APP_OPEN_ADS": "2"})", {.app_open = 2}, false, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    folder.Write(services::LocalRemoteConfig::kFileName, test.file);
    // Forgets the previous case's switch, so that a case which never throws it can be told from
    // one that throws it to the same side.
    ads->app_open.reset();
    // All cases share one world, so the settings written by the previous case are put back by
    // hand.
    GameBase::SetMinLevelShowAds(GameBase::kMinLevelShowAdsDefault);
    GameBase::SetTimeBetweenTwoAds(GameBase::kTimeBetweenTwoAdsDefault);
    GameBase::SetDistanceLevelShowAds(GameBase::kDistanceLevelShowAdsDefault);
    GameBase::SetOnOrOffAppOpenADS(GameBase::kOnOrOffAppOpenADSDefault);
    GameBase::SetIsShowBanner(GameBase::kIsShowBannerDefault);
    GameBase::SetIsShowBannerIos(GameBase::kIsShowBannerIosDefault);
    // The count runs on across cases, so only the difference belongs to this one.
    const int errors_before = engine::log::ErrorCount();
    InstallRemote(true);
    StartManager();
    // Covers the later frame of the readiness answer, the waited-for fetch and the main thread's
    // turn after it.
    Frames(6);
    EXPECT_EQ(Settings::Now(), test.settings);
    EXPECT_EQ(ads->app_open, test.app_open);
    EXPECT_EQ(engine::log::ErrorCount() - errors_before, test.errors);
  }
}

// Start-up, with the real stand-in fetching on its own worker: the readiness answer arrives
// on a later frame, the defaults go over in their order, the fetch ends on the worker, which
// reads the values and writes the first settings; the app-open switch and the banner settings
// follow on the main thread. The login event goes out on a desktop too.
TEST_F(AnalyticsManagerTest, AFetchEndsOnAWorkerAndItsBannerSettingsArriveOnTheMainThread) {
  folder.Write(services::LocalRemoteConfig::kFileName,
               R"({"ITLCORD": "12", "ON_OR_OFF_APP_OPEN_ADS": "0", "IS_SHOW_BANNER": "0"})");
  // Here the fetch is not waited for, so the number of frames until the settings arrive is not
  // fixed.
  const auto remote = InstallRemote(false);
  StartManager();
  Frames(1);
  EXPECT_TRUE(analytics->sent.empty());
  // Other is what the status holds until the answer arrives; after a single frame it has not.
  EXPECT_EQ(AnalyticsManager::Instance()->dependencyStatus, services::DependencyStatus::Other);

  // Long enough for any worker; the loop ends as soon as the banner setting has arrived.
  for (int frame = 0; frame < 20000 && GameBase::IsShowBanner() == 1; ++frame) {
    Frames(1);
    // Gives the worker time to run. With 20000 rounds of 200 microseconds the loop waits at least
    // four seconds before it gives up, and the comparison below then fails.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_EQ(Settings::Now(), (Settings{.time_between = 12, .app_open = 0, .banner = 0}));
  EXPECT_EQ(AnalyticsManager::Instance()->dependencyStatus, services::DependencyStatus::Available);
  // The list is compared as a whole, so collection must be switched on before the login event and
  // nothing else may go out.
  EXPECT_EQ(analytics->sent, (std::vector<std::string>{"collection on", "login"}));
  EXPECT_EQ(remote->handed_defaults,
            (services::RemoteConfig::Defaults{{"CLWSDS", 1},
                                              {"ITLCORD", 30},
                                              {"FOPCLWTOA", 1},
                                              {"ON_OR_OFF_APP_OPEN_ADS", 1},
                                              {"IS_SHOW_BANNER", 1},
                                              {"IS_SHOW_BANNER_IOS", 1}}));
  // One fetch only, asked for with a cache lifetime of 0 seconds.
  EXPECT_EQ(remote->cache_lifetimes, std::vector<double>{0});
  const std::vector<std::thread::id> read_on = remote->ReadOn();
  // One read per setting. It is an ASSERT because the loop below would pass on an empty list.
  ASSERT_EQ(read_on.size(), 6u);
  for (const std::thread::id reader : read_on) EXPECT_NE(reader, std::this_thread::get_id());
  // The switch is an optional, so this also fails when it was never thrown.
  EXPECT_EQ(ads->app_open, false);
  EXPECT_EQ(ads->switched_on, std::this_thread::get_id());
}

// With the fetch waited for, the steps can be watched frame by frame: the worker's settings are
// in as soon as the fetch ends, the banner's only once the main thread has had its turn.
TEST_F(AnalyticsManagerTest, TheBannerSettingWaitsForTheMainThread) {
  folder.Write(services::LocalRemoteConfig::kFileName,
               R"({"FOPCLWTOA": "4", "IS_SHOW_BANNER": "0"})");
  InstallRemote(true);
  StartManager();
  while (!Sent("login")) Frames(1);
  // This value needs no main-thread turn, so it is already in when the login event is seen.
  EXPECT_EQ(GameBase::MinLevelShowAds(), 4);
  // The file's 0 has been fetched but is still waiting, and so is the app-open switch.
  EXPECT_EQ(GameBase::IsShowBanner(), 1);
  EXPECT_FALSE(ads->app_open.has_value());
  Frames(1);
  EXPECT_EQ(GameBase::IsShowBanner(), 0);
  // The file does not name the app-open key, so the default of 1 is read and throws the switch to
  // on.
  EXPECT_EQ(ads->app_open, true);
}

TEST_F(AnalyticsManagerTest, UnavailableServicesLeaveTheBuiltInSettingsForTheLaunch) {
  // The 12 differs from the built-in 30, so a fetch that went ahead would show in the settings.
  folder.Write(services::LocalRemoteConfig::kFileName, R"({"ITLCORD": "12"})");
  analytics->status = services::DependencyStatus::Missing;
  const auto remote = InstallRemote(true);
  ::testing::internal::CaptureStderr();
  StartManager();
  Frames(5);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Could not resolve all analytics dependencies: Missing"), std::string::npos);
  EXPECT_EQ(AnalyticsManager::Instance()->dependencyStatus, services::DependencyStatus::Missing);
  EXPECT_TRUE(analytics->sent.empty());
  // The manager stops at the failed readiness check and never gets as far as asking for a fetch.
  EXPECT_TRUE(remote->cache_lifetimes.empty());
  EXPECT_EQ(Settings::Now(), Settings{});
}

// A fetch still running when its world goes: it ends into nothing, and the next world keeps
// its built-in settings.
TEST(AnalyticsManager, AFetchOutlivingItsWorldWritesNothing) {
  const auto store = engine::PrefStore::InMemory();
  store->MakeCurrent();
  const auto remote = std::make_shared<HeldRemoteConfig>();
  services::Current().SetRemoteConfig(remote);
  services::Current().SetAnalytics(std::make_shared<RecordingAnalytics>());
  {
    engine::World world;
    world.Spawn("AnalyticsManager", nullptr,
                [](engine::GameObject& made) { made.AddComponent<AnalyticsManager>(); });
    // Ticks until the manager has asked for its fetch; the bound keeps a manager that never asks
    // from hanging the test.
    for (int frame = 0; frame < 10 && !remote->fetching; ++frame) world.Tick(1.0f / 60.0f);
    ASSERT_TRUE(remote->fetching);
  }
  // The world is gone by now. Release joins the worker, so whatever the callback does has been
  // done before the next world starts.
  remote->Release();
  engine::World next;
  // Gives anything the late callback might have queued for the main thread a chance to run before
  // the settings are compared.
  for (int frame = 0; frame < 3; ++frame) next.Tick(1.0f / 60.0f);
  EXPECT_EQ(Settings::Now(), Settings{});
  services::Current().SetRemoteConfig(nullptr);
  services::Current().SetAnalytics(nullptr);
}

}  // namespace
