#include "state/ads_manager.h"

#include "engine/storage/pref_store.h"
#include "engine/ui/ui_scene.h"
#include "services/ads/local_ads.h"
#include "services/services.h"
#include "state/analytics_manager.h"
#include "state/game_base.h"
#include "state/recording_services.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using test_services::RecordingAnalytics;
using test_services::RecordingAttribution;

// The facade over the real stand-in, started as the game scene starts it, on a phone so that
// its analytics events show.
class AdsManagerTest : public engine::UiScene {
 protected:
  // When a callback ran, and on which thread.
  struct Call {
    long long frame;
    std::thread::id thread;
  };

  AdsManagerTest() {
    store->MakeCurrent();
    services::Current().SetAds(ads);
    services::Current().SetAnalytics(analytics);
    services::Current().SetAttribution(attribution);
    AnalyticsManager::SetIsMobile(true);
    world.Spawn("AdsActive", nullptr,
                [](engine::GameObject& made) { made.AddComponent<AdsActive>(); });
    Frames(2);  // the client starts, and the handlers are all in place
  }
  ~AdsManagerTest() override {
    services::Current().SetAds(nullptr);
    services::Current().SetAnalytics(nullptr);
    services::Current().SetAttribution(nullptr);
  }

  std::function<void()> Recorder(std::vector<Call>& calls) {
    return [this, &calls] {
      calls.push_back({world.Time().FrameCount(), std::this_thread::get_id()});
    };
  }
  void TapAdClose() {
    engine::GameObject* close = nullptr;
    for (const auto& root : world.PersistentScene().Roots()) {
      if (root->Name() == "AdLayer") close = root->Find("AdRewarded/Panel/AdClose");
    }
    ASSERT_NE(close, nullptr);
    canvas.Layout();
    Tap(engine::RectTransform::Of(*close).CanvasBounds().Center());
  }

  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  std::shared_ptr<services::LocalAds> ads = std::make_shared<services::LocalAds>(world);
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
};

// A rewarded offer watched, skipped with AdClose, or not ready: which callback runs, once, on a
// later frame than the card ended, on the main thread; and what the next interstitial does.
TEST_F(AdsManagerTest, ARewardedOfferIsWatchedSkippedOrNotReady) {
  enum class End { Watch, Close, NotReady };
  struct Case {
    std::string name;
    End end;
    bool with_skip;
    size_t rewards;
    size_t skips;
    std::vector<std::string> sent;
    bool interstitial_runs_at_once;
  };
  const std::vector<Case> cases = {
      {"watched", End::Watch, true, 1, 0, {"RequestReward", "ShowRewardSucceed"}, false},
      {"skipped", End::Close, true, 0, 1, {"RequestReward"}, false},
      {"skipped with no skip callback", End::Close, false, 0, 0, {"RequestReward"}, false},
      {"not ready", End::NotReady, true, 0, 0, {"RequestReward"}, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    analytics->sent.clear();
    ads->SetRewardedReady(test.end != End::NotReady);
    std::vector<Call> rewards;
    std::vector<Call> skips;
    AdsManager::ShowRewardedAd(Recorder(rewards), test.with_skip ? Recorder(skips) : nullptr);
    EXPECT_EQ(ads->CardShown(), test.end != End::NotReady);

    if (test.end == End::Close) TapAdClose();
    while (ads->CardShown()) Frames(1);
    const long long ended = world.Time().FrameCount();
    Frames(3);
    EXPECT_EQ(rewards.size(), test.rewards);
    EXPECT_EQ(skips.size(), test.skips);
    for (const auto* calls : {&rewards, &skips}) {
      for (const Call& call : *calls) {
        EXPECT_GT(call.frame, ended);
        EXPECT_EQ(call.thread, std::this_thread::get_id());
      }
    }
    EXPECT_EQ(analytics->sent, test.sent);

    int resumed = 0;
    AdsManager::ShowInterstitial([&resumed] { ++resumed; });
    EXPECT_EQ(resumed, test.interstitial_runs_at_once ? 1 : 0);
    EXPECT_FALSE(AdsManager::isShowReward());
    AdsManager::ShowInterstitial([&resumed] { ++resumed; });
    EXPECT_EQ(resumed, test.interstitial_runs_at_once ? 2 : 1);
  }
}

// A skip leaves the reward callback kept; the next shown ad replaces it, so only the newer
// reward is ever paid.
TEST_F(AdsManagerTest, TheNextShownAdReplacesAKeptReward) {
  std::vector<Call> first;
  std::vector<Call> second;
  AdsManager::ShowRewardedAd(Recorder(first), nullptr);
  TapAdClose();
  Frames(2);
  AdsManager::ShowRewardedAd(Recorder(second), nullptr);
  while (ads->CardShown()) Frames(1);
  Frames(2);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second.size(), 1u);
  EXPECT_TRUE(AdsManager::IsRewardLoaded());
}

// The banner shows only while the remote setting is 1; one already on screen stays until it is
// hidden, which always reaches the layer. Its revenue goes to attribution as the layer told it.
TEST_F(AdsManagerTest, TheBannerFollowsTheRemoteSettingAndReportsItsRevenue) {
  for (const int setting : {0, 2, -1}) {
    GameBase::SetIsShowBanner(setting);
    AdsManager::ShowBanner();
    EXPECT_FALSE(ads->BannerShown()) << setting;
  }
  GameBase::SetIsShowBanner(1);
  AdsManager::ShowBanner();
  EXPECT_TRUE(ads->BannerShown());
  Frames(2);
  GameBase::SetIsShowBanner(0);
  AdsManager::ShowBanner();
  EXPECT_TRUE(ads->BannerShown());
  AdsManager::HideBanner();
  EXPECT_FALSE(ads->BannerShown());

  ASSERT_EQ(attribution->tracked.size(), 1u);
  const services::AdRevenue& revenue = attribution->tracked.front();
  EXPECT_EQ(revenue.source, services::kMediationRevenueSource);
  EXPECT_GT(revenue.revenue, 0);
  EXPECT_EQ(revenue.currency, "USD");
  EXPECT_EQ(revenue.network_name, "Local stand-in");
  EXPECT_EQ(revenue.placement, "banner");
  EXPECT_EQ(revenue.ad_unit_id, "local-banner");
  EXPECT_FALSE(AdsManager::IsSufficientConditionToShowInter());
}

// A layer outlives its world: the handlers let go of it with the world, so the next world's
// start-up subscribes them once, not twice, and nothing is kept from before.
TEST(AdsManager, EachWorldStartsCleanOverALayerThatOutlivesIt) {
  const auto store = engine::PrefStore::InMemory();
  store->MakeCurrent();
  std::shared_ptr<services::LocalAds> ads;
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    engine::World world;
    if (!ads) ads = std::make_shared<services::LocalAds>(world);
    services::Current().SetAds(ads);
    EXPECT_FALSE(AdsManager::isShowReward());
    world.Spawn("AdsActive", nullptr,
                [](engine::GameObject& made) { made.AddComponent<AdsActive>(); });
    for (int frame = 0; frame < 3; ++frame) world.Tick(1.0f / 60.0f);
    EXPECT_EQ(ads->Events().rewarded_completed.ListenerCount(), 1u);
    EXPECT_EQ(ads->Events().rewarded_skipped.ListenerCount(), 1u);
    AdsManager::ShowRewardedAd([] {}, [] {});
  }
  EXPECT_EQ(ads->Events().rewarded_completed.ListenerCount(), 0u);
  EXPECT_EQ(ads->Events().banner_revenue_paid.ListenerCount(), 0u);
  services::Current().SetAds(nullptr);
}

}  // namespace
