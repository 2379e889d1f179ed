/*
 * Runs a level in which holding the mouse button makes a couple kiss and fills a heart meter,
 * while a father turns to look from time to time and catches them if they go on. BeforeActivate
 * leads to LoadLevel, which sets up the intro, resets the play and draws the timings; the end of
 * the intro starts the look routine. That routine and its tweens turn the cone and set isLook,
 * while Update polls the mouse, judges the cone through SeenTest and calls Win or Lose. Delayed
 * steps run as tweens, which Deactivate kills.
 */
#include "minigames/mini_game3/mini_game3.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/popups/base_popup_controller.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/mini_game3/field_of_view.h"
#include "screens/heads_up/mini_game3_popup.h"
#include "screens/lose_popup.h"
#include "screens/win_popup.h"
#include "state/game_base.h"
#include "state/sound_manager.h"

#include <algorithm>
#include <string>

namespace Tovima::Minigame {

namespace {

using Tovima::UI::Popups::BasePopupController;
using Tovima::UI::Popups::PopupController;

// The timings of a level dealt at random: whole seconds to fill (upper ends excluded) and to
// drain, and the bounds of the look cycle.
constexpr int kIncreaseMin = 11, kIncreaseMax = 14;
constexpr int kDecreaseMin = 24, kDecreaseMax = 26;
constexpr float kRandomLookMin = 6, kRandomLookMax = 9;
// The length of the look itself; DrawTimings adds the warning time on top.
constexpr float kRandomLookingMin = 2, kRandomLookingMax = 5;

constexpr const char* kKiss = "kiss";
constexpr const char* kWatching = "IsWatching";

// An empty handle is passed over, so callers need not test whether the object is there.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* found = object.TryGet()) found->SetActive(shown);
}

SoundManager& Sound() { return SoundManager::Instance(); }

}  // namespace

// Points the clone's handles at its own objects. A new handle field to an object inside the cloned
// tree needs a line here too, or the clone would go on steering the source's object.
void MiniGame3::OnCloned(const engine::CloneMap& map) {
  for (auto* handle :
       {&manTranform, &womanTranform, &manTranformKiss, &womanTranformKiss, &womanTranformIntro,
        &cameraTranformIntro, &cameraTranform, &markIntroTranform, &cameraTranformKnock, &sofa,
        &heart, &fieldOfView, &chatBox1, &chatBox2, &chatBox4, &handTutorial}) {
    map.Remap(*handle);
  }
  RemapLights(map);
  map.Remap(heartProcess);
  map.Remap(textPer);
  map.Remap(textHoldToKiss);
  map.Remap(mark);
  map.Remap(knock);
  map.Remap(hearts);
  map.Remap(plane);
  map.Remap(womanAnimationController);
  map.Remap(manAnimationController);
  map.Remap(old_Men);
}

// Null when the object is gone and also when it carries no cone component, so callers must test
// the result.
FieldOfView* MiniGame3::Cone() const {
  engine::GameObject* cone = fieldOfView.TryGet();
  return cone ? cone->GetComponent<FieldOfView>() : nullptr;
}

void MiniGame3::Initialize() {
  i = this;
  SetUpHidden(CameraManager::Instance().cameraMiniGame3);
}

void MiniGame3::BeforeActivate(LevelConfig& config) {
  // Stored before LoadLevel, because DrawTimings takes its numbers from the level's config.
  levelConfig_ = config;
  LoadLevel();
}

void MiniGame3::SetCharactersShown(bool shown) {
  for (const auto* character : {&womanAnimationController, &manAnimationController}) {
    if (MainAnimationController* found = character->TryGet()) found->Owner().SetActive(shown);
  }
}

