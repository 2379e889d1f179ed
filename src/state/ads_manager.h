// The game's only door to advertising: a static facade over the ads layer and the attribution
// service. Screens get rewarded ads with a reward and an optional skip callback, a banner that
// follows the remote IsShowBanner setting, an interstitial step between levels (whose gate never
// opens) and a readiness check; the revenue of every ad goes to attribution. Everything runs on
// the main thread and returns at once; what becomes of an ad arrives later through the layer's
// events. Nothing is stored: each world starts with no callbacks and the mark clear.
// AdsActive, in the game scene, starts Initialize before its first frame.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <functional>

namespace services {
struct AdInfo;
}

class AdsManager {
 public:
  AdsManager() = delete;

  // Logs "RequestReward"; with an ad ready, shows it and keeps the pair of callbacks (either may
  // be empty) in place of any earlier pair. With none ready, neither is ever called.
  static void ShowRewardedAd(std::function<void()> callBack, std::function<void()> skip = nullptr);
  // Right after a shown rewarded ad, only clears the mark; otherwise calls `callBack` at once.
  static void ShowInterstitial(const std::function<void()>& callBack);
  static bool IsSufficientConditionToShowInter();
  // Only while GameBase::IsShowBanner() is 1.
  static void ShowBanner();
  static void HideBanner();
  static bool IsRewardLoaded();
  static bool IsInitialized();
  // The after-reward mark: set by a shown rewarded ad, cleared by the next ShowInterstitial.
  static bool isShowReward();

  // Subscribes the handlers below: two at once, the client's once it has initialised.
  static engine::Routine Initialize();

  static void OnRewardAdCompleted();
  static void OnRewardedAdSkipped(const services::AdInfo& adInfo);
  static void OnInterstitialAdCompleted();
  static void OnRevenuePaid(const services::AdInfo& adInfo);
};

class AdsActive : public engine::Behaviour<AdsActive> {
 public:
  void Start() override;
};
