/*
 * Runs one drawing level from its set-up to its clearing away. BeforeActivate stores the settings
 * and starts LoadLevel, which resets the flags, lays a fresh mask on the face and starts a chain
 * of timed moves. That chain ends in ShowDrawing, which sets doneIntro; until then Update does
 * nothing. From there each frame fills, holds or drains the bar image, whose own fill amount is
 * the wake level. A full bar leads to Lose and CheckWin leads to Win; both pass through
 * EndDrawing, and their flags stop Update for good. Deactivate stops the pending steps, removes
 * the mask and shows the main camera again.
 */
#include "minigames/mini_game5/mini_game5.h"

#include "engine/input/input.h"
#include "engine/paint/paintable.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/popups/base_popup_controller.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/canvas_place.h"
#include "minigames/kit/charactor_anim.h"
#include "screens/heads_up/mini_game5_popup.h"
#include "screens/lose_popup.h"
#include "screens/win_popup.h"
#include "state/game_base.h"
#include "state/sound_manager.h"

#include <algorithm>

namespace Tovima::Minigame {

namespace {

using Tovima::UI::Popups::BasePopupController;
using Tovima::UI::Popups::PopupController;

// What she may say as the prank is announced, one drawn a level.
const std::vector<std::string> kStartLines{"Prank Time!", "She did it to me last time",
                                           "Let's play a joke on her!"};
constexpr const char* kWinLine = "I really want to go back to sleep.";
constexpr const char* kLoseLine = "What are you doing?";

// An empty handle is passed over, so callers need not check the props the scene left out.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* found = object.TryGet()) found->SetActive(shown);
}

SoundManager& Sound() { return SoundManager::Instance(); }

engine::Input& GameInput() { return engine::World::Current().GetInput(); }

}  // namespace

// Covers the authored handles and the three inherited light groups, so a new authored handle has
// to be added here too. The camera, the level's settings and the two mask handles are not listed:
// Initialize, BeforeActivate and MakeMask set them.
void MiniGame5::OnCloned(const engine::CloneMap& map) {
  for (auto* handle :
       {&startCameraTransform, &endCameraTransform, &cameraViewDraw, &cameraWinLoseTransform,
        &startWomanTransform, &startHandTransform, &endHandTransform, &maskFaceWomen, &lightHome,
        &lightSneakyKiss, &lightYNAndLR, &tutorial, &hand_for_MiniGame5, &marker, &process_Bar,
        &chatBoxStart, &chatBoxEnd, &emotionBarProcessLine, &paint}) {
    map.Remap(*handle);
  }
  map.Remap(bar);
  map.Remap(btnConfirm);
  map.Remap(textDontWake);
  map.Remap(textChatBoxStart);
  map.Remap(textChatBoxEnd);
  map.Remap(womanAnimationController);
  map.Remap(mainAnimationController);
}

void MiniGame5::Initialize() {
  i = this;
  activated_ = false;
  Owner().SetActive(false);
  _camera = CameraManager::Instance().cameraMiniGame4;
  if (engine::Camera* camera = _camera.TryGet()) camera->SetEnabled(false);
}

// The whole level starts here, since Activate is empty. The settings must be stored first, because
// LoadLevel reads its timings from them.
void MiniGame5::BeforeActivate(LevelConfig& config) {
  levelConfig_ = config;
  LoadLevel();
}

// Without a bar this stays 0, so the level can't be lost.
float MiniGame5::Fill() const { return bar ? bar->fill_amount : 0; }

void MiniGame5::SetFill(float fill) {
  // A frame's step can overshoot either end. The clamp stops a drain at 0 and makes a full bar
  // exactly 1, the value OnFaceFrame tests for.
  if (engine::Image* image = bar.TryGet()) image->fill_amount = std::clamp(fill, 0.0f, 1.0f);
}