void MiniGame3::LoadLevel() {
  activated_ = true;
  Owner().SetActive(true);
  SetCharactersShown(true);
  ShowLights(false, true, false);
  if (engine::Text* hint = textHoldToKiss.TryGet()) hint->Owner().SetActive(false);
  SetShown(handTutorial, false);
  // Places the opening scene at once and schedules the rest. The look routine, which needs the
  // timings drawn at the end of this method, starts only when the intro is over.
  InTro();
  PopupController::Instance().Show<UI::Popups::MiniGame3Popup>(
      false, BasePopupController::ShowAction::DismissCurrent);
  for (const auto* character : {&womanAnimationController, &manAnimationController}) {
    if (MainAnimationController* found = character->TryGet()) found->SetBool(kKiss, false);
  }
  ResetPlay();
  DrawTimings();
}

// Every timer and flag of a play starts over, and the cone starts turned away: nothing seen
// or filled in an earlier level counts in this one.
void MiniGame3::ResetPlay() {
  // doneIntro is not among these flags: InTro clears it.
  isHold = isWin = isLose = kissFirst = startKiss = kissDone = false;
  isLook = canScare = checkLose = false;
  perHeart = 0;
  timeWait = timeWait2 = timeWait3 = timeWait4 = timeWait5 = timeWait6 = timeWait7 = 0;
  oldMousePos = engine::Vec3(0);
  if (engine::GameObject* cone = fieldOfView.TryGet()) {
    engine::Vec3 turn = cone->GetTransform().EulerAngles();
    turn.z = kAwayAngle;
    cone->GetTransform().SetEulerAngles(turn);
    if (FieldOfView* view = cone->GetComponent<FieldOfView>()) {
      // Casting rays normally writes this. It is copied here so that SeenTest cannot read an angle
      // left from an earlier level before the cone is next drawn.
      view->yRotationAngle = cone->GetTransform().EulerAngles().z;
    }
  }
  ShowHeart();
}

// Draws one set of timings for the level. The look routine reuses the same two waits on each
// round, so the father's rhythm varies between levels but not within one.
void MiniGame3::DrawTimings() {
  engine::Random& rng = GetWorld().Rng();
  const LevelConfig* config = GetLevelConfig();
  // A missing config is treated like a random one.
  if (!config || config->RandomItem) {
    HeartIncreaseTime = static_cast<float>(rng.Range(kIncreaseMin, kIncreaseMax));
    HeartDecreaseTime = static_cast<float>(rng.Range(kDecreaseMin, kDecreaseMax));
    DadLookMinTime = kRandomLookMin;
    DadLookMaxTime = kRandomLookMax;
    DadIsLookingMinTime = kRandomLookingMin;
    DadIsLookingMaxTime = kRandomLookingMax;
  } else {
    HeartIncreaseTime = config->HeartIncreaseTime;
    HeartDecreaseTime = config->HeartDecreaseTime;
    DadLookMinTime = config->DadLookMinTime;
    DadLookMaxTime = config->DadLookMaxTime;
    DadIsLookingMinTime = config->DadIsLookingMinTime;
    DadIsLookingMaxTime = config->DadIsLookingMaxTime;
  }
  dadLookTime = rng.Range(DadLookMinTime, DadLookMaxTime);
  // The routine's wait also covers the warning, during which the cone has not turned yet. A draw
  // of 3 therefore gives 3 seconds of looking after kWarningSeconds of warning.
  dadIsLookingTime = rng.Range(DadIsLookingMinTime, DadIsLookingMaxTime) + kWarningSeconds;
}

void MiniGame3::PlaceCamera(const engine::GameObject& pose) {
  if (engine::Camera* camera = _camera.TryGet()) {
    camera->GetTransform().SetPosition(pose.GetTransform().Position());
    camera->GetTransform().SetRotation(pose.GetTransform().Rotation());
  }
}

void MiniGame3::StopMark() {
  if (engine::ParticleSystem* warning = mark.TryGet()) warning->Stop();
}

void MiniGame3::SetConeShown(bool shown) { SetShown(fieldOfView, shown); }

