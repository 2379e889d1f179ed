// What the two blender games in which the player lays the fruit share: the blender that waits
// to the side and slides in for each throw, the throw into its jar, the end of a turn, and the
// ending that blends the landed fruits, pours the juice into a cup that slides in under the
// spout and then moves the camera to look down on the table. Neither game has a result screen:
// once its ending has run it stays until it is stopped.
#pragma once

#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "minigames/level_config.h"
#include "minigames/mini_game_base.h"

#include <functional>
#include <string>
#include <vector>

class BlenderAnim;
class CupAnimation;
class Fruit;
class MainAnimationController;

namespace Tovima::Minigame {

// A turn's two fruits: as laid on the table, or as the one taken and the one left.
struct FruitPair {
  Fruit* first = nullptr;
  Fruit* second = nullptr;
};

// How one of the two games plays the shared steps.
struct PlayerBlenderRules {
  // How far above the blender a thrown fruit rises before it drops into the jar.
  float throwRise = 1.4f;
  // Whether CheckEnd counts the turn down (else the choice already has).
  bool checkEndCountsTurn = true;
  // Whether the filled cup also steps back from the camera.
  bool cupStepsBack = false;
};

class PlayerBlenderGame : public MiniGameBase {
 public:
  static constexpr int kTurns = 3;
  // The blender waits this far to the screen's left of its place, the cup this far to the right.
  static constexpr float kBlenderAside = 3;
  static constexpr float kBlenderInSeconds = 1;
  static constexpr float kCupAside = 2;
  // The throw: it grows over kThrowSeconds and lands kLandedAfter once it is over the jar.
  static constexpr float kThrowSeconds = 1.5f;
  static constexpr float kThrowRiseSeconds = 1;
  static constexpr float kThrowDropSeconds = 0.5f;
  static constexpr float kLandedAfter = 2;
  // The ending, from the blend.
  static constexpr float kFruitsGoneAt = 1;
  static constexpr float kPourAt = 2.5f;
  static constexpr float kPourRise = 0.7f;
  static constexpr float kPourTowardsCup = -0.8f;
  static constexpr float kPourSeconds = 1;
  static constexpr float kCupInSeconds = 0.4f;
  // From the cup's arrival under the spout.
  static constexpr float kCupBackAfter = 2.5f;
  static constexpr float kCupBack = -0.3f;
  static constexpr float kCupBackSeconds = 0.2f;
  static constexpr float kCupStepBack = 0.4f;
  static constexpr float kBlenderAway = -2;
  static constexpr float kBlenderAwaySeconds = 0.5f;
  // The world height the table sinks to, out of sight.
  static constexpr float kSunkTable = -1;

  // --- authored
  engine::Handle<engine::GameObject> playerTranform;   // where the character stands
  engine::Handle<engine::GameObject> blenderTranfrom;  // its BlenderAnim is among its children
  engine::Handle<engine::GameObject> intoBlender;      // the height a fruit drops to in the jar
  engine::Handle<engine::GameObject> cupPos;           // where the cup stands to be filled
  engine::Handle<engine::GameObject> plane;            // the table top that rises each turn
  engine::Handle<MainAnimationController> mainAnimationController;
  float _planeHight = 1.3f;  // the world height the table rises to

  // --- IMiniGame
  // The end of a turn, once its fruit has landed: the next turn or the ending.
  void CheckEnd() override;

  // The steps of a turn's end and of the ending.
  void HardFuirtToBlender(Fruit& obj);
  void JuiceFruitToBlender(Fruit&) {}
  // The taken fruit into the jar: a hard one is thrown, a juice one stays where it is and the
  // turn waits.
  void ToBlender(Fruit& fruit);
  // The mean of the landed fruits' colours (divided by the three of a whole level); each
  // colour is also kept, in landing order, for the toppings.
  engine::Color GetColor();
  void Blending();
  void Pouring();

  // --- read-outs
  int Result() const { return _result; }
  int TurnsLeft() const { return _turn; }
  // The turn's pair.
  const std::vector<engine::Handle<Fruit>>& Fruits() const { return _fruits; }
  // The fruits that reached the blender, in landing order.
  const std::vector<engine::Handle<Fruit>>& FruitChose() const { return _fruitChose; }
  const std::vector<engine::Color>& Colors() const { return _colors; }
  const engine::Color& WaterColor() const { return waterColor; }
  engine::GameObject* Cup() const { return _cup.TryGet(); }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  explicit PlayerBlenderGame(PlayerBlenderRules rules)
      : MiniGameBase(MiniGameType::LeftOrRight1), rules_(rules) {}

  // What follows the pour, once the blender has gone aside.
  virtual void AfterPour() = 0;
  // Starts the next turn.
  virtual void NextTurn() { Activate(); }

  // The set-up made once: hidden, its camera taken and switched off, the blender's waiting
  // place remembered.
  void SetUpOnce(const engine::Handle<engine::Camera>& camera);
  // A fresh cup from the asset pool, turned to the drinker, waiting to the side of its place.
  void NewCup();
  // The turn's pair, left then right, counting the turn off: a good and a bad fruit drawn from
  // the pool with the good one on the right when `goodOnRight` (asked after the draw) says so,
  // or the level's own next pair. Neither, with a logged error, when the level has no more.
  FruitPair NextPair(const std::function<bool()>& goodOnRight);
  // The laid pair as the fruit on the chosen side (right when true) and the other. Neither,
  // with a logged error, when there is no pair.
  FruitPair BySide(bool right) const;
  // The character shown at its place, facing the table, none of its triggers pending.
  MainAnimationController* PlaceCharacter();
  // The game's own camera on and the main one off, or the other way round.
  void SwitchCameras(bool playing);
  // Moves the blender along z by `by`; `done` runs on its arrival.
  void MoveBlender(float by, float seconds, engine::Ease ease,
                   std::function<void()> done = nullptr);
  // The table top to a world height.
  engine::TweenHandle MovePlane(float height, float seconds);
  // Kills every pending step the game started, and those of the props and the camera it
  // drives, leaving every other tween (the popups' among them) running.
  void StopOwnSteps();
  // What both games do when they stop, after StopOwnSteps: the character off stage, every prop
  // of the level gone, the score in the log, the home screen back.
  void LeaveTable(const std::string& firstLog);

  // Kills the pending steps aimed at one object; for what only one game drives.
  void StopStepsOf(const engine::Tracked* target);

  int _result = 0;
  int _turn = kTurns;
  int _index = 0;
  engine::Color waterColor{0, 0, 0, 0};
  std::vector<engine::Color> _colors;
  std::vector<engine::Handle<Fruit>> _fruits;
  std::vector<engine::Handle<Fruit>> _fruitChose;
  // The fruits a turn left behind, removed with the game.
  std::vector<engine::Handle<Fruit>> _leftBehind;
  engine::Vec3 _blenderPos{0, 0, 0};
  engine::Handle<BlenderAnim> _blenderAnim;
  engine::Handle<CupAnimation> _cupAnimation;
  engine::Handle<engine::GameObject> _cup;

 private:
  void Landed(Fruit& fruit);
  void FillCup();

  PlayerBlenderRules rules_;
};

}  // namespace Tovima::Minigame
