// What the play tests of the two games in which the player lays the fruit for her share: a
// level of the game's own kind started through the minigame controller, the wait for landed
// fruits, and the check that a stopped game leaves nothing behind and moves no more.
#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "foundation/startup/mini_game_controller.h"
#include "game_test.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/game_assets.h"
#include "minigames/mini_game_type.h"

#include <functional>
#include <string>
#include <vector>

namespace playtest {

template <class G>
class BlenderGameTest : public GameTest {
 protected:
  // How long a turn may take to land its fruit.
  explicit BlenderGameTest(double longestWait) : longestWait_(longestWait) {}

  G& Game() { return *G::i; }

  // A level of the game's kind with its own pairs, left then right (none: drawn at random).
  void Start(const std::vector<std::string>& props) {
    LevelConfig& level = NewLevel([&](LevelConfig& config) {
      config.MiniGameType = G::kOwnType;
      config.RandomItem = props.empty();
      AddProps(config, props);
    });
    World().template FindObjectOfType<Tovima::GameManagers::MiniGameController>()->PlayMiniGame(
        level);
    ears_.Clear();
  }

  bool WaitForLanded(size_t count) {
    return WaitFor(longestWait_, [&] { return Game().FruitChose().size() >= count; });
  }

  // The game's moving parts, to see that nothing of a stopped game moves on.
  virtual std::vector<const engine::GameObject*> Parts() {
    return {&Game().Owner(), Game().plane.TryGet(), Game().blenderTranfrom.TryGet(),
            &Game().mainAnimationController->Owner(), &Game().OwnCamera()->Owner()};
  }
  std::vector<engine::Vec3> Poses() {
    std::vector<engine::Vec3> poses;
    for (const engine::GameObject* part : Parts()) poses.push_back(part->GetTransform().Position());
    return poses;
  }
  // Fruits of the game's levels, hidden or not: below the game or in the asset pool.
  size_t FruitsLeft() {
    return Game().Owner().template GetComponentsInChildren<Fruit>(true).size() +
           Tovima::Assets::GameAssets::i->Owner()
               .template GetComponentsInChildren<Fruit>(true)
               .size();
  }

  // Stops the game wherever it is, runs `afterStop`, and checks that for `quiet` seconds
  // nothing of it moves, sounds or comes back, while the tweens of others run on.
  void StopAndExpectStill(double quiet, const std::function<void()>& afterStop = {}) {
    bool othersRan = false;
    engine::tween::DelayedCall(1, [&othersRan] { othersRan = true; });
    ears_.Clear();

    Game().Deactivate();
    if (afterStop) afterStop();
    EXPECT_FALSE(Game().Activated());
    EXPECT_TRUE(driver_.OnTop("MainPopup"));
    // Nothing the game drives has a step pending, so nothing of it moves on.
    const engine::TweenManager& tweens = World().Tweens();
    for (const engine::GameObject* part : Parts()) {
      EXPECT_FALSE(tweens.IsTweening(static_cast<const engine::Tracked*>(part))) << part->Name();
    }
    EXPECT_FALSE(
        tweens.IsTweening(static_cast<const engine::Tracked*>(&*Game().mainAnimationController)));
    const std::vector<engine::Vec3> stopped = Poses();
    const Tovima::Minigame::MiniGameState state = G::State;
    driver_.RunSeconds(quiet);
    EXPECT_TRUE(othersRan);
    EXPECT_TRUE(ears_.Empty()) << ears_.First();
    EXPECT_EQ(Poses(), stopped);
    EXPECT_EQ(G::State, state);
    EXPECT_EQ(FruitsLeft(), 0u);
    EXPECT_FALSE(Game().mainAnimationController->Owner().ActiveInHierarchy());
    EXPECT_FALSE(Game().OwnCamera()->Enabled());
  }

 private:
  double longestWait_;
};

}  // namespace playtest