// Sets the opening scene immediately, then plays a timeline whose times all count from this call.
// The callbacks look their objects up again when they fire, since these may have changed by then.
void MiniGame3::InTro() {
  if (engine::Camera* camera = _camera.TryGet()) camera->SetEnabled(true);
  doneIntro = false;
  if (engine::ParticleSystem* warning = mark.TryGet()) warning->Owner().SetActive(true);
  if (MainAnimationController* dad = old_Men.TryGet()) dad->Owner().SetActive(false);
  SetShown(sofa, true);
  SetShown(heart, false);
  SetConeShown(false);
  MainAnimationController* girl = womanAnimationController.TryGet();
  if (girl && womanTranformIntro) {
    girl->GetTransform().SetPosition(womanTranformIntro->GetTransform().Position());
    girl->GetTransform().SetRotation(womanTranformIntro->GetTransform().Rotation());
  }
  if (MainAnimationController* boy = manAnimationController.TryGet()) {
    // The boy has no intro pose to copy; he goes to the world origin.
    boy->GetTransform().SetPosition(engine::Vec3(0));
  }
  if (cameraTranformIntro) PlaceCamera(*cameraTranformIntro);
  if (girl) girl->Play("Minigame3_Sence_Kiss", 0);

  // Takes only the y angle from the heading, so the camera pans sideways and keeps its tilt. The
  // steps below hold it by value, because they run after this method has returned.
  const auto turnCameraTo = [this](const engine::Handle<engine::GameObject>& heading) {
    engine::Camera* camera = _camera.TryGet();
    if (!camera || !heading) return;
    engine::Vec3 turn = camera->GetTransform().EulerAngles();
    turn.y = heading->GetTransform().EulerAngles().y;
    engine::tween::Rotate(camera->Owner(), turn, kTurnSeconds).SetTarget(Owner());
  };
  engine::tween::Sequence()
      .At(kWantKissAt,
          [this] {
            SetShown(chatBox1, true);
            Sound().PlaySfxGirl(SoundType::WantKiss);
          })
      .At(kMarkAt,
          [this] {
            if (engine::ParticleSystem* warning = mark.TryGet()) {
              if (markIntroTranform) {
                warning->GetTransform().SetPosition(markIntroTranform->GetTransform().Position());
              }
              warning->Play();
            }
            if (MainAnimationController* her = womanAnimationController.TryGet()) {
              her->SetTrigger("Mark");
            }
            Sound().PlaySfx(SoundType::DoorKnocks);
          })
      .At(kKnockAt,
          [this, turnCameraTo] {
            SetShown(chatBox1, false);
            Sound().PlaySfx(SoundType::DoorKnocks);
            turnCameraTo(cameraTranformKnock);
            StopMark();
            if (engine::ParticleSystem* door = knock.TryGet()) door->Play();
          })
      .At(kOhNoAt,
          [this, turnCameraTo] {
            StopMark();
            if (engine::ParticleSystem* door = knock.TryGet()) door->Stop();
            SetShown(chatBox2, true);
            Sound().PlaySfxGirl(SoundType::OhNoGirl2);
            turnCameraTo(cameraTranformIntro);
          })
      .At(kFadeInAt,
          [this] {
            SetShown(chatBox2, false);
            engine::CanvasGroup* fade = plane.TryGet();
            if (!fade) return;
            engine::tween::To<float>([fade] { return fade->alpha; },
                                     [fade](float alpha) { fade->alpha = alpha; }, 1,
                                     kFadeInSeconds)
                .SetTarget(Owner());
          })
      .At(kIntroSeconds,
          [this] {
            // The fade-out starts in the same callback as DoneIntroStep, so the camera and the
            // characters jump at the turn of the fade.
            if (engine::CanvasGroup* fade = plane.TryGet()) {
              engine::tween::To<float>([fade] { return fade->alpha; },
                                       [fade](float alpha) { fade->alpha = alpha; }, 0,
                                       kFadeOutSeconds)
                  .SetTarget(Owner());
            }
            DoneIntroStep();
          })
      .At(kIntroSeconds + kHintAfterIntro,
          [this] {
            if (engine::Text* hint = textHoldToKiss.TryGet()) hint->Owner().SetActive(true);
          })
      .SetTarget(Owner());
}

