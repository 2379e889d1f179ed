#include "state/analytics_manager.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "foundation/core/main_thread_runner.h"
#include "services/remote_config/remote_config.h"
#include "services/services.h"
#include "state/game_base.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

using Quillary::Utils::MainThreadRunner;

// Work that ends on a worker thread reaches the main thread through the runner while the gate
// is open. It closes when this manager or the runner goes, before their memory does (a worker
// holding it open keeps them waiting that long), so a late worker touches neither.
class AnalyticsManager::Gate {
 public:
  explicit Gate(MainThreadRunner& runner) : runner_(&runner) {}

  // Runs `work` on this thread unless the gate is closed, holding it open meanwhile; `work`
  // gets the runner to queue its main-thread steps on.
  template <class Work>
  void WhileOpen(Work&& work) {
    const std::lock_guard guard(lock_);
    if (runner_) work(*runner_);
  }
  void Post(std::function<void()> action) {
    WhileOpen([&action](MainThreadRunner& runner) { runner.Enqueue(std::move(action)); });
  }
  void Close() {
    const std::lock_guard guard(lock_);
    runner_ = nullptr;
  }

 private:
  std::mutex lock_;
  MainThreadRunner* runner_;  // not owned; null once closed
};

namespace {

// Rides on the runner's object, to close the gate as the runner goes.
class GateKeeper : public engine::Behaviour<GateKeeper> {
 public:
  std::function<void()> close;
  void OnDestroy() override {
    if (close) close();
  }
};

struct Statics {
  engine::Handle<AnalyticsManager> instance;
  bool is_mobile = false;
};

Statics& State() {
  static Statics statics;
  static const bool reset_with_each_world = [] {
    engine::World::OnTearDown([] { statics = {}; });
    return true;
  }();
  (void)reset_with_each_world;
  return statics;
}

// Zero: the remote settings always ask their server.
constexpr double kNoCache = 0;

// An event with one text parameter named as the event; `prefix` holds the number's place.
struct ValueEvent {
  std::string_view name;
  std::string_view prefix;
  std::string_view label;  // for the error line
};

constexpr ValueEvent kFirstStartLevel{"FirstStartLevel", "FirstStartLevel-{0}-", "FirstStartLevel"};
constexpr ValueEvent kStartLevel{"StartLevel", "start-level-{0}-", "StartLevel"};
constexpr ValueEvent kCompleteLevel{"CompleteLevel", "Complete-level-{0}-",
                                    "LogEventCompleteLevel"};
constexpr ValueEvent kLoseLevel{"LoseLevel", "lose-level-{0}-", "LogEventOnLoseLevel"};
constexpr ValueEvent kUnlockSkin{"UnlockSkin", "Unlock-skin-{0}-", "LogEventUnlockSkin"};
constexpr ValueEvent kWinLevel{"WinLevel", "win-level-{0}-", "LogEventOnWinLevel"};
constexpr ValueEvent kSkipLevel{"SkipLevel", "skip-level-{0}-", "LogEventOnSkipLevel"};

// Runs an event's body; what it throws becomes one error line instead.
template <class Body>
void Guarded(std::string_view label, const Body& body) {
  try {
    body();
  } catch (const std::exception& error) {
    engine::log::Error("ERROR while {}: {}", label, error.what());
  } catch (...) {
    engine::log::Error("ERROR while {}: an unknown exception", label);
  }
}

std::string ValueOf(const ValueEvent& event, int number) {
  const char variant = GameBase::UseLevelAbTesting() == 0 ? 'A' : 'B';
  return fmt::format(fmt::runtime(event.prefix), number) + variant;
}

void SendValue(const ValueEvent& event, int number) {
  const std::string name(event.name);
  services::Current().Analytics().LogEvent(name, {{name, ValueOf(event, number)}});
}

// The events of a phone only.
void SendOnPhone(const ValueEvent& event, int number) {
  if (!AnalyticsManager::isMobile()) return;
  Guarded(event.label, [&] { SendValue(event, number); });
}

void SendOnPhone(std::string_view name, std::string_view label) {
  if (!AnalyticsManager::isMobile()) return;
  Guarded(label, [name] { services::Current().Analytics().LogEvent(name); });
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A 32-bit decimal integer, optionally signed and surrounded by white space; nothing else.
std::optional<int> ParseInt32(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // One more than the largest value: the magnitude of the smallest.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    magnitude = magnitude * 10 + (digit - '0');
    if (magnitude > kLimit) return std::nullopt;
  }
  if (!negative && magnitude == kLimit) return std::nullopt;
  return static_cast<int>(negative ? -magnitude : magnitude);
}

// A remote setting: its key and where its value goes.
struct Setting {
  std::string_view key;
  void (*store)(int);
};

// Those written on the worker, in order; the app-open switch and the two banner settings follow
// on the main thread, where the ads layer is called.
constexpr Setting kWorkerSettings[] = {
    {GameBase::MIN_LEVEL_SHOW_ADS, &GameBase::SetMinLevelShowAds},
    {GameBase::TIME_BETWEEN_TWO_ADS, &GameBase::SetTimeBetweenTwoAds},
    {GameBase::DISTANCE_LEVEL_SHOW_ADS, &GameBase::SetDistanceLevelShowAds},
    {GameBase::ON_OR_OFF_APP_OPEN_ADS, &GameBase::SetOnOrOffAppOpenADS},
};

// Stores a setting read as text. A text that is no integer is logged and leaves that setting as
// it was; the others are read all the same. False for such a text.
bool Store(const Setting& setting, std::string_view text) {
  const std::optional<int> value = ParseInt32(text);
  if (!value) {
    engine::log::Error("the remote setting {} is no 32-bit integer (\"{}\"); it keeps its value",
                       setting.key, text);
    return false;
  }
  setting.store(*value);
  return true;
}

// The app-open switch follows its setting only when that setting was read; the banner settings
// are read either way.
void ApplyOnMainThread(std::optional<int> app_open, const std::string& banner,
                       const std::string& banner_ios) {
  if (app_open) services::Current().Ads().SetAppOpenEnabled(*app_open == 1);
  Store({GameBase::IS_SHOW_BANNER, &GameBase::SetIsShowBanner}, banner);
  Store({GameBase::IS_SHOW_BANNER_IOS, &GameBase::SetIsShowBannerIos}, banner_ios);
}

std::string_view OutcomeLine(services::FetchOutcome outcome) {
  switch (outcome) {
    case services::FetchOutcome::Canceled:
      return "Fetch canceled.";
    case services::FetchOutcome::Failed:
      return "Fetch encountered an error.";
    case services::FetchOutcome::Completed:
      return "Fetch completed successfully!";
  }
  return "Fetch encountered an error.";
}

}  // namespace

