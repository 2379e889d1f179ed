// What the two left-or-right games share from the moment the drinker has taken one of two
// offered fruits: the score, the partner's reaction, the throw into the blender, the next turn,
// and the ending (blend, pour, drink, both reactions, the result screen). The card game and the
// tray game differ only in the rules below, which each passes in.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "minigames/kit/anim_result.h"
#include "minigames/level_config.h"
#include "minigames/mini_game_base.h"
#include "state/sound_type.h"

#include <array>
#include <vector>

class BlenderAnim;
namespace engine {
class Camera;
}
namespace Tovima::UI {
class UIAnimationItem;
}
class CupAnimation;
class EmojiBar;
class EmojiGeneration;
class Fruit;
class MainAnimationController;
class ProgressLevel;

namespace Tovima::Minigame {

// How one left-or-right game plays the shared half of a turn and the ending.
struct LeftOrRightRules {
  // The card game judges a fruit by `quality`, the tray game by `goodOrBad`.
  bool judgeByGoodOrBad = false;
  // The partner's voice on a good and on a bad take, on the partner's channel, and when.
  bool partnerIsGirl = false;
  SoundType goodTakeVoice = SoundType::AwBoy;
  SoundType badTakeVoice = SoundType::HihiBoy;
  float goodTakeVoiceDelay = 1.1f;
  float badTakeVoiceDelay = 1.3f;
  // The pause between the take and the throw.
  float blenderWait = 0;
  // The tray game straightens a fruit before it flies.
  bool straightenBeforeThrow = false;
  bool logCheckEnd = false;
  // The drinker's delay before the voice of a plain result (0 to 3); spicy and sour use 3.5 s.
  float drinkDelay = 6;
  // The partner's voice at the end, by result 0 to 3.
  std::array<SoundType, 4> endVoices = {SoundType::HahaBoy, SoundType::YeahBoy, SoundType::OhNoBoy,
                                        SoundType::CryBoy};
  // Whether a result of 0 loses the level.
  bool canLose = false;
};

class LeftOrRightGame : public MiniGameBase, public KitchenLights {
 public:
  // The ending's timeline, in seconds from the start of the blend.
  static constexpr float kHideFruitsAt = 1.0f;
  static constexpr float kPourAt = 2.5f;
  static constexpr float kBlenderRise = 0.75f;
  static constexpr float kBlenderTowardsCup = -0.25f;
  static constexpr float kPourMoveSeconds = 1.0f;
  static constexpr float kBlenderAwayAt = 6.0f;
  static constexpr float kBlenderAway = -3.0f;
  static constexpr float kBlenderAwaySeconds = 0.5f;
  // From the start of the drink.
  static constexpr float kDrinkSoundAt = 2.0f;
  static constexpr float kReactionAt = 3.0f;
  static constexpr float kResultAt = 7.0f;
  static constexpr float kVomitAfter = 4.7f;
  static constexpr float kSpicySourDrinkDelay = 3.5f;
  // A thrown fruit lands this long after it leaves the hand.
  static constexpr float kLandingSeconds = 2.0f;
  static constexpr float kThrowGrowSeconds = 1.1f;
  static constexpr float kOtherFruitGoneAfter = 1.0f;

  // --- authored
  engine::Handle<engine::GameObject> blenderTranfrom;
  engine::Handle<engine::GameObject> intoBlender;
  engine::Handle<engine::GameObject> cupPos;
  engine::Handle<MainAnimationController> mainAnimationController;  // the drinker
  engine::Handle<EmojiGeneration> emojiGeneration;
  engine::Handle<EmojiBar> emojiBar;
  engine::Handle<ProgressLevel> progress;
  engine::Ease easeX = engine::Ease::Linear;
  engine::Ease easeY = engine::Ease::OutQuad;
  float distance = 0;
  float duration = 1;

  // --- IMiniGame
  void CheckEnd() override;

  // The take of a turn: obj is the fruit the drinker took, obj2 the other one; z is the side.
  void TakeToBlender(Fruit& obj, Fruit& obj2, int z);
  void HardFuirtToBlender(Fruit& obj, int z);
  void JuiceFruitToBlender(Fruit&) {}
  engine::Color GetColor();
  void Blending();
  void Pouring();

  int Result() const { return _result; }
  int TurnsLeft() const { return _turn; }
  bool Spicy() const { return _spicy; }
  bool Sour() const { return _sour; }
  // The drinker's ending: spicy over sour over the plain score.
  AnimResult EndResult() const;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  explicit LeftOrRightGame(LeftOrRightRules rules)
      : MiniGameBase(MiniGameType::LeftOrRight1), rules_(rules) {}

  // The partner, who plays the prank.
  virtual MainAnimationController* Partner() const = 0;
  // What the game does once the blender wait after a take is over, after the throw.
  virtual void AfterThrow(Fruit& other) = 0;
  // Starts the next turn (at once, or after a pause).
  virtual void NextTurn() = 0;

  // The set-up both games make once: hidden, the drink camera taken and switched off, the
  // blender and its home found, the sliding panel on the own object taken.
  void SetUpOnce();
  // A fresh cup from the asset pool at the cup's place, turned to face the drinker.
  void NewCup();
  // The cup goes with the level it was made for, drunk or not.
  void DestroyCup();
  // Shows a character at its place, facing the table, in its first state.
  void PlaceCharacter(MainAnimationController& character, engine::GameObject& place,
                      const char* firstState);
  // Destroys the objects of the fruits still there.
  static void DestroyFruits(const std::vector<engine::Handle<Fruit>>& fruits);
  // The game's camera on and the main one off, or the other way round.
  void SwitchCameras(bool playing);
  // The level's start of the shared state.
  void ResetScore();
  // The lights of the table games on, the home's and the pranks' off; or the other way round.
  void SwitchLights(bool playing);
  // Kills every tween of the game and clears what the ending left on screen.
  void StopEverything();
  void ShowResultScreen();

  int _result = 0;
  int _turn = 3;
  bool _spicy = false;
  bool _sour = false;
  engine::Color _warterColor{0, 0, 0, 0};
  std::vector<engine::Color> _colors;
  std::vector<engine::Handle<Fruit>> _fruitChose;
  engine::Vec3 _blenderPos{0, 0, 0};
  engine::Handle<BlenderAnim> _blenderAnim;
  engine::Handle<CupAnimation> _cupAnimation;
  engine::Handle<engine::GameObject> _cup;
  engine::Handle<UI::UIAnimationItem> uIAnimationItem;

 private:
  bool IsGood(const Fruit& fruit) const;
  void Score(const Fruit& obj);
  void Drink();
  void PartnerReaction();
  float DrinkDelay() const;
  void PlayPartnerVoice(SoundType voice);

  LeftOrRightRules rules_;
};

}  // namespace Tovima::Minigame
