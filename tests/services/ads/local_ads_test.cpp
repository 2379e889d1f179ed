/*
 * Exercises the local ad layer against a small game scene: cards that pause time and take the
 * input, a banner that lets taps through, and the events they raise. The fixture subscribes before
 * the first frame runs and records what arrives in `heard`, while the game's buttons record their
 * taps in `clicked`. Tests show an ad, tap or run frames, then compare those lists with the
 * world's time scale and input state.
 */
#include "services/ads/local_ads.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_scene.h"
#include "services/ads/ad_cards.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace services {
namespace {

// Sets the world's time scale from inside a frame, as game code does.
class Slowmo : public engine::Behaviour<Slowmo> {
 public:
  // Negative means nothing is pending. Zero is therefore a valid request, and a request is applied
  // once, on the next Update.
  float next_scale = -1;
  void Update() override {
    if (next_scale < 0) return;
    GetWorld().Time().SetTimeScale(next_scale);
    next_scale = -1;
  }
};

// The stand-in over a small game: a button on the game's own canvas in the middle of the
// screen, another along the bottom edge, and every event the layer raises, with its frame.
class LocalAdsTest : public engine::UiScene {
 protected:
  // Stamped when the listener runs, so a test can compare the frame with the one its card ended
  // on, and the thread with its own.
  struct Heard {
    std::string event;
    long long frame;
    std::thread::id thread;
  };

  LocalAdsTest() {
    engine::GameObject& game = MakeCanvas("Game");
    middle = &AddButton(game, "Middle", {540, 960});
    // Centred at y 30 and 60 high, it spans 0 to 60, which puts its centre inside the banner when
    // that shows.
    bottom = &AddButton(game, "Bottom", {540, 30});
    world.Spawn("Slowmo", nullptr,
                [this](engine::GameObject& made) { slowmo = &made.AddComponent<Slowmo>(); });
    Listen(events().rewarded_completed, "completed");
    Listen(events().rewarded_skipped, "skipped");
    Listen(events().rewarded_revenue_paid, "rewarded revenue");
    Listen(events().banner_revenue_paid, "banner revenue");
    Frames(1);  // the client starts
  }

  engine::Button& AddButton(engine::GameObject& canvas, const std::string& name,
                            const engine::Vec2& center) {
    engine::Button& button =
        MakeBox(canvas, name, center, {300, 60}).AddComponent<engine::Button>();
    button.AddListener([this, name] { clicked.push_back(name); });
    return button;
  }

  // Accepts and drops whatever arguments an event carries, so one list can hold events of
  // different signatures in the order they arrive.
  template <class... Args>
  void Listen(AdEvent<Args...>& event, const std::string& name) {
    subscriptions.push_back(event.Subscribe([this, name](Args...) {
      heard.push_back({name, world.Time().FrameCount(), std::this_thread::get_id()});
    }));
  }

  AdEvents& events() { return ads->Events(); }
  std::vector<std::string> HeardNames() const {
    std::vector<std::string> names;
    for (const Heard& each : heard) names.push_back(each.event);
    return names;
  }

  // Throws when nothing matches, so a test that reaches for a card which is not there fails with
  // the path in its message instead of following a null pointer.
  engine::GameObject& Layer(const std::string& path) {
    for (const auto& root : world.PersistentScene().Roots()) {
      if (root->Name() != "AdLayer") continue;
      if (engine::GameObject* found = root->Find(path)) return *found;
    }
    throw std::runtime_error("no " + path + " in the ad layer");
  }
  engine::Vec2 CenterOf(engine::GameObject& object) {
    // Bounds are only meaningful after layout, and a card may have been raised since the last one.
    canvas.Layout();
    return engine::RectTransform::Of(object).CanvasBounds().Center();
  }
  void TapOn(engine::GameObject& object) { Tap(CenterOf(object)); }
  void TapClose(const std::string& card) { TapOn(Layer(card + "/Panel/AdClose")); }
  std::string Countdown() {
    return Layer("AdRewarded/Panel/AdCountdown").GetComponent<engine::Text>()->text;
  }