// Changes from the intro to play. doneIntro is what lets Update accept presses, and the routine
// started at the end begins the father's look cycle.
void MiniGame3::DoneIntroStep() {
  doneIntro = true;
  if (MainAnimationController* dad = old_Men.TryGet()) dad->Owner().SetActive(true);
  SetShown(chatBox4, false);
  SetShown(sofa, false);
  SetShown(heart, true);
  if (cameraTranform) PlaceCamera(*cameraTranform);
  const std::pair<MainAnimationController*, engine::GameObject*> places[] = {
      {womanAnimationController.TryGet(), womanTranform.TryGet()},
      {manAnimationController.TryGet(), manTranform.TryGet()}};
  for (const auto& [who, place] : places) {
    // A character without a place to go stays where the intro left it.
    if (!who || !place) continue;
    who->GetTransform().SetPosition(place->GetTransform().Position());
    who->GetTransform().SetRotation(place->GetTransform().Rotation());
    who->Play("MINIGAME3_IDLE_START", 0);
  }
  StartRoutine(IeStartLooking());
}

// Turns only about z and keeps the other two angles. The turn takes time, and the cone reads its
// angle back as it casts, so SeenTest sees the angles in between and not just the target.
void MiniGame3::TurnCone(float z, float seconds) {
  engine::GameObject* cone = fieldOfView.TryGet();
  if (!cone) return;
  engine::Vec3 turn = cone->GetTransform().EulerAngles();
  turn.z = z;
  engine::tween::Rotate(*cone, turn, seconds).SetTarget(Owner());
}

// Alternates between looking away and looking until the level ends, always starting with a spell
// of looking away.
engine::Routine MiniGame3::IeStartLooking() {
  while (true) {
    // Tested once a round, so the routine can outlast the end of the game by up to both waits;
    // Update hides the cone and the mark in the meantime.
    if (isWin || isLose) {
      StopMark();
      SetConeShown(false);
      co_return;
    }
    DadNoLook();
    co_await engine::WaitSeconds(dadLookTime);
    DadLooking();
    co_await engine::WaitSeconds(dadIsLookingTime);
  }
}

// The cone stays visible while it turns away. Clearing isLook starts the count in SeenTest that
// hides it later.
void MiniGame3::DadNoLook() {
  isLook = false;
  TurnCone(kAwayAngle, kAwaySeconds);
  if (MainAnimationController* dad = old_Men.TryGet()) dad->SetBool(kWatching, false);
}

// Shows the warning mark now and starts the look kWarningSeconds later, which gives the player
// time to let go.
void MiniGame3::DadLooking() {
  if (engine::ParticleSystem* warning = mark.TryGet()) {
    if (engine::GameObject* cone = fieldOfView.TryGet()) {
      warning->GetTransform().SetPosition(cone->GetTransform().Position() +
                                          engine::Vec3(0, kMarkAbove, 0));
    }
    warning->Play();
  }
  engine::tween::Sequence()
      .At(kWarningSeconds,
          [this] {
            if (MainAnimationController* dad = old_Men.TryGet()) dad->SetBool(kWatching, true);
            SetConeShown(true);
            TurnCone(0, kLookSeconds);
            // Set in the same step that shows the cone: while isLook is false, SeenTest hides the
            // cone again once its count has run out.
            isLook = true;
            // Counts the time since a look ended. It has been growing since the last one, and
            // without this reset the next look would lose its lingering moment at once.
            timeWait4 = 0;
          })
      .SetTarget(Owner());
}

// Works in viewport units instead of pixels, so kFastStroke means the same stroke at any
// resolution. Without a camera it gives the zero vector.
engine::Vec3 MiniGame3::CurrentMousePos() const {
  const engine::Vec2 mouse = GetWorld().GetInput().MousePosition();
  const engine::Camera* camera = _camera.TryGet();
  if (!camera) return engine::Vec3(0);
  engine::Vec3 at = camera->ScreenToViewportPoint(engine::Vec3(mouse, 0));
  at.z = 0;
  return at;
}