engine::Handle<AnalyticsManager> AnalyticsManager::Instance() { return State().instance; }

bool AnalyticsManager::isMobile() { return State().is_mobile; }
void AnalyticsManager::SetIsMobile(bool phone) { State().is_mobile = phone; }

// ---------------------------------------------------------------- start-up

void AnalyticsManager::Start() {
  State().instance = this;
  MainThreadRunner& runner = MainThreadRunner::Instance();
  gate_ = std::make_shared<Gate>(runner);
  runner.Owner().AddComponent<GateKeeper>().close = [gate = gate_] { gate->Close(); };

  const engine::Handle<AnalyticsManager> self(this);
  const std::shared_ptr<Gate> gate = gate_;
  services::Current().Analytics().CheckDependencies(
      [gate, self](services::DependencyStatus status) {
        gate->Post([self, status] {
          if (AnalyticsManager* manager = self.TryGet()) manager->OnDependenciesChecked(status);
        });
      });
}

void AnalyticsManager::OnDestroy() {
  if (gate_) gate_->Close();
}

void AnalyticsManager::OnDependenciesChecked(services::DependencyStatus status) {
  dependencyStatus = status;
  if (status != services::DependencyStatus::Available) {
    engine::log::Error("Could not resolve all analytics dependencies: {}",
                       services::DependencyStatusName(status));
    return;
  }
  InitializeServices();
  ActiveTask();
  services::Analytics& analytics = services::Current().Analytics();
  analytics.LogEvent(analytics.LoginEventName());
}

void AnalyticsManager::InitializeServices() {
  services::Current().Analytics().SetCollectionEnabled(true);
  services::Current().RemoteConfig().SetDefaults({
      {std::string(GameBase::DISTANCE_LEVEL_SHOW_ADS), GameBase::DistanceLevelShowAds()},
      {std::string(GameBase::TIME_BETWEEN_TWO_ADS), GameBase::TimeBetweenTwoAds()},
      {std::string(GameBase::MIN_LEVEL_SHOW_ADS), GameBase::MinLevelShowAds()},
      {std::string(GameBase::ON_OR_OFF_APP_OPEN_ADS), GameBase::OnOrOffAppOpenADS()},
      {std::string(GameBase::IS_SHOW_BANNER), GameBase::IsShowBanner()},
      {std::string(GameBase::IS_SHOW_BANNER_IOS), GameBase::IsShowBannerIos()},
  });
}

