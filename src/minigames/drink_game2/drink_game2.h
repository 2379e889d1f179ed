// The girl's drink trick, the game of level 4. She tells the boy to close his eyes and makes a
// drink behind a screen that rises out of her little table; the drink is good or bad, and she
// gives herself away (she sweats over a good one). Then she asks, and the player answers for him
// with Yes (he drinks) or No (he refuses). The screen sinks, the camera looks at the drink, both
// react, and the level ends: only drinking a bad drink loses. A level is one turn.
#pragma once

#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "minigames/level_config.h"
#include "minigames/mini_game_base.h"

#include <vector>

class EmojiGeneration;
class Fruit;
class MainAnimationController;
namespace engine {
class Text;
}
namespace Tovima::UI {
class UIAnimationItem;
}

namespace Tovima::Minigame {

class DrinkGame2 : public engine::Behaviour<DrinkGame2, MiniGameBase>, public KitchenLights {
 public:
  // The level's start, from BeforeActivate.
  static constexpr float kCloseEyesSoundAt = 1.5f;
  static constexpr float kCloseEyesGoneAt = 4;
  // The turn's timeline, from Activate.
  static constexpr float kPlaneRiseAt = 3;
  static constexpr float kDrawAt = 4;
  static constexpr float kDoneAt = 6.5f;
  static constexpr float kTellAt = 7;
  static constexpr float kAskAt = 8;
  static constexpr float kHandAwayAt = 8.3f;
  // From the answer.
  static constexpr float kOpenAfter = 1.3f;
  // The screen's moves: its world height and their length.
  static constexpr float kPlaneHidden = -1.5f;
  static constexpr float kPlaneDown = 0;
  static constexpr float kPlaneSeconds = 1;
  // The ending, from the screen being down.
  static constexpr float kEndVoiceAt = 2;
  static constexpr float kEndViewAt = 3;
  static constexpr float kLastVoiceAt = 5;
  static constexpr float kBurstAt = 5.5f;
  static constexpr float kResultAt = 10;
  // A refused drink slides this far toward screen right, twice.
  static constexpr float kSlideAway = 3;
  static constexpr float kSlideSeconds = 1;
  // The food effect shows this far above the drink.
  static constexpr float kFxAbove = 0.4f;

  static inline engine::Handle<DrinkGame2> i;
  // The gate of the answer: only an answer in Wait is carried out.
  static inline MiniGameState State = MiniGameState::None;

  // --- authored
  engine::Handle<engine::GameObject> playerTranform;        // where the boy stands
  engine::Handle<engine::GameObject> playerStandTransfrom;  // where the girl stands
  engine::Handle<engine::GameObject> ChosePos;              // where the drink is put
  engine::Handle<engine::GameObject> plane;                 // the screen that rises and sinks
  engine::Handle<engine::GameObject> BigTable;
  // Shown and hidden with BigTable: what stands with the big table and would float without it.
  std::vector<engine::Handle<engine::GameObject>> bigTableParts;
  engine::Handle<engine::GameObject> SmallTable;
  engine::Handle<engine::GameObject> minigame4Item;
  engine::Handle<engine::GameObject> chatBox;
  engine::Handle<engine::Text> contenChatBox;
  engine::Handle<MainAnimationController> WomenAnimationController;
  engine::Handle<MainAnimationController> manAnimController;
  engine::Handle<UI::UIAnimationItem> uIAnimationItem;
  // The hand that taps at the girl while she works; it rests still at its "Idle".
  engine::Handle<engine::GameObject> HandLv2;
  engine::Handle<engine::GameObject> YesNoText;
  engine::Handle<EmojiGeneration> emoji;
  engine::Handle<engine::GameObject> sweat;
  float _planeHight = 1.964f;

  // How the two are turned at the table. Both face the camera, which looks along -x in every
  // pose of the game, so that the boy's face is seen when he drinks and reacts.
  engine::Vec3 boyTurn{0, 90, 0};
  engine::Vec3 girlTurn{0, 90, 0};

  DrinkGame2() : Behaviour(MiniGameType::YesOrNo2) {}

  // --- IMiniGame
  void Activate() override;
  void Deactivate() override;
  void Initialize() override;
  void BeforeActivate(LevelConfig& config) override;
  void CheckEnd() override;
  void ChoseFinish() override;

  // The player's answer: true drinks, false refuses. Counts only while the game asks.
  void PlayerChoose(bool isChoose);
  static bool RandomBoolean();

  // The turn's drink, once she has made it.
  Fruit* Drink() const { return _choseObj.TryGet(); }
  bool DrewGood() const { return _temp; }
  bool Answer() const { return _charaterChose; }
  int Result() const { return _result; }
  int TurnsLeft() const { return _turn; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void LoadLevel();
  void LoadItem();
  void OpenPlane();
  void Ending();
  void EndDrunk(Fruit& drink, bool good);
  void EndRefused(Fruit& drink, bool good);
  void ShowChat(const char* text);
  void MovePlane(float height, float seconds);
  void SwitchLights(bool playing);
  void SwitchCameras(bool playing);
  void SetHandTapping(bool tapping);
  Fruit* MakeDrink();

  bool _temp = false;
  bool _charaterChose = false;
  bool isSelected = false;
  int _index = 0;
  int _result = 0;
  int _turn = 1;
  engine::Handle<Fruit> _choseObj;
  std::vector<engine::Handle<Fruit>> _fruits;
};

}  // namespace Tovima::Minigame