// Keeps checkLose up to date. During a look it is set once the cone has turned past kSeenAngle,
// and a later, lower reading does not undo it. After the look it holds for kStillSeenAfterLook, so
// letting go late can still count.
void MiniGame3::SeenTest(float dt) {
  if (isLook) {
    if (FieldOfView* view = Cone(); view && view->yRotationAngle > kSeenAngle) checkLose = true;
    return;
  }
  timeWait4 += dt;
  if (timeWait4 >= kStillSeenAfterLook) {
    checkLose = false;
    SetConeShown(false);
  }
}

// Runs one frame of play in a fixed order: what the father sees, the press and release, the
// couple's moves, the meter, and then the win before the loss.
void MiniGame3::Update() {
  const float dt = GetWorld().Time().DeltaTime();
  const engine::Input& input = GetWorld().GetInput();
  SeenTest(dt);
  // Taken once, before this frame can decide the game, so the tidying for a finished game starts
  // on the following frame.
  const bool ended = isWin || isLose;
  if (ended) {
    SetConeShown(false);
    if (engine::Text* hint = textHoldToKiss.TryGet()) hint->Owner().SetActive(false);
    StopMark();
    if (engine::ParticleSystem* warning = mark.TryGet()) warning->Owner().SetActive(false);
  }
  // timeWait7 grows only while the button is not held, so a new press counts only after kPressGap
  // of rest. This stops quick tapping from restarting the kiss.
  if (input.GetMouseButtonDown(0) && doneIntro && !ended && timeWait7 >= kPressGap) {
    // The first stroke is measured from the point of the press.
    oldMousePos = CurrentMousePos();
    timeWait7 = 0;
    isHold = canScare = true;
  }
  // Letting go clears startKiss at once, and from then on being seen no longer counts.
  if (input.GetMouseButtonUp(0) && doneIntro && !ended) startKiss = isHold = false;
  // Each press allows one step back, made after kStepBackAfter of released time. Pressing again
  // pauses this count instead of clearing it.
  if (canScare && !isHold) {
    timeWait5 += dt;
    if (timeWait5 >= kStepBackAfter) {
      MoveToScare();
      timeWait5 = 0;
      canScare = false;
    }
  }
  if (!isHold || ended) {
    timeWait = 0;
    timeWait7 += dt;
    // Brings the hint back only after a kiss has been started; the intro shows it the first time.
    if (kissFirst) {
      timeWait2 += dt;
      if (timeWait2 >= kHintAfterRelease && !ended) {
        if (engine::Text* hint = textHoldToKiss.TryGet()) hint->Owner().SetActive(true);
      }
      SetShown(handTutorial, false);
    }
  } else {
    if (engine::Text* hint = textHoldToKiss.TryGet()) hint->Owner().SetActive(false);
    timeWait += dt;
    // Set from the first held frame, so the couple can be caught while still moving together.
    startKiss = true;
    if (timeWait >= kKissAfterHold) MoveToKiss();
    if (timeWait >= kHandAfterHold && GameBase::CurrentLevel() == kTutorialLevel) {
      SetShown(handTutorial, true);
    }
    timeWait2 = 0;
  }
  // Hearts need both a finished approach and a held button, so they stop on release, before the
  // couple has parted.
  ShowHearts(kissDone && isHold && !ended);
  // From here on the meter and the verdict are frozen once the game is over.
  if (ended) return;
  if (isHold) {
    IncreaseHeart(dt);
  } else {
    DecreaseHeart(dt);
  }
  if (perHeart >= kFullMeter) {
    // Time at full adds up; a dip below full pauses the count without clearing it.
    timeWait6 += dt;
    if (timeWait6 >= kFullToWin) {
      isWin = true;
      Win();
      timeWait6 = 0;
    }
  }
  // A win in this frame rules out a loss in the same frame.
  if (isWin) return;
  if (checkLose && startKiss) {
    // Seen time adds up over the whole level. Letting go pauses it but does not clear it, so two
    // short catches can lose together.
    timeWait3 += dt;
    if (timeWait3 >= kSeenToLose) {
      SetConeShown(false);
      isLose = true;
      Lose();
      timeWait3 = 0;
    }
  }
}