void AnalyticsManager::ActiveTask() {
  services::RemoteConfig& remote = services::Current().RemoteConfig();
  const std::shared_ptr<Gate> gate = gate_;
  remote.Fetch(kNoCache, [&remote, gate](services::FetchOutcome outcome) {
    FetchDataCompleted(remote, outcome, *gate);
  });
}

void AnalyticsManager::FetchDataCompleted(services::RemoteConfig& remote,
                                          services::FetchOutcome fetchTask, Gate& gate) {
  gate.WhileOpen([&remote, fetchTask](MainThreadRunner& runner) {
    // Not waited for: what is fetched now may become active only for a later read.
    if (remote.LastFetchStatus() == services::FetchStatus::Success) remote.Activate();
    engine::log::Info("Fetching data...");
    engine::log::Info(OutcomeLine(fetchTask));
    // Whatever the outcome, the active values (or the defaults) are read, in order; one that is
    // no integer keeps its setting and does not stop the others.
    std::optional<int> app_open;
    for (const Setting& setting : kWorkerSettings) {
      const bool read = Store(setting, remote.GetString(setting.key));
      if (read && setting.key == GameBase::ON_OR_OFF_APP_OPEN_ADS)
        app_open = GameBase::OnOrOffAppOpenADS();
    }
    runner.Enqueue([app_open, banner = remote.GetString(GameBase::IS_SHOW_BANNER),
                    banner_ios = remote.GetString(GameBase::IS_SHOW_BANNER_IOS)] {
      ApplyOnMainThread(app_open, banner, banner_ios);
    });
  });
}

// ---------------------------------------------------------------- events

void AnalyticsManager::LogEventOnFirstStartLevel(int levelIndex) {
  Guarded(kFirstStartLevel.label, [levelIndex] {
    if (GameBase::GetLogEventFirstStartLevel(levelIndex) != 0) return;
    // The guard goes first, so a send that fails is not tried again for this level.
    GameBase::SetLogEventFirstStartLevel(levelIndex, 1);
    SendValue(kFirstStartLevel, levelIndex);
  });
}

void AnalyticsManager::LogEventOnStartLevel(int levelIndex) {
  SendOnPhone(kStartLevel, levelIndex);
}
void AnalyticsManager::LogEventOnLevelComplete(int levelIndex) {
  SendOnPhone(kCompleteLevel, levelIndex);
}
void AnalyticsManager::LogEventOnLoseLevel(int levelIndex) { SendOnPhone(kLoseLevel, levelIndex); }
void AnalyticsManager::LogEventOnUnlockSkin(int SkinId) { SendOnPhone(kUnlockSkin, SkinId); }
void AnalyticsManager::LogEventOnWinLevel(int levelIndex) { SendOnPhone(kWinLevel, levelIndex); }
void AnalyticsManager::LogEventOnSkipLevel(int levelIndex) { SendOnPhone(kSkipLevel, levelIndex); }

void AnalyticsManager::LogEventOnRequestReward() { SendOnPhone("RequestReward", "RequestReward"); }
void AnalyticsManager::LogEventOnShowRewardSucceed() {
  SendOnPhone("ShowRewardSucceed", "ShowRewardSucceed");
}
void AnalyticsManager::LogEventOnShowInterstitialSucceed() {
  SendOnPhone("ShowInterstitialSucceed", "ShowInterstitialSucceed");
}
void AnalyticsManager::LogEventOnRequestInterstitial() {
  SendOnPhone("RequestInterstitial", "RequestInterstitial");
}
void AnalyticsManager::LogEventX5DailyReward() {
  SendOnPhone("OnClickX5DailyReward", "LogEventX5DailyReward");
}
void AnalyticsManager::LogEventClaimDailyDay() {
  SendOnPhone("ClaimDailyDay", "LogEventClaimDailyDay");
}
void AnalyticsManager::LogEventOpenDailyReward() {
  SendOnPhone("OnOpenDailyReward", "LogEventOpenDailyReward");
}
void AnalyticsManager::LogEventClaimDailyReward() {
  SendOnPhone("OnClaimDailyReward", "LogEventClaimDailyReward");
}
void AnalyticsManager::LogEventOpenSkinShop() {
  SendOnPhone("OnOpenSkinShop", "LogEventOpenSkinShop");
}
void AnalyticsManager::LogEventVideoRewardIAPShop() {
  SendOnPhone("OnClickVideoRewardIAPShop", "LogEventVideoRewardIAPShop");
}
void AnalyticsManager::LogEventCompletedGiftProcess() {
  SendOnPhone("CompletedGiftProcess", "LogEventCompletedGiftProcess");
}
void AnalyticsManager::LogEventX5Reward() { SendOnPhone("OnClickX5Reward", "LogEventX5Reward"); }