  // Declared before `subscriptions`, so it is destroyed after them unless a test resets it early.
  // After a reset, events() must not be called.
  std::shared_ptr<LocalAds> ads = std::make_shared<LocalAds>(world);
  Slowmo* slowmo = nullptr;
  engine::Button* middle = nullptr;
  engine::Button* bottom = nullptr;
  std::vector<std::string> clicked;
  std::vector<Heard> heard;
  std::vector<AdSubscription> subscriptions;
};

TEST_F(LocalAdsTest, ACardPausesTheGameAndTakesItsInputUntilItEnds) {
  world.Time().SetTimeScale(0.5f);
  ads->ShowRewarded();
  ASSERT_TRUE(ads->CardShown());
  EXPECT_FALSE(ads->IsRewardedReady());

  // Read once the card is up. The later comparisons are exact, so even one frame's worth of game
  // time would fail them.
  const double game_time = world.Time().Time();
  TapOn(middle->Owner());  // under the card's veil
  // The press is held across a frame, so the button and touch queries are asked while a pointer
  // really is down, not after its release.
  world.GetInput().Push({engine::PointerEvent::Kind::Down, 0, {270, 480}});
  Frames(1);
  EXPECT_FALSE(world.GetInput().GetMouseButton(0));
  EXPECT_EQ(world.GetInput().TouchCount(), 0);
  world.GetInput().Push({engine::PointerEvent::Kind::Up, 0, {270, 480}});
  Frames(1);
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(world.Time().Time(), game_time);
  EXPECT_EQ(Countdown(), "3");

  // The game asks for another scale meanwhile: it gets that one back, not before.
  slowmo->next_scale = 2;
  Frames(2);
  EXPECT_EQ(world.Time().Time(), game_time);
  // The division is cut to whole frames, so the two extra ones cover the lost fraction and the
  // frame on which the card closes.
  Frames(static_cast<int>(LocalAds::kRewardedSeconds / kFrame) + 2);

  EXPECT_FALSE(ads->CardShown());
  // The scale was 0.5 when the card opened. Getting 2 shows that the latest request is restored,
  // not the value saved at the start.
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 2);
  EXPECT_FALSE(world.GetInput().GameInputBlocked());
  TapOn(middle->Owner());
  EXPECT_EQ(clicked, std::vector<std::string>{"Middle"});
}

TEST_F(LocalAdsTest, EachWayACardEndsRaisesItsEventsOnALaterFrameOnTheMainThread) {
  struct Case {
    std::string name;
    bool app_open;
    bool close;  // tap AdClose at once; else wait the countdown out
    std::vector<std::string> events;
  };
  // Order matters in the expected lists: a rewarded card reports its revenue before how it ended.
  // A closed app-open card reports nothing.
  const std::vector<Case> cases = {
      {"watched", false, false, {"rewarded revenue", "completed"}},
      {"skipped", false, true, {"rewarded revenue", "skipped"}},
      {"app-open closed", true, true, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The cases share one layer, so events from the case before must be cleared or they would
    // count towards this one.
    heard.clear();
    test.app_open ? ads->OnReturnFromBackground() : ads->ShowRewarded();
    ASSERT_TRUE(ads->CardShown());
    long long ended = 0;
    if (test.close) {
      TapClose(test.app_open ? "AdAppOpen" : "AdRewarded");
      ended = world.Time().FrameCount();
    } else {
      while (ads->CardShown()) Frames(1);
      ended = world.Time().FrameCount();
    }
    EXPECT_FALSE(ads->CardShown());
    // The ending is reported on a later frame, so the list is compared only after two more have
    // run.
    Frames(2);
    EXPECT_EQ(HeardNames(), test.events);
    for (const Heard& each : heard) {
      EXPECT_EQ(each.thread, std::this_thread::get_id());
      // What tells how the card ended never arrives on the frame it ended.
      if (each.event != "rewarded revenue") {
        EXPECT_GT(each.frame, ended);
      }
    }
  }
}

TEST_F(LocalAdsTest, OffersOnlyWhatItsSwitchesAllow) {
  ads->SetRewardedReady(false);
  EXPECT_FALSE(ads->IsRewardedReady());
  // Both cards are asked for while switched off. Neither may open, raise an event or pause time,
  // even some frames later.
  ads->ShowRewarded();
  ads->SetAppOpenEnabled(false);
  ads->OnReturnFromBackground();
  Frames(5);
  EXPECT_FALSE(ads->CardShown());
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);

  ads->SetRewardedReady(true);
  EXPECT_TRUE(ads->IsRewardedReady());
}

TEST_F(LocalAdsTest, TheBannerCoversNoControlAndPaysOncePerShowing) {
  ads->ShowBanner();
  // Asking again while the banner is up is not a new showing, so only one revenue event is
  // expected below.
  ads->ShowBanner();
  Frames(2);
  EXPECT_TRUE(ads->BannerShown());
  EXPECT_FALSE(ads->CardShown());
  const engine::Vec2 under = CenterOf(bottom->Owner());
  // Asserted first because the tap proves nothing unless the button's centre really lies under the
  // banner.
  ASSERT_TRUE(engine::RectTransform::Of(Layer("AdBanner")).ContainsCanvasPoint(under));
  EXPECT_TRUE(canvas.Reaches(bottom->Owner(), under));
  TapOn(bottom->Owner());
  EXPECT_EQ(clicked, std::vector<std::string>{"Bottom"});
  EXPECT_EQ(HeardNames(), std::vector<std::string>{"banner revenue"});

  ads->HideBanner();
  EXPECT_FALSE(ads->BannerShown());
}

TEST_F(LocalAdsTest, GoingWhileACardShowsGivesTheGameBack) {
  ads->ShowRewarded();
  // Dropping the layer in mid-card must undo the pause and the input block and remove its objects,
  // with no event for the unfinished card. The listeners are still held in `subscriptions` at this
  // point.
  ads.reset();
  Frames(1);
  EXPECT_FLOAT_EQ(world.Time().TimeScale(), 1);
  EXPECT_FALSE(world.GetInput().GameInputBlocked());
  EXPECT_TRUE(world.PersistentScene().Roots().empty());
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace services