// Fills the meter in HeartIncreaseTime seconds of steady holding: at 12, each second adds a
// twelfth. A frame with a fast stroke counts kFastRate times as much.
void MiniGame3::IncreaseHeart(float dt) {
  const engine::Vec3 now = CurrentMousePos();
  float rate = 1;
  if (glm::distance(now, oldMousePos) > kFastStroke) {
    for (const auto* character : {&womanAnimationController, &manAnimationController}) {
      if (MainAnimationController* found = character->TryGet()) found->SetTrigger("KissFast");
    }
    // Moves on only when a stroke has counted, so a slow drag builds up distance until it passes
    // kFastStroke.
    oldMousePos = now;
    rate = kFastRate;
  }
  // Clamped before the addition, so the value may rest one step above full. The full test in
  // Update uses >= and is met either way.
  if (perHeart >= kFullMeter) perHeart = kFullMeter;
  perHeart += rate * dt / HeartIncreaseTime * kFullMeter;
  ShowHeart();
}

void MiniGame3::DecreaseHeart(float dt) {
  if (perHeart <= 0) perHeart = 0;
  // The last step may go slightly below zero; the next call brings it back to zero.
  if (perHeart > 0) perHeart -= dt / HeartDecreaseTime * kFullMeter;
  ShowHeart();
}

void MiniGame3::ShowHeart() {
  if (engine::Image* fill = heartProcess.TryGet()) {
    // perHeart can overshoot either end by one step, so the bar is clamped.
    fill->fill_amount = std::clamp(perHeart / kFullMeter, 0.0f, 1.0f);
  }
  if (engine::Text* percent = textPer.TryGet()) {
    // The cast drops the fraction: 57.9 shows as 57%, and a small overshoot such as -0.3 shows as
    // 0%.
    percent->text = std::to_string(static_cast<int>(perHeart)) + "%";
  }
}

void MiniGame3::ShowHearts(bool shown) {
  engine::ParticleSystem* effect = hearts.TryGet();
  // Acts only on a change, so an effect already playing is not started again on each frame.
  if (!effect || effect->IsPlaying() == shown) return;
  if (shown) {
    effect->Play();
  } else {
    effect->Stop();
  }
}

void MiniGame3::MoveToKiss() {
  const std::pair<MainAnimationController*, engine::GameObject*> moves[] = {
      {manAnimationController.TryGet(), manTranformKiss.TryGet()},
      {womanAnimationController.TryGet(), womanTranformKiss.TryGet()}};
  for (const auto& [who, to] : moves) {
    if (!who || !to) continue;
    // Held as a handle and looked up again on arrival, since the character may be gone by the time
    // the move ends.
    engine::Handle<MainAnimationController> mover = *who;
    engine::tween::Move(who->Owner(), to->GetTransform().Position(), kKissSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, mover] {
          if (MainAnimationController* arrived = mover.TryGet()) arrived->SetBool(kKiss, true);
          // The first of the two to arrive sets this; it lets the hearts show and MoveToScare part
          // the couple.
          kissDone = true;
        })
        .SetTarget(Owner());
  }
  kissFirst = true;
}

// Waits, then sends both characters to their starting places. Only positions are restored, and a
// character's place is looked up when the wait is over.
void MiniGame3::MoveBack(float after, float seconds) {
  engine::tween::Sequence()
      .At(after,
          [this, seconds] {
            const std::pair<MainAnimationController*, engine::GameObject*> moves[] = {
                {manAnimationController.TryGet(), manTranform.TryGet()},
                {womanAnimationController.TryGet(), womanTranform.TryGet()}};
            for (const auto& [who, to] : moves) {
              if (!who || !to) continue;
              engine::tween::Move(who->Owner(), to->GetTransform().Position(), seconds)
                  .SetTarget(Owner());
            }
          })
      .SetTarget(Owner());
}

