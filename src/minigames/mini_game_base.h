// What every minigame keeps the same way: its kind, whether a level is playing, the level's
// settings and its own camera; and, for the games played in the kitchen, the kitchen's three
// light groups, of which each game shows its own.
#pragma once

#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "minigames/i_mini_game.h"
#include "minigames/level_config.h"
#include "minigames/mini_game_type.h"

#include <utility>

namespace Tovima::Minigame {

// Where an authored place stands in the world; the origin for a place the scene left out.
inline engine::Vec3 PositionOf(const engine::Handle<engine::GameObject>& object) {
  return object ? object->GetTransform().Position() : engine::Vec3(0, 0, 0);
}

class MiniGameBase : public engine::Component, public IMiniGame {
 public:
  // --- authored
  MiniGameType miniGameType;

  // --- IMiniGame
  MiniGameType GetMiniGameType() const override { return miniGameType; }
  bool Activated() const override { return activated_; }

  LevelConfig* GetLevelConfig() const { return levelConfig_.TryGet(); }
  engine::Camera* OwnCamera() const { return _camera.TryGet(); }

  // The word the log gives a three-turn score: "Very Bad" for 0 up to "Very Fun" for 3.
  static const char* ScoreName(int result);

 protected:
  explicit MiniGameBase(MiniGameType type) : miniGameType(type) {}

  // The set-up every game makes once: not playing, hidden, and its own camera taken and
  // switched off until a level starts.
  void SetUpHidden(const engine::Handle<engine::Camera>& camera);
  // Hands the screen back to the home view once the game has cleared its props: the main
  // camera and the home screen back, its own camera off, not playing and hidden.
  void ReturnHome();

  void SetActivated(bool on) { activated_ = on; }
  void SetLevelConfig(LevelConfig& config) { levelConfig_ = config; }

  bool activated_ = false;
  engine::Handle<LevelConfig> levelConfig_;
  engine::Handle<engine::Camera> _camera;
};

// The kitchen's light groups as a game holds them: the home's, the sneaky kiss's, and the one
// of the yes-or-no and left-or-right tables.
struct KitchenLights {
  engine::Handle<engine::GameObject> lightHome;
  engine::Handle<engine::GameObject> lightSneakyKiss;
  engine::Handle<engine::GameObject> lightYNAndLR;

  // Each group on or off; a group the scene did not hand over is passed over.
  void ShowLights(bool home, bool sneakyKiss, bool tables) const {
    for (const auto& [group, shown] :
         {std::pair{&lightHome, home}, {&lightSneakyKiss, sneakyKiss}, {&lightYNAndLR, tables}}) {
      if (engine::GameObject* found = group->TryGet()) found->SetActive(shown);
    }
  }
  void RemapLights(const engine::CloneMap& map) {
    for (auto* group : {&lightHome, &lightSneakyKiss, &lightYNAndLR}) map.Remap(*group);
  }
};

}  // namespace Tovima::Minigame