// The mask is a component added to the face, so this gives the face object itself. It is set from
// MakeMask on, while the intro still runs, and null again after DropMask.
engine::GameObject* MiniGame5::FaceMask() const {
  return maskFaceWomenClone ? &maskFaceWomenClone->Owner() : nullptr;
}

void MiniGame5::SwitchLights(bool playing) {
  SetShown(lightHome, !playing);
  SetShown(lightSneakyKiss, playing);
  SetShown(lightYNAndLR, false);
}

void MiniGame5::LoadLevel() {
  activated_ = true;
  Owner().SetActive(true);
  if (engine::Camera* camera = _camera.TryGet()) camera->SetEnabled(true);
  // One finger draws and one ray is cast a frame, so further touches are shut out until EndDrawing
  // or Deactivate lets them in again.
  GameInput().SetMultiTouchEnabled(false);
  if (MainAnimationController* other = mainAnimationController.TryGet()) {
    other->Owner().GetTransform().SetPosition(engine::Vec3(0, 0, 0));
  }
  MainAnimationController* girl = womanAnimationController.TryGet();
  if (girl) girl->Owner().SetActive(true);

  isClick = doneIntro = isWin = isLose = isHold = false;
  LevelConfig* config = levelConfig_.TryGet();
  // A draw of 2.6 gives 2.6 seconds to fill and 1.6 to drain. The lowest draw, 2, still leaves a
  // drain of 1 second, so the division in Drain never meets a zero here.
  if (!config || config->RandomItem) {
    timeIncreaseBar = GetWorld().Rng().Range(kRandomFillMin, kRandomFillMax);
    timeDecreaseBar = timeIncreaseBar - kDrainShorter;
  } else {
    // Taken as authored. Both are divisors later, so they need to be above zero.
    timeIncreaseBar = config->timeIncreaseBar;
    timeDecreaseBar = config->timeDecreaseBar;
  }

  SetShown(tutorial, false);
  SwitchLights(true);
  for (const auto* hidden :
       {&hand_for_MiniGame5, &marker, &process_Bar, &chatBoxStart, &chatBoxEnd}) {
    SetShown(*hidden, false);
  }
  if (btnConfirm) btnConfirm->Owner().SetActive(false);
  // Each line once: a level that starts again draws from the same three.
  listTextChatBoxStart = kStartLines;
  if (girl) {
    // An ending leaves EndDraw and Win or Lose set as triggers. They are cleared before the lying
    // pose starts, so that none carries her out of it.
    girl->ResetAllTriggers();
    girl->SetBool("Draw", false);
    girl->Play("Minigame5_Lie", 0);
  }
  MakeMask();
  PopupController::Instance().Show<UI::Popups::MiniGame5Popup>(
      false, BasePopupController::ShowAction::DismissCurrent);
  IntroGame();
}

void MiniGame5::MakeMask() {
  // A level may start again without Deactivate in between; dropping first keeps the face from
  // carrying two skins and two colliders.
  DropMask();
  engine::GameObject* face = maskFaceWomen.TryGet();
  if (!face) return;
  // Hidden until the intro ends: no ray finds it and the face shows its own texture.
  auto& collider = face->AddComponent<engine::MeshCollider>();
  collider.SetEnabled(false);
  auto& paintable = face->AddComponent<engine::Paintable>();
  paintable.SetEnabled(false);
  maskCollider_ = collider;
  maskFaceWomenClone = paintable;
}

// Only the two added components go. The face object stays for the next MakeMask.
void MiniGame5::DropMask() {
  for (auto* part : {&maskFaceWomenClone, &maskCollider_}) {
    if (engine::Component* found = part->TryGet()) {
      // Off at once, so the face shows its own texture and rays pass it this frame.
      found->SetEnabled(false);
      GetWorld().Destroy(*found);
    }
    // Cleared even when the part was already gone, so FaceMask gives null from here on.
    part->Reset();
  }
}

