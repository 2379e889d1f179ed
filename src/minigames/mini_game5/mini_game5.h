// Draw on her face, the game of level 5. The girl dozes on the sofa; she is given away by a speech
// bubble, the camera glides to her face and a hand with a marker moves in. Then the player draws
// on her face with a finger: a painting set-up paints the strokes, while this game runs the rest.
// Drawing on the face fills a wake bar, lifting the finger lets it drain; a full bar wakes her
// and loses the level. From the first stroke on the face a confirm button shows, and pressing it
// wins. The strokes stay on her face to the end of the level; the next level's face is clean.
#pragma once

#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "minigames/level_config.h"
#include "minigames/mini_game_base.h"

#include <functional>
#include <string>
#include <vector>

class MainAnimationController;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Tovima::Minigame {

class MiniGame5 : public engine::Behaviour<MiniGame5, MiniGameBase>, public KitchenLights {
 public:
  // The intro, from the set-up: the glide, then the turn to the drawing view.
  static constexpr float kGlideAt = 1;
  static constexpr float kGlideSeconds = 3;
  static constexpr float kTurnSeconds = 0.7f;
  // Random timings: the fill time is drawn from this range; the drain is a second shorter.
  static constexpr float kRandomFillMin = 2;
  static constexpr float kRandomFillMax = 3.1f;
  static constexpr float kDrainShorter = 1;
  // Above this fill she stirs while she is drawn on.
  static constexpr float kStirAbove = 0.5f;
  // The line on the wake bar runs from -kBarHalfWidth (empty) to +kBarHalfWidth (full).
  static constexpr float kBarHalfWidth = 271;
  // The endings, from the button or the full bar.
  static constexpr float kEndVoiceAfter = 1.5f;
  static constexpr float kWinScreenAfter = 4;
  static constexpr float kLoseScreenAfter = 3.5f;
  // The level whose hint is shown: where the game comes first.
  static constexpr int kTutorialLevel = 5;
  // What the ray must strike to count as drawing on her face.
  static constexpr const char* kFaceTag = "meshface";

  static inline engine::Handle<MiniGame5> i;

  // --- authored
  engine::Handle<engine::GameObject> startCameraTransform;
  engine::Handle<engine::GameObject> endCameraTransform;
  engine::Handle<engine::GameObject> cameraViewDraw;
  engine::Handle<engine::GameObject> cameraWinLoseTransform;
  engine::Handle<engine::GameObject> startWomanTransform;
  engine::Handle<engine::GameObject> startHandTransform;
  engine::Handle<engine::GameObject> endHandTransform;
  // The face that is painted on: each level gives it a fresh paintable skin and collider.
  engine::Handle<engine::GameObject> maskFaceWomen;
  engine::Handle<engine::GameObject> tutorial;
  engine::Handle<engine::GameObject> hand_for_MiniGame5;
  engine::Handle<engine::GameObject> marker;
  engine::Handle<engine::GameObject> process_Bar;
  engine::Handle<engine::GameObject> chatBoxStart;
  engine::Handle<engine::GameObject> chatBoxEnd;
  engine::Handle<engine::GameObject> emotionBarProcessLine;
  // Carries the painting set-up; strokes are painted only while it is shown.
  engine::Handle<engine::GameObject> paint;
  engine::Handle<engine::Image> bar;
  engine::Handle<engine::Button> btnConfirm;
  engine::Handle<engine::Text> textDontWake;
  engine::Handle<engine::Text> textChatBoxStart;
  engine::Handle<engine::Text> textChatBoxEnd;
  engine::Handle<MainAnimationController> womanAnimationController;
  engine::Handle<MainAnimationController> mainAnimationController;

  MiniGame5() : Behaviour(MiniGameType::Draw) {}

  // --- IMiniGame
  void Activate() override {}
  void Deactivate() override;
  void Initialize() override;
  void BeforeActivate(LevelConfig& config) override;
  void CheckEnd() override {}
  void ChoseFinish() override {}

  // The confirm button: wins, unless the level has already ended.
  void CheckWin();

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // --- what tests and tools read
  bool DoneIntro() const { return doneIntro; }
  bool IsWin() const { return isWin; }
  bool IsLose() const { return isLose; }
  float Fill() const;
  float TimeIncreaseBar() const { return timeIncreaseBar; }
  float TimeDecreaseBar() const { return timeDecreaseBar; }
  const std::vector<std::string>& StartLines() const { return listTextChatBoxStart; }
  // This level's paintable face, once the intro has shown it.
  engine::GameObject* FaceMask() const;

 private:
  void LoadLevel();
  void IntroGame();
  void MoveCameraDraw();
  void ShowDrawing();
  void OnFaceFrame(bool onFace);
  void Drain();
  void Win();
  void Lose();
  // Hides the drawing's widgets and hands the input back, at either ending.
  void EndDrawing(const char* said, const char* outcome);
  // The camera's turn to a pose's x and y angles (keeping its own z) and move to its place.
  void TurnCameraTo(const engine::GameObject& pose, std::function<void()> done = {});
  // Either ending's view: the turn to cameraWinLoseTransform.
  void MoveCameraWinLose();
  void MakeMask();
  void DropMask();
  void SwitchLights(bool playing);
  void SetFill(float fill);

  bool doneIntro = false;
  bool isWin = false;
  bool isLose = false;
  bool isHold = false;
  bool isClick = false;
  float timeIncreaseBar = 0;
  float timeDecreaseBar = 0;
  // This level's copy of the face mask: a fresh paintable skin laid on the face (so the strokes
  // of an earlier level are gone), with the collider that lets a ray find the stroke's place.
  engine::Handle<engine::Component> maskFaceWomenClone;
  engine::Handle<engine::Component> maskCollider_;
  std::vector<std::string> listTextChatBoxStart;
};

}  // namespace Tovima::Minigame
