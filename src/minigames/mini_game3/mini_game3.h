// The sneaky kiss, the prank game of level 7, in the living room. After a short intro (the girl
// on the sofa wants a kiss, someone knocks, the screen fades) the couple stands in the room
// with the father reading his newspaper. Pressing and holding anywhere makes the two kiss and
// fills a heart meter; letting go parts them and the meter drains. Now and then a warning mark
// shows above the father and his view cone swings up to the couple: kissing in his sight for a
// second in all loses, a full meter for a moment wins. Rubbing the finger while kissing fills
// the meter faster.
#pragma once

#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "minigames/level_config.h"
#include "minigames/mini_game_base.h"

class FieldOfView;
class MainAnimationController;
namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace Tovima::Minigame {

class MiniGame3 : public engine::Behaviour<MiniGame3, MiniGameBase>, public KitchenLights {
 public:
  // The intro's timeline, from the set-up.
  static constexpr float kWantKissAt = 1;
  static constexpr float kMarkAt = 2;
  static constexpr float kKnockAt = 4.5f;
  static constexpr float kOhNoAt = 6.25f;
  static constexpr float kFadeInAt = 7.75f;
  static constexpr float kFadeOutAfter = 0.7f;
  static constexpr float kIntroSeconds = kFadeInAt + kFadeOutAfter;
  static constexpr float kHintAfterIntro = 1.5f;
  static constexpr float kTurnSeconds = 0.4f;
  static constexpr float kFadeInSeconds = 0.5f;
  static constexpr float kFadeOutSeconds = 0.8f;
  // The look cycle.
  static constexpr float kAwayAngle = -20;
  static constexpr float kAwaySeconds = 0.5f;
  static constexpr float kWarningSeconds = 1.5f;
  static constexpr float kLookSeconds = 1;
  static constexpr float kMarkAbove = 1;
  // The cone sees the couple from within this z angle of its watching angle.
  static constexpr float kSeenAngle = 353;
  static constexpr float kStillSeenAfterLook = 0.5f;
  // Input.
  static constexpr float kPressGap = 0.15f;
  static constexpr float kStepBackAfter = 0.1f;
  static constexpr float kKissAfterHold = 0.03f;
  static constexpr float kHandAfterHold = 2;
  static constexpr float kHintAfterRelease = 2;
  static constexpr int kTutorialLevel = 7;
  static constexpr float kFastStroke = 0.15f;
  static constexpr float kFastRate = 2.5f;
  // Endings.
  static constexpr float kSeenToLose = 1;
  static constexpr float kFullToWin = 0.2f;
  static constexpr float kResultAfter = 3;
  static constexpr float kWinBackAfter = 0.5f;
  static constexpr float kWinBackSeconds = 0.4f;
  static constexpr float kLoseBackAfter = 0.7f;
  static constexpr float kLoseBackSeconds = 0.5f;
  static constexpr float kAngryAfter = 0.3f;
  // Moves of the kiss.
  static constexpr float kKissSeconds = 0.04f;
  static constexpr float kPartAfter = 0.05f;
  static constexpr float kPartSeconds = 0.35f;
  static constexpr float kFullMeter = 100;

  static inline engine::Handle<MiniGame3> i;

  // --- authored
  engine::Handle<engine::GameObject> manTranform, womanTranform;
  engine::Handle<engine::GameObject> manTranformKiss, womanTranformKiss;
  engine::Handle<engine::GameObject> womanTranformIntro;
  engine::Handle<engine::GameObject> cameraTranformIntro, cameraTranform;
  engine::Handle<engine::GameObject> markIntroTranform;
  engine::Handle<engine::GameObject> cameraTranformKnock;
  engine::Handle<engine::GameObject> sofa;
  engine::Handle<engine::GameObject> heart;
  engine::Handle<engine::Image> heartProcess;
  engine::Handle<engine::Text> textPer;
  engine::Handle<engine::Text> textHoldToKiss;
  engine::Handle<engine::ParticleSystem> mark;
  engine::Handle<engine::ParticleSystem> knock;
  engine::Handle<engine::ParticleSystem> hearts;  // rise between their faces while they kiss
  engine::Handle<engine::GameObject> fieldOfView;
  engine::Handle<engine::CanvasGroup> plane;
  engine::Handle<engine::GameObject> chatBox1, chatBox2, chatBox4;
  engine::Handle<engine::GameObject> handTutorial;
  engine::Handle<MainAnimationController> womanAnimationController, manAnimationController;
  engine::Handle<MainAnimationController> old_Men;

  MiniGame3() : Behaviour(MiniGameType::SneakyKiss) {}

  // --- IMiniGame
  void Activate() override {}
  void Deactivate() override;
  void Initialize() override;
  void BeforeActivate(LevelConfig& config) override;
  void CheckEnd() override {}
  void ChoseFinish() override {}

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // What a player sees, for the tools that play and check it.
  float PerHeart() const { return perHeart; }
  bool IsWin() const { return isWin; }
  bool IsLose() const { return isLose; }
  bool IsLook() const { return isLook; }
  bool DoneIntro() const { return doneIntro; }
  bool CheckLose() const { return checkLose; }
  bool StartKiss() const { return startKiss; }
  float SeenTime() const { return timeWait3; }
  float FullTime() const { return timeWait6; }
  float DadLookTime() const { return dadLookTime; }
  float DadIsLookingTime() const { return dadIsLookingTime; }
  float HeartIncrease() const { return HeartIncreaseTime; }
  float HeartDecrease() const { return HeartDecreaseTime; }
  FieldOfView* Cone() const;

 private:
  void LoadLevel();
  void ResetPlay();
  void DrawTimings();
  void InTro();
  void DoneIntroStep();
  engine::Routine IeStartLooking();
  void DadNoLook();
  void DadLooking();
  void SeenTest(float dt);
  void IncreaseHeart(float dt);
  void DecreaseHeart(float dt);
  void ShowHeart();
  void MoveToKiss();
  void MoveToScare();
  void MoveBack(float after, float seconds);
  void Win();
  void Lose();
  void TurnCone(float z, float seconds);
  void PlaceCamera(const engine::GameObject& pose);
  void SetConeShown(bool shown);
  void StopMark();
  void ShowHearts(bool shown);
  void SetCharactersShown(bool shown);
  engine::Vec3 CurrentMousePos() const;

  float perHeart = 0;
  float dadLookTime = 0;
  float dadIsLookingTime = 0;
  bool isWin = false;
  bool isLose = false;
  bool isHold = false;
  bool isLook = false;
  bool doneIntro = false;
  float HeartIncreaseTime = 0;
  float HeartDecreaseTime = 0;
  float DadLookMinTime = 0;
  float DadLookMaxTime = 0;
  float DadIsLookingMinTime = 0;
  float DadIsLookingMaxTime = 0;
  float timeWait = 0;   // how long the current hold has lasted
  float timeWait2 = 0;  // released since the last hold: the hint's timer
  float timeWait3 = 0;  // seen while kissing, added up
  float timeWait4 = 0;  // since the father looked away
  float timeWait5 = 0;  // since the release: the step back's timer
  float timeWait6 = 0;  // at a full meter, added up
  float timeWait7 = 0;  // released since the last accepted press
  bool kissFirst = false;
  bool kissDone = false;
  bool canScare = false;
  bool checkLose = false;
  bool startKiss = false;
  engine::Vec3 oldMousePos{0, 0, 0};
};

}  // namespace Tovima::Minigame
