// The coin fly: every coin of a burst lands on the target and is counted once, on real time;
// a burst cut short lands every coin it still owed at once, and leaves nothing behind.
#include "screens/coin_generation.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1 / 60.0f;
constexpr int kCoins = 5;
// Longer than any burst of the fixture takes.
constexpr float kWholeBurst = 3;

engine::GameObject& Placed(engine::GameObject& parent, const std::string& name,
                           const engine::Vec2& anchor, const engine::Vec2& position) {
  engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<engine::RectTransform>().Place(anchor, position, {100, 100});
  return object;
}

// A canvas with a source near its foot, a target in its top left corner, and a fly over it
// all whose rectangle is offset, so a coin must be placed in the fly's own space.
struct Fly {
  Fly() {
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    source = &Placed(*canvas, "Source", {0.5f, 0}, {200, 300});
    target = &Placed(*canvas, "Target", {0, 1}, {90, -100});
    engine::GameObject& object = Placed(*canvas, "Fly", {0.5f, 0.5f}, {-40, 60});
    coins = &object.AddComponent<CoinGeneration>();
    overlay = &object.CreateChild("Overlay");
    overlay->AddComponent<engine::Image>();
    overlay->SetActive(false);
    engine::GameObject& coin = Placed(object, "CoinTemplate", {0.5f, 0.5f}, {0, 0});
    coin.AddComponent<engine::Image>();
    coin.KeepAsTemplate();
    coins->overlay = *overlay;
    coins->coinPrefab = coin;
    coins->from = *source;
    coins->to = *target;
    coins->numberCoin = kCoins;
    alive = *coins;
    world.Wake(*canvas);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.Tick(kFrame);
  }
  // The coins now flying, and where each one stands on the canvas.
  std::vector<engine::Vec2> CoinPlaces() const {
    std::vector<engine::Vec2> places;
    for (const auto& child : coins->Owner().Children()) {
      if (child->Name() != "Coin") continue;
      places.push_back(child->GetComponent<engine::RectTransform>()->RestingCanvasPoint());
    }
    return places;
  }
  engine::Vec2 TargetPlace() const {
    return target->GetComponent<engine::RectTransform>()->RestingCanvasPoint();
  }
  void Burst() {
    coins->GenerateCoin(
        [this] {
          ++landed;
          // The coin that lands now stands on the target; it goes at the frame's end.
          bool on_target = false;
          for (const engine::Vec2& place : CoinPlaces())
            on_target = on_target || glm::distance(place, TargetPlace()) < 1;
          if (on_target) ++on_target_count;
        },
        [this] { ++finished; });
  }

  engine::World world;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* source = nullptr;
  engine::GameObject* target = nullptr;
  engine::GameObject* overlay = nullptr;
  CoinGeneration* coins = nullptr;
  engine::Handle<CoinGeneration> alive;
  int landed = 0;
  int on_target_count = 0;
  int finished = 0;
};

TEST(CoinGeneration, EveryCoinSpringsFromTheSourceAndLandsOnTheTargetOnRealTime) {
  for (const float time_scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(time_scale);
    Fly fly;
    fly.world.Time().SetTimeScale(time_scale);
    fly.coins->delay = 0;
    fly.Burst();
    ASSERT_EQ(fly.CoinPlaces().size(), static_cast<size_t>(kCoins)) << "no delay: all at once";
    const engine::Vec2 source =
        fly.source->GetComponent<engine::RectTransform>()->RestingCanvasPoint();
    for (const engine::Vec2& place : fly.CoinPlaces()) EXPECT_LT(glm::distance(place, source), 1);
    EXPECT_TRUE(fly.overlay->ActiveSelf());
    EXPECT_TRUE(fly.coins->IsFlying());

    fly.Run(kWholeBurst);
    EXPECT_EQ(fly.landed, kCoins);
    EXPECT_EQ(fly.on_target_count, kCoins);
    EXPECT_EQ(fly.finished, 1);
    EXPECT_FALSE(fly.overlay->ActiveSelf());
    EXPECT_FALSE(fly.coins->IsFlying());
    EXPECT_TRUE(fly.CoinPlaces().empty());
    EXPECT_EQ(fly.target->GetTransform().LocalScale(), engine::Vec3(1)) << "back from its swell";
  }
}

// However a burst ends early, every coin it owed is counted then, once; nothing is left flying.
TEST(CoinGeneration, ABurstCutShortLandsWhatItOwedAtOnce) {
  struct Case {
    const char* what;
    std::function<void(Fly&)> cut;
  };
  for (const Case& c : {
           Case{"a second burst", [](Fly& fly) { fly.coins->GenerateCoin(nullptr); }},
           Case{"the fly hidden", [](Fly& fly) { fly.coins->Owner().SetActive(false); }},
           Case{"every tween killed", [](Fly& fly) { fly.world.Tweens().KillAll(); }},
           Case{"the fly destroyed", [](Fly& fly) { fly.world.Destroy(fly.coins->Owner()); }},
       }) {
    SCOPED_TRACE(c.what);
    Fly fly;
    fly.Burst();
    fly.Run(0.2f);
    ASSERT_EQ(fly.landed, 0) << "cut before the first coin lands";
    ASSERT_FALSE(fly.CoinPlaces().empty());
    c.cut(fly);
    fly.Run(kFrame);
    EXPECT_EQ(fly.landed, kCoins);
    EXPECT_EQ(fly.finished, 1);

    fly.Run(kWholeBurst);
    EXPECT_EQ(fly.landed, kCoins) << "counted once";
    EXPECT_EQ(fly.finished, 1);
    if (fly.alive && fly.alive->Owner().ActiveSelf()) {
      // Only the second burst's own coins came and went; the overlay went with the last.
      EXPECT_FALSE(fly.overlay->ActiveSelf());
      EXPECT_TRUE(fly.CoinPlaces().empty());
    }
  }
}

TEST(CoinGeneration, ABurstThatCannotFlyLandsAtOnce) {
  Fly fly;
  fly.coins->Owner().SetActive(false);
  fly.Burst();
  EXPECT_EQ(fly.landed, kCoins);
  EXPECT_EQ(fly.finished, 1);
  EXPECT_FALSE(fly.overlay->ActiveSelf());
}

}  // namespace
