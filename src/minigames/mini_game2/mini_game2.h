// The offered trays, the game of level 2: the roles of the card game swapped. The boy is
// blindfolded and drinks; each turn the girl offers him two covered trays, one good fruit and
// one bad, and keeps glancing at the good one; the player presses left or right and he takes
// that tray's fruit. The rest of each turn and the ending are the left-or-right games' shared
// steps; a score of 0 at the end loses the level.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "minigames/left_or_right/left_or_right_game.h"

#include <functional>
#include <vector>

class MamAnimation;

namespace Tovima::Minigame {

class MiniGame2 : public engine::Behaviour<MiniGame2, LeftOrRightGame> {
 public:
  static constexpr int kTurns = 3;
  // A turn's timeline from its start.
  static constexpr float kTraysAt = 1.05f;
  static constexpr float kRightFruitAt = 1.5f;
  static constexpr float kAskAt = 4.0f;
  static constexpr float kGlancePeriod = 2.0f;
  // From a press.
  static constexpr float kCheckPressAt = 0.01f;
  static constexpr float kTakeTriggerAfter = 0.05f;
  static constexpr float kVoiceAfter = 0.8f;
  static constexpr float kTakeAfter = 0.1f;
  // After the throw.
  static constexpr float kTraysIdleAfter = 0.2f;
  static constexpr float kTraysGoneAfter = 0.8f;
  static constexpr float kNextTurnAfter = 1.0f;
  static constexpr float kCupAfter = 0.1f;
  // The choice button that takes the fruit at choseLeft.
  static constexpr int kTakesLeftTray = 1;

  static inline engine::Handle<MiniGame2> i;
  static inline MiniGameState State = MiniGameState::None;

  // --- authored
  engine::Handle<engine::GameObject> playerTranform;        // the boy's place
  engine::Handle<engine::GameObject> playerStandTransfrom;  // the girl's place
  engine::Handle<engine::GameObject> choseRight;
  engine::Handle<engine::GameObject> choseLeft;
  engine::Handle<engine::GameObject> rightPos;
  engine::Handle<engine::GameObject> leftPos;
  engine::Handle<MamAnimation> MamRight;
  engine::Handle<MamAnimation> MamLeft;
  engine::Handle<MainAnimationController> StandAnimController;  // the girl
  engine::Handle<engine::GameObject> minigame4Item;

  MiniGame2();

  // --- IMiniGame
  void Activate() override;
  void Deactivate() override;
  void Initialize() override;
  void BeforeActivate(LevelConfig& config) override;
  // Not supported; nothing calls it. Throws.
  void ChoseFinish() override;

  // A choice button: kTakesLeftTray takes the fruit at choseLeft, any other the one at
  // choseRight.
  void OnChoose(int index);
  // One glance of the girl at the good fruit.
  void RepeatLook();
  void LoadItem(int j, engine::GameObject& hand);
  engine::Routine Delay(float dura, std::function<void()> calback);
  static bool RandomBoolean();

  engine::Vec3 RightPos() const;
  engine::Vec3 LeftPos() const;
  bool PlayerChose() const { return playerChose_; }
  // The pair on offer: the left fruit first.
  const std::vector<engine::Handle<Fruit>>& FruitsOnHand() const { return _fruitOnHand; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  MainAnimationController* Partner() const override { return StandAnimController.TryGet(); }
  void AfterThrow(Fruit& other) override;
  void NextTurn() override;

 private:
  void LoadLevel();
  void ForBothTrays(const std::function<void(MamAnimation&)>& act);
  void SetTraysShown(bool shown);
  void StopGlance();
  void CarryOut(int index);
  const char* ScoreName() const;

  bool playerChose_ = false;
  bool _temp = false;
  bool isSelected = false;
  std::vector<engine::Handle<Fruit>> _fruits;
  std::vector<engine::Handle<Fruit>> _fruitOnHand;
};

}  // namespace Tovima::Minigame
