/*
 * Stands between the game's screens and the ads layer. A request goes straight to the current
 * layer; the outcome comes back as an event, whose handler logs it, runs a kept callback or passes
 * revenue to attribution. Callbacks, the after-reward mark and the subscriptions share one static
 * state, which is emptied when a world is torn down. The handlers hear nothing until Initialize
 * has subscribed them, which AdsActive starts.
 */
#include "state/ads_manager.h"

#include "engine/scene/world.h"
#include "services/services.h"
#include "state/analytics_manager.h"
#include "state/game_base.h"

#include <string>
#include <vector>

namespace {

// Sent with every revenue report; the amount itself is passed on unconverted.
constexpr const char* kRevenueCurrency = "USD";

struct Statics {
  bool isShowReward = false;
  // Only one pair is held. Each handler clears just its own slot, so after a completed ad the skip
  // callback stays until the next shown ad replaces it.
  std::function<void()> _callbackRewardCompleted;
  std::function<void()> _callbackRewardSkiped;
  // Dropped with the world, so a layer that outlives it calls nothing of the next one.
  std::vector<services::AdSubscription> subscriptions;
};

Statics& State() {
  static Statics statics;
  // The initializer runs on the first call only, so the tear-down hook is registered once however
  // many worlds follow.
  static const bool reset_with_each_world = [] {
    engine::World::OnTearDown([] { statics = {}; });
    return true;
  }();
  (void)reset_with_each_world;
  return statics;
}

// Looked up on each call and not cached, so a layer installed later is used from then on.
services::Ads& Layer() { return services::Current().Ads(); }

// A subscription lasts only while it is held; without this the handler would be dropped at once.
void Keep(services::AdSubscription subscription) {
  State().subscriptions.push_back(std::move(subscription));
}

// Calls the slot's callback, if any, and only then clears it: a callback that throws stays kept
// until the next shown rewarded ad replaces it.
void CallThenClear(std::function<void()>& slot) {
  const std::function<void()> callback = slot;
  if (callback) callback();
  slot = nullptr;
}

}  // namespace

void AdsManager::ShowRewardedAd(std::function<void()> callBack, std::function<void()> skip) {
  AnalyticsManager::LogEventOnRequestReward();
  // The request is already logged, so one made with no ad ready counts too. Returning here leaves
  // an earlier pair of callbacks and the mark as they were.
  if (!Layer().IsRewardedReady()) return;
  Layer().ShowRewarded();
  Statics& state = State();
  state._callbackRewardCompleted = std::move(callBack);
  state._callbackRewardSkiped = std::move(skip);
  state.isShowReward = true;
}

void AdsManager::ShowInterstitial(const std::function<void()>& callBack) {
  Statics& state = State();
  if (state.isShowReward) {
    state.isShowReward = false;
    // callBack is not run on this path. After one rewarded ad, the first call ends here and the
    // second runs its callback.
    return;
  }
  if (callBack) callBack();
}

bool AdsManager::IsSufficientConditionToShowInter() { return false; }

void AdsManager::ShowBanner() {
  // Any value but 1 shows nothing, yet a banner already on screen stays until HideBanner.
  if (GameBase::IsShowBanner() == 1) Layer().ShowBanner();
}

void AdsManager::HideBanner() { Layer().HideBanner(); }
bool AdsManager::IsRewardLoaded() { return Layer().IsRewardedReady(); }
bool AdsManager::IsInitialized() { return Layer().IsInitialized(); }
bool AdsManager::isShowReward() { return State().isShowReward; }

engine::Routine AdsManager::Initialize() {
  {
    // The block ends this reference before the wait, so it cannot be used on a layer that has
    // since been replaced.
    services::AdEvents& events = Layer().Events();
    Keep(events.interstitial_completed.Subscribe(&AdsManager::OnInterstitialAdCompleted));
    Keep(events.rewarded_completed.Subscribe(&AdsManager::OnRewardAdCompleted));
  }
  auto initialised = engine::WaitUntil([] { return Layer().IsInitialized(); });
  co_await initialised;
  // The layer is looked up again: it may have been replaced while this waited.
  services::AdEvents& events = Layer().Events();
  // Three kinds of ad share one revenue handler. Nothing checks for an earlier run: a second one
  // in the same world would add six more subscriptions.
  Keep(events.rewarded_revenue_paid.Subscribe(&AdsManager::OnRevenuePaid));
  Keep(events.banner_revenue_paid.Subscribe(&AdsManager::OnRevenuePaid));
  Keep(events.interstitial_revenue_paid.Subscribe(&AdsManager::OnRevenuePaid));
  Keep(events.rewarded_skipped.Subscribe(&AdsManager::OnRewardedAdSkipped));
}

void AdsManager::OnRewardAdCompleted() {
  // Logged before the callback, so a callback that throws does not lose the event.
  AnalyticsManager::LogEventOnShowRewardSucceed();
  CallThenClear(State()._callbackRewardCompleted);
}

void AdsManager::OnRewardedAdSkipped(const services::AdInfo&) {
  CallThenClear(State()._callbackRewardSkiped);
}

void AdsManager::OnInterstitialAdCompleted() {
  AnalyticsManager::LogEventOnShowInterstitialSucceed();
}

void AdsManager::OnRevenuePaid(const services::AdInfo& adInfo) {
  services::AdRevenue revenue;
  revenue.source = std::string(services::kMediationRevenueSource);
  revenue.revenue = adInfo.revenue;
  revenue.currency = kRevenueCurrency;
  revenue.network_name = adInfo.network_name;
  revenue.placement = adInfo.placement;
  revenue.ad_unit_id = adInfo.ad_unit_id;
  services::Current().Attribution().TrackAdRevenue(revenue);
}

void AdsActive::Start() { StartRoutine(AdsManager::Initialize()); }
