// The toothpaste challenge, the game of level 6. Five prizes lie in a row of slots along the
// kitchen table, good ones (good fruits, gifts) and bad ones (bad fruits, cream cakes). A power
// arrow runs up and down its bar; the player taps once, the boy squeezes a tube and a blob of
// paste flies along the table as far as the arrow said. The boy gets the prize where it lands
// and reacts to it: delight, disgust, a spicy or sour mouth, or a cream cake in the face. The
// level always ends in a win.
#pragma once

#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "minigames/level_config.h"
#include "minigames/mini_game_base.h"

#include <cstdint>
#include <vector>

class ArrowController;
class MainAnimationController;
namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

namespace Tovima::Minigame {

class MiniGame4 : public engine::Behaviour<MiniGame4, MiniGameBase>, public KitchenLights {
 public:
  // The intro, from the level's set-up.
  static constexpr float kAimViewAt = 3;
  static constexpr float kDoneIntroAt = 4;
  static constexpr float kCameraSeconds = 1;
  // The squeeze, from the tap.
  static constexpr float kTubeAt = 0.75f;
  static constexpr float kPasteFliesAt = 1.2f;
  static constexpr float kPasteFlightSeconds = 0.4f;
  static constexpr float kPasteLandsAt = 1.5f;
  // The paste's splash stands this much nearer the far end than the paste itself.
  static constexpr float kSplashAhead = 0.21f;
  // The second splash shows only for a shot this near the table's full length.
  static constexpr float kSecondSplashReach = 0.1f;
  // The reaction, from the tap.
  static constexpr float kBackViewAt = 4;
  static constexpr float kSpawnTakeAt = 5.5f;
  static constexpr float kTakeAt = 7;
  static constexpr float kTakeViewSeconds = 0.3f;
  static constexpr float kHappyVoiceAt = 11;
  static constexpr float kEndFxAt = 11.5f;
  static constexpr float kCryVoiceAt = 12;
  // From the start of the end effects.
  static constexpr float kVomitAfter = 1;
  static constexpr float kEndFxStopAfter = 1.5f;
  // From the take: the girl steps up with the cake, then pushes it into his face.
  static constexpr float kCakeStepAfter = 1;
  static constexpr float kCakeStepSeconds = 0.1f;
  static constexpr float kCakeSmashAfter = 2;
  // The cake slides over to him as he leans over it.
  static constexpr float kCakeSlideSeconds = 0.3f;
  // From the take to the win screen.
  static constexpr float kWinAfter = 6;
  // The level whose intro ends with the tutorial hand.
  static constexpr int kTutorialLevel = 6;
  // A hard fruit lies on the table at this local scale.
  static constexpr float kHardFruitScale = 2;

  enum class StateItem : int32_t {
    FruitGood = 0,
    FruitBad = 1,
    Item = 2,
    Cream = 3,
    Spicy = 4,
    Sour = 5
  };

  static inline engine::Handle<MiniGame4> i;

  // --- authored
  engine::Handle<engine::GameObject> arrow;       // carries the power bar's ArrowController
  engine::Handle<engine::GameObject> toothpaste;  // the tube; its Animation, if any, squeezes it
  engine::Handle<engine::GameObject> energy_bar;
  engine::Handle<engine::GameObject> tutorial;  // the tap hint
  engine::Handle<engine::GameObject> chatBox;
  engine::Handle<engine::GameObject> toothpasteFly;  // the paste blob; its Animation, if any
  engine::Handle<engine::GameObject> handTutorial;
  engine::Handle<engine::GameObject> womanTransform;
  engine::Handle<engine::GameObject> manTransform;
  engine::Handle<engine::GameObject> cameraTransform;      // the intro's and the reaction's view
  engine::Handle<engine::GameObject> cameraPlayTransform;  // the view while aiming
  engine::Handle<engine::GameObject> cameraCheckEndTransform;  // the view of the take
  engine::Handle<engine::GameObject> transformItemToTake;
  engine::Handle<engine::GameObject> womanTransformSmashCreamCake;
  engine::Handle<engine::GameObject> pointTableStart;  // the near end, by the tube
  engine::Handle<engine::GameObject> pointTableEnd;
  // Slot boundaries, farthest from the tube first.
  engine::Handle<engine::GameObject> pointTable1;
  engine::Handle<engine::GameObject> pointTable2;
  engine::Handle<engine::GameObject> pointTable3;
  engine::Handle<engine::GameObject> pointTable4;
  engine::Handle<engine::GameObject> startToothpasteFly;
  std::vector<engine::Handle<engine::GameObject>> listTransformItem;  // the slots, in order
  engine::Handle<MainAnimationController> womanAnimationController;
  engine::Handle<MainAnimationController> manAnimationController;
  engine::Handle<engine::ParticleSystem> fxVomit;
  engine::Handle<engine::ParticleSystem> fxSour;
  engine::Handle<engine::ParticleSystem> fxSpicy;
  engine::Handle<engine::ParticleSystem> fxSpicy1;
  engine::Handle<engine::ParticleSystem> fxToothpaste;
  engine::Handle<engine::ParticleSystem> fxToothpaste2;

  // --- run-time
  float speedArrow = 0;
  bool doneIntro = false;
  bool smashDone = false;
  bool isWWin = false;
  bool isShowWinPopup = false;
  float timeWaitWin = 0;
  float heightTable = 0;
  int32_t indexOnTable = 0;
  float disToothpastOnTable = 0;
  engine::Handle<ArrowController> arrowController;
  StateItem stateItem = StateItem::FruitGood;
  engine::Handle<engine::GameObject> itemToTake;
  std::vector<engine::Handle<engine::GameObject>> listItem;

  MiniGame4() : Behaviour(MiniGameType::ToothpasteChallenge) {}

  // --- IMiniGame
  void Activate() override {}
  void Deactivate() override;
  void Initialize() override;
  void BeforeActivate(LevelConfig& config) override;
  void CheckEnd() override {}
  void ChoseFinish() override {}

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The slot a distance from the near end lands in: 0 for the farthest stretch (at least d1),
  // 4 for the nearest (below d4).
  int32_t GetIndexItemOnTable(float distance) const;
  // A distance along the table: how far the point lies from the near end towards the far one.
  float DistanceOf(const engine::Handle<engine::GameObject>& point) const;
  engine::Camera* GetCamera() const { return _camera.TryGet(); }

 private:
  void LoadLevel();
  void LoadItems();
  void PlaceItem(engine::GameObject& copy, engine::GameObject& slot);
  void IntroGame();
  void DoneIntro();
  void Smash();
  void PlayFxToothpaste();
  void AfterSmash();
  void SpawnItemToTake();
  void WaitToBeTaken(engine::GameObject& copy);
  void TakeItemOnTable();
  void SmashCreamCake();
  void PlayFXEndGame();
  void Win();
  void MoveCamera(const engine::Handle<engine::GameObject>& pose, const engine::Vec3& euler,
                  float seconds);
  void SwitchLights(bool playing);
  engine::Vec3 PasteSpot(float distance, float ahead) const;
};

}  // namespace Tovima::Minigame