// Puts the camera, the girl and the hand back at their starting poses, as an earlier level leaves
// the camera at its ending view and the hand at the end of its path. A pose the scene left out
// leaves its object where it stands.
void MiniGame5::IntroGame() {
  engine::Camera* camera = _camera.TryGet();
  const auto place = [](engine::GameObject& what, const engine::Handle<engine::GameObject>& pose) {
    if (!pose) return;
    what.GetTransform().SetPosition(pose->GetTransform().Position());
    what.GetTransform().SetRotation(pose->GetTransform().Rotation());
  };
  if (camera) place(camera->Owner(), startCameraTransform);
  if (MainAnimationController* girl = womanAnimationController.TryGet()) {
    place(girl->Owner(), startWomanTransform);
  }
  if (engine::GameObject* hand = hand_for_MiniGame5.TryGet()) place(*hand, startHandTransform);
  // Shown already, though no stroke can land yet: both mask parts stay disabled until ShowDrawing.
  SetShown(paint, true);
  SetShown(hand_for_MiniGame5, true);
  if (textDontWake) textDontWake->Owner().SetActive(false);
  if (!listTextChatBoxStart.empty() && textChatBoxStart) {
    const int count = static_cast<int>(listTextChatBoxStart.size());
    // The drawn number is used directly as an index, so the upper bound has to be exclusive: three
    // lines give 0, 1 or 2.
    textChatBoxStart->text =
        listTextChatBoxStart[static_cast<size_t>(GetWorld().Rng().Range(0, count))];
  }
  SetShown(chatBoxStart, true);
  Sound().PlaySfx(SoundType::PrankTime);
  // The intro takes 4.7 seconds: the glide starts at 1, ends at 4, and the turn to the drawing
  // view takes 0.7 more.
  engine::tween::DelayedCall(kGlideAt, [this] { MoveCameraDraw(); }).SetTarget(Owner());
}

// Two moves run side by side. Only the camera's leads on to ShowDrawing, so the level becomes
// playable only if the camera, endCameraTransform and cameraViewDraw are all there. The hand's
// move just hides the hand and the bubble when it arrives.
void MiniGame5::MoveCameraDraw() {
  if (engine::Camera* camera = _camera.TryGet(); camera && endCameraTransform) {
    engine::tween::Move(camera->Owner(), endCameraTransform->GetTransform().Position(),
                        kGlideSeconds)
        .OnComplete([this] {
          if (cameraViewDraw) TurnCameraTo(*cameraViewDraw, [this] { ShowDrawing(); });
        })
        .SetTarget(Owner());
  }
  if (engine::GameObject* hand = hand_for_MiniGame5.TryGet(); hand && endHandTransform) {
    engine::tween::Move(*hand, endHandTransform->GetTransform().Position(), kGlideSeconds)
        .OnComplete([this] {
          SetShown(hand_for_MiniGame5, false);
          SetShown(chatBoxStart, false);
        })
        .SetTarget(Owner());
  }
}

// Without a camera this returns at once and done is never called.
void MiniGame5::TurnCameraTo(const engine::GameObject& pose, std::function<void()> done) {
  engine::Camera* camera = _camera.TryGet();
  if (!camera) return;
  engine::GameObject& object = camera->Owner();
  const engine::Vec3 own = object.GetTransform().EulerAngles();
  const engine::Vec3 wanted = pose.GetTransform().EulerAngles();
  auto turn = engine::tween::Rotate(object, {wanted.x, wanted.y, own.z}, kTurnSeconds);
  turn.SetTarget(Owner());
  // An empty function must not be attached, since calling one throws. The move below lasts as long
  // as the turn, so the turn alone can carry the callback.
  if (done) turn.OnComplete(std::move(done));
  engine::tween::Move(object, pose.GetTransform().Position(), kTurnSeconds).SetTarget(Owner());
}