void MiniGame3::MoveToScare() {
  // The couple is parted only from a finished kiss.
  if (!kissDone) return;
  for (const auto* character : {&womanAnimationController, &manAnimationController}) {
    if (MainAnimationController* found = character->TryGet()) found->SetBool(kKiss, false);
  }
  MoveBack(kPartAfter, kPartSeconds);
  // Uses the same delay as MoveBack, so the kiss stops counting as done at the moment they start
  // to part.
  engine::tween::DelayedCall(kPartAfter, [this] { kissDone = false; }).SetTarget(Owner());
}

void MiniGame3::Win() {
  for (const auto* character : {&womanAnimationController, &manAnimationController}) {
    if (MainAnimationController* found = character->TryGet()) found->SetTrigger("Win");
  }
  MoveBack(kWinBackAfter, kWinBackSeconds);
  for (const auto* bubble : {&chatBox1, &chatBox2, &chatBox4}) SetShown(*bubble, false);
  Sound().PlaySfx(SoundType::Celebrate);
  if (MainAnimationController* dad = old_Men.TryGet()) dad->SetTrigger("Player_Win");
  SetConeShown(false);
  // The popup waits so that the celebration can be seen first. The callback captures nothing of
  // this object.
  engine::tween::DelayedCall(kResultAfter, [] {
    PopupController::Instance().Show<UI::Popups::WinPopup>(
        false, BasePopupController::ShowAction::DismissCurrent, 0);
    Sound().PlaySfx(SoundType::Win);
    Sound().PlayVibrate();
  }).SetTarget(Owner());
}

void MiniGame3::Lose() {
  for (const auto* character : {&womanAnimationController, &manAnimationController}) {
    if (MainAnimationController* found = character->TryGet()) found->SetTrigger("Lose");
  }
  MoveBack(kLoseBackAfter, kLoseBackSeconds);
  for (const auto* bubble : {&chatBox1, &chatBox2, &chatBox4}) SetShown(*bubble, false);
  if (MainAnimationController* dad = old_Men.TryGet()) dad->SetTrigger("Player_Lose");
  // Must come after the loop above, which hides this bubble along with the others.
  SetShown(chatBox4, true);
  SetConeShown(false);
  engine::tween::Sequence()
      .At(kAngryAfter, [] { Sound().PlaySfx(SoundType::AngryDad); })
      .At(kResultAfter,
          [] {
            PopupController::Instance().Show<UI::Popups::LosePopup>(
                false, BasePopupController::ShowAction::DismissCurrent, 0);
            Sound().PlaySfx(SoundType::Lose);
            Sound().PlayVibrate();
          })
      .SetTarget(Owner());
}

void MiniGame3::Deactivate() {
  // Comes first, so that no pending step can show a bubble, fade the screen or open a result popup
  // after the level has closed. It covers the tweens of the whole world, not just this game's.
  GetWorld().Tweens().KillAll();
  ShowLights(true, false, false);
  // A fade killed halfway would leave the plane partly covering the screen.
  if (engine::CanvasGroup* fade = plane.TryGet()) fade->alpha = 0;
  for (const auto* bubble : {&chatBox1, &chatBox2, &chatBox4}) SetShown(*bubble, false);
  Sound().StopSound();
  if (engine::Camera* main = CameraManager::Instance().cameraMain.TryGet()) main->SetEnabled(true);
  if (engine::Camera* camera = _camera.TryGet()) camera->SetEnabled(false);
  activated_ = false;
  Owner().SetActive(false);
  if (MainAnimationController* dad = old_Men.TryGet()) dad->Owner().SetActive(false);
  SetCharactersShown(false);
}

}  // namespace Tovima::Minigame
