// The game's analytics and remote settings. As a component of the game scene it starts both
// services when it starts: it hands them GameBase's built-in settings as defaults, fetches the
// remote values once a launch and writes them back into GameBase. Its static methods are the
// game's whole vocabulary of analytics events: each sends one named event, with at most one
// text parameter, and never throws into its caller (a failure becomes an "ERROR while " line).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "services/analytics/analytics.h"

#include <memory>

namespace services {
class RemoteConfig;
enum class FetchOutcome;
}  // namespace services

class AnalyticsManager : public engine::Behaviour<AnalyticsManager> {
 public:
  // The services' readiness, from their check; what it holds before says "unavailable".
  services::DependencyStatus dependencyStatus = services::DependencyStatus::Other;

  // Set when the component starts.
  static engine::Handle<AnalyticsManager> Instance();

  void Start() override;
  void OnDestroy() override;

  // Whether the host is a phone (Android or iPhone); told by the host, false until then and
  // again with each new world.
  static bool isMobile();
  static void SetIsMobile(bool phone);

  // --- events with one text parameter, named as the event: its value ends in the variant
  // letter of GameBase::UseLevelAbTesting ("A" for 0, "B" otherwise)
  // Sent at most once a level for the life of the installation, on every platform.
  static void LogEventOnFirstStartLevel(int levelIndex);
  static void LogEventOnStartLevel(int levelIndex);
  static void LogEventOnLevelComplete(int levelIndex);
  static void LogEventOnLoseLevel(int levelIndex);
  static void LogEventOnUnlockSkin(int SkinId);
  static void LogEventOnWinLevel(int levelIndex);
  static void LogEventOnSkipLevel(int levelIndex);

  // --- events without parameters; like those above, sent only on a phone
  static void LogEventOnRequestReward();
  static void LogEventOnShowRewardSucceed();
  static void LogEventOnShowInterstitialSucceed();
  static void LogEventOnRequestInterstitial();
  static void LogEventX5DailyReward();
  static void LogEventClaimDailyDay();
  static void LogEventOpenDailyReward();
  static void LogEventClaimDailyReward();
  static void LogEventOpenSkinShop();
  static void LogEventVideoRewardIAPShop();
  static void LogEventCompletedGiftProcess();
  static void LogEventX5Reward();

 private:
  // The way back to the main thread for what ends on a worker.
  class Gate;

  void OnDependenciesChecked(services::DependencyStatus status);
  // Enables collection and hands the built-in settings to the remote settings as defaults.
  static void InitializeServices();
  // Starts the launch's one fetch, always from the server.
  void ActiveTask();
  // On the worker thread that ended the fetch.
  static void FetchDataCompleted(services::RemoteConfig& remote, services::FetchOutcome fetchTask,
                                 Gate& gate);

  std::shared_ptr<Gate> gate_;
};