void MiniGame5::ShowDrawing() {
  if (textDontWake) textDontWake->Owner().SetActive(true);
  for (auto* part : {&maskFaceWomenClone, &maskCollider_}) {
    if (engine::Component* found = part->TryGet()) found->SetEnabled(true);
  }
  SetShown(process_Bar, true);
  // The image keeps its fill between levels. After a lost level it is still 1, which would end
  // this one on the first held frame.
  SetFill(0);
  if (GameBase::CurrentLevel() == kTutorialLevel) SetShown(tutorial, true);
  doneIntro = true;
}

void MiniGame5::Update() {
  if (!doneIntro || isWin || isLose) return;
  const engine::Input& input = GameInput();
  // The press is read before the release, so a tap that begins and ends within one frame counts as
  // a click but not as a hold, and that frame drains.
  if (input.GetMouseButtonDown(0)) {
    isClick = isHold = true;
    SetShown(paint, true);
  }
  const bool released = input.GetMouseButtonUp(0);
  if (released) isHold = false;
  if (isHold) {
    bool onFace = false;
    if (engine::Camera* camera = _camera.TryGet()) {
      const auto hit = engine::PhysicsWorld::Of(GetWorld())
                           .Raycast(camera->ScreenPointToRay(input.MousePosition()));
      // The object the ray reports must itself carry the tag. Anything else that is hit, or no
      // camera, counts as off the face.
      onFace = hit && hit->Object().CompareTag(kFaceTag);
    }
    OnFaceFrame(onFace);
  } else {
    Drain();
  }
  if (engine::GameObject* line = emotionBarProcessLine.TryGet()) {
    // Maps the fill from 0..1 to -271..271: empty gives -271, half gives 0 and 0.75 gives 135.5.
    CanvasPlace::Set(*line, {Fill() * 2 * kBarHalfWidth - kBarHalfWidth, 0});
  }
}

// Runs on each frame the finger is down. Off the face only the marker hides: the bar neither fills
// nor drains until the finger lifts.
void MiniGame5::OnFaceFrame(bool onFace) {
  if (onFace) {
    if (btnConfirm) btnConfirm->Owner().SetActive(true);
    SetShown(marker, true);
    SetShown(tutorial, false);
    // Only Drain clears this again while the level is played, so she keeps stirring when a held
    // finger slips off her face.
    if (Fill() > kStirAbove) {
      if (MainAnimationController* girl = womanAnimationController.TryGet()) {
        girl->SetBool("Draw", true);
      }
    }
    // timeIncreaseBar is the seconds from empty to full: at 2.5, a frame of 0.02 seconds adds
    // 0.008, so 125 such frames fill the bar.
    SetFill(Fill() + GetWorld().Time().DeltaTime() / timeIncreaseBar);
  } else {
    SetShown(marker, false);
  }
  if (Fill() >= 1) {
    Lose();
    SetShown(paint, false);
  }
}

// Runs on each frame without a finger down, even before the first touch, when the bar is already
// empty.
void MiniGame5::Drain() {
  SetShown(paint, false);
  SetShown(marker, false);
  // The hint may return only until the first press, and a press anywhere sets isClick, not just
  // one on the face.
  if (GameBase::CurrentLevel() == kTutorialLevel && !isClick) SetShown(tutorial, true);
  if (MainAnimationController* girl = womanAnimationController.TryGet()) {
    girl->SetBool("Draw", false);
  }
  // The speed is constant, not the duration: with timeDecreaseBar at 1.5, a bar at 0.6 is empty
  // after 0.9 seconds.
  if (Fill() > 0) SetFill(Fill() - GetWorld().Time().DeltaTime() / timeDecreaseBar);
}

void MiniGame5::CheckWin() {
  if (isWin || isLose) return;
  // Lose gives its own buzz at once; Win leaves that one to this call.
  Sound().PlayVibrate();
  Win();
}

