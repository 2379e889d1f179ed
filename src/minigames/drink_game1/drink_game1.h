// The blindfolded yes-or-no drink, the game of level 3. The girl waits blindfolded behind a
// small table; a dial's needle swings to a random angle that decides whether she will say yes
// (zero or more) or no to the drink she is offered. The player, as the boy, drags one of two
// drinks up into the offer band in front of her. She takes the blindfold off, answers, then
// drinks it or pushes it away; the level always ends in the win screen, with a result of 1 for a
// good drink and 0 for a bad one.
#pragma once

#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "minigames/kit/anim_result.h"
#include "minigames/kit/touch_manager.h"
#include "minigames/level_config.h"
#include "minigames/mini_game_base.h"
#include "minigames/mini_game_type.h"

#include <vector>

class EmojiGeneration;
class Fruit;
class MainAnimationController;

namespace Tovima::Minigame {

// How the girl drinks an accepted drink: the ending, where the vomit shows from her mouth, and
// when her voice and the vomit come.
struct DrinkEnding {
  AnimResult result = AnimResult::VeryGood;
  engine::Vec3 vomitOffset{0, 0, 0};
  float delay = 0;
  float vomitDelay = 0;
};

class DrinkGame1 : public engine::Behaviour<DrinkGame1, MiniGameBase>, public KitchenLights {
 public:
  // The level's start, from BeforeActivate.
  static constexpr float kActivateAt = 1.5f;
  static constexpr float kTableSeconds = 1.0f;
  static constexpr float kNeedleSeconds = 1.0f;
  static constexpr float kNeedleReach = 45.0f;
  // From an accepted drop to the answer.
  static constexpr float kChoseFinishAfter = 1.0f;
  // From ChoseFinish.
  static constexpr float kAsideSeconds = 1.0f;
  static constexpr float kAside = 1.0f;
  static constexpr float kAnswerAt = 2.0f;
  static constexpr float kReactionAt = 4.0f;
  static constexpr float kAcceptTime = 11.0f;
  static constexpr float kRefuseTime = 8.0f;
  // From ChoseFinish, when she accepts.
  static constexpr float kAcceptVoiceAt = 5.0f;
  static constexpr float kDrinkSoundAt = 9.0f;
  static constexpr float kEmojiAt = 11.0f;
  // From ChoseFinish, when she refuses.
  static constexpr float kRefuseVoiceAt = 5.0f;
  static constexpr float kPushAt = 6.0f;
  static constexpr float kPush = 3.0f;
  static constexpr float kPushSeconds = 1.0f;
  static constexpr float kRefuseLastVoiceAt = 7.0f;

  static inline engine::Handle<DrinkGame1> i;
  // Drags count only while it is Wait; an accepted drink sets CheckTurn.
  static inline MiniGameState State = MiniGameState::None;

  // --- authored
  engine::Handle<engine::GameObject> playerTranform;  // where the girl stands
  engine::Handle<engine::GameObject> RightPos;
  engine::Handle<engine::GameObject> LeftPos;            // the drag plane passes through it
  engine::Handle<engine::GameObject> chooseTranform;     // the offer band's upper edge
  engine::Handle<engine::GameObject> chooseTranformBot;  // and its lower edge
  engine::Handle<engine::GameObject> ChosePos;           // where an offered drink is put
  engine::Handle<engine::GameObject> plane;              // the table top that sinks and rises
  engine::Handle<engine::GameObject> needle;
  engine::Handle<engine::GameObject> minigame4Item;
  engine::Handle<MainAnimationController> WomenAnimationController;
  engine::Handle<MainAnimationController> manAnimController;
  engine::Handle<engine::GameObject> handTutorial;
  engine::Handle<engine::GameObject> YesNoText;
  engine::Handle<EmojiGeneration> emoji;
  // The band the player sees while a drink is held: it covers the screen height that offers.
  engine::Handle<engine::GameObject> offerBand;
  float _planeHight = 1.9f;

  DrinkGame1() : Behaviour(MiniGameType::YesOrNo1) {}

  // --- IMiniGame
  void Activate() override;
  void Deactivate() override;
  void Initialize() override;
  void BeforeActivate(LevelConfig& config) override;
  void CheckEnd() override;
  void ChoseFinish() override;

  // The needle's rule, which the turn applies inline: a uniform angle in [-45, 45] that she
  // answers yes to when it is zero or more.
  engine::Vec3 GetRandomDir();
  static bool MakeAnswer(float dir) { return dir >= 0; }
  // The ray through a screen point of the game's own camera, from its near clip distance
  // toward its far one.
  engine::Ray GenerateMouseRay(const engine::Vec3& inputPosition) const;
  // Whether the dragged drink stands at the band's screen height, edges included.
  bool CheckDragObj() const;

  // The ending of an accepted drink.
  static DrinkEnding EndingOf(const Fruit& drink);

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // --- read-outs, for the heads-up layer and the playtests
  bool CharaterChose() const { return _charaterChose; }
  int Result() const { return _result; }
  int TurnsLeft() const { return _turn; }
  float Time() const { return time; }
  // The turn's drinks: the right spot's first.
  const std::vector<engine::Handle<Fruit>>& Fruits() const { return _fruits; }
  Fruit* Dragged() const { return _obj.TryGet(); }
  Fruit* Offered() const { return _choseObj.TryGet(); }
  const engine::Vec3& BandTop() const { return _screenPos; }
  const engine::Vec3& BandBottom() const { return _screenPosBot; }

 private:
  void LoadLevel();
  void LoadItem();
  void RaiseTable();
  void SwingNeedle();
  void Press(const engine::Vec2& pointer);
  void Hold(const engine::Vec2& pointer);
  void Release();
  void ShowBand(bool shown);
  // Lays the band over the screen height between the two measured edges.
  void FitBand(const engine::Vec2& screen);
  void SinkTable();
  // The reaction to the offered drink, from the table going down to her ending.
  void React(Fruit& drink);
  void AnswerAccept(Fruit& drink);
  void AnswerRefuse(Fruit& drink);
  engine::Vec3 ScreenOf(const engine::Vec3& world) const;

  bool _charaterChose = false;
  int _index = 0;
  int _result = 0;
  int _turn = 1;
  engine::Handle<Fruit> _obj;
  engine::Handle<Fruit> _choseObj;
  float time = 0;
  DragPlane _plane;
  engine::Vec3 _screenPos{0, 0, 0};
  engine::Vec3 _screenPosBot{0, 0, 0};
  std::vector<engine::Handle<Fruit>> _fruits;
};

}  // namespace Tovima::Minigame