// The caller sets isWin or isLose first. The outcome is the name of an animation trigger, "Win" or
// "Lose", and is sent after "EndDraw".
void MiniGame5::EndDrawing(const char* said, const char* outcome) {
  GameInput().SetMultiTouchEnabled(true);
  // Nothing draws on her face any more: rays pass it, and it need not follow her as she wakes.
  if (engine::Component* collider = maskCollider_.TryGet()) collider->SetEnabled(false);
  SetShown(tutorial, false);
  SetShown(marker, false);
  SetShown(process_Bar, false);
  if (btnConfirm) btnConfirm->Owner().SetActive(false);
  if (textDontWake) textDontWake->Owner().SetActive(false);
  if (textChatBoxEnd) textChatBoxEnd->text = said;
  SetShown(chatBoxEnd, true);
  if (MainAnimationController* girl = womanAnimationController.TryGet()) {
    girl->SetTrigger("EndDraw");
    girl->SetTrigger(outcome);
  }
  MoveCameraWinLose();
}

void MiniGame5::MoveCameraWinLose() {
  // Nothing waits for this turn: Win and Lose time their voice and screen separately.
  if (cameraWinLoseTransform) TurnCameraTo(*cameraWinLoseTransform);
}

void MiniGame5::Win() {
  isWin = true;
  EndDrawing(kWinLine, "Win");
  // Both times count from the confirm press: the voice at 1.5 seconds, the screen at 4. If the
  // level is left before that, Deactivate kills the sequence and the screen does not appear.
  engine::tween::Sequence()
      .At(kEndVoiceAfter, [] { Sound().PlaySfx(SoundType::Sleepy); })
      .At(kWinScreenAfter,
          [] {
            PopupController::Instance().Show<UI::Popups::WinPopup>(
                false, BasePopupController::ShowAction::DismissCurrent, 0);
            Sound().PlaySfx(SoundType::Win);
            Sound().PlayVibrate();
          })
      .SetTarget(Owner());
}

void MiniGame5::Lose() {
  // Set before anything else, so a confirm press from now on is ignored by CheckWin.
  isLose = true;
  Sound().PlayVibrate();
  EndDrawing(kLoseLine, "Lose");
  engine::tween::Sequence()
      .At(kEndVoiceAfter, [] { Sound().PlaySfx(SoundType::GirlAngryDraw); })
      .At(kLoseScreenAfter,
          [] {
            PopupController::Instance().Show<UI::Popups::LosePopup>(
                false, BasePopupController::ShowAction::DismissCurrent);
            Sound().PlaySfx(SoundType::Lose);
            Sound().PlayVibrate();
          })
      .SetTarget(Owner());
}

void MiniGame5::Deactivate() {
  // Stops every tween of the world, not just this game's. It comes first, so no late callback can
  // show again what is hidden below.
  GetWorld().Tweens().KillAll();
  Sound().StopSound();
  // EndDrawing has done this already if the level ended; it matters when the level is left
  // halfway.
  GameInput().SetMultiTouchEnabled(true);
  SwitchLights(false);
  for (const auto* hidden : {&process_Bar, &chatBoxEnd, &paint, &marker, &chatBoxStart,
                             &hand_for_MiniGame5, &tutorial}) {
    SetShown(*hidden, false);
  }
  if (btnConfirm) btnConfirm->Owner().SetActive(false);
  DropMask();
  Sound().StopSound();
  if (engine::Camera* main = CameraManager::Instance().cameraMain.TryGet()) main->SetEnabled(true);
  if (engine::Camera* camera = _camera.TryGet()) camera->SetEnabled(false);
  // Update stays idle until the next ShowDrawing. isWin and isLose keep their values, so the
  // outcome can be read until LoadLevel clears them.
  doneIntro = isHold = false;
  activated_ = false;
  Owner().SetActive(false);
  if (MainAnimationController* girl = womanAnimationController.TryGet()) {
    girl->SetBool("Draw", false);
    girl->Owner().SetActive(false);
  }
}

}  // namespace Tovima::Minigame
