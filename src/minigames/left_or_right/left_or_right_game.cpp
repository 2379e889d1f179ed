/*
 * Runs a round of three fruit choices and the drink made from them. TakeToBlender scores a fruit
 * and, after a wait, throws it if it is hard; its landing leads to CheckEnd, which starts the next
 * turn or, after the third, the chain Blending, Pouring, Drink, reaction and result screen. Each
 * stage starts the next from a tween callback, so killing the tweens stops the round. The turn
 * count, the good-fruit count and the spicy and sour flags carry the choices through to the end.
 */
#include "minigames/left_or_right/left_or_right_game.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "foundation/popups/base_popup_controller.h"
#include "minigames/kit/blender_anim.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/cup_animation.h"
#include "minigames/kit/emoji_bar.h"
#include "minigames/kit/emoji_generation.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/game_assets.h"
#include "minigames/kit/progress_level.h"
#include "minigames/kit/ui_animation_item.h"
#include "minigames/level_config.h"
#include "screens/lose_popup.h"
#include "screens/win_popup.h"
#include "state/sound_manager.h"

#include <algorithm>

namespace Tovima::Minigame {

namespace {

using Tovima::UI::Popups::BasePopupController;
using Tovima::UI::Popups::PopupController;

// The couple faces the table the same way in every table game; the cup turns to the drinker.
const engine::Vec3 kFacingTheTable{0, 90, 0};
const engine::Vec3 kCupTurn{0, 100, 0};

constexpr int kGoodStep = 1;
constexpr int kBadStep = -1;
constexpr int kSpicySourStep = -2;
// The thrown fruit's size by the turn it is thrown in (turns left 3, 2, 1).
float ThrowScale(int turnsLeft) { return turnsLeft == 1 ? 0.9f : 0.8f; }

bool SpicyOrSour(const Fruit& fruit) {
  return fruit.TypeFxFood() == TypeFxFood::Spicy || fruit.TypeFxFood() == TypeFxFood::Sour;
}

}  // namespace

void LeftOrRightGame::OnCloned(const engine::CloneMap& map) {
  for (auto* handle : {&blenderTranfrom, &intoBlender, &cupPos}) {
    map.Remap(*handle);
  }
  RemapLights(map);
  map.Remap(mainAnimationController);
  map.Remap(emojiGeneration);
  map.Remap(emojiBar);
  map.Remap(progress);
  map.Remap(_blenderAnim);
  map.Remap(_cupAnimation);
}

bool LeftOrRightGame::IsGood(const Fruit& fruit) const {
  // The rules pick which of the fruit's two ratings decides; scoring goes through here so that a
  // game uses one of them throughout.
  return rules_.judgeByGoodOrBad ? fruit.GoodOrBad() == GoodOrBad::Good : fruit.Quality();
}

void LeftOrRightGame::SetUpOnce() {
  SetUpHidden(CameraManager::Instance().cameraPlayerDrink);
  uIAnimationItem = Owner().GetComponent<UI::UIAnimationItem>();
  _blenderAnim = Owner().GetComponentInChildren<BlenderAnim>(true);
  _cupAnimation = Owner().GetComponentInChildren<CupAnimation>(true);
  // Noted at set-up, before a round moves the blender: Pouring carries it to the cup and then
  // away.
  if (blenderTranfrom) _blenderPos = blenderTranfrom->GetTransform().Position();
}

void LeftOrRightGame::NewCup() {
  if (_cup) GetWorld().Destroy(*_cup);
  engine::GameObject& cup = GetWorld().Instantiate(*Assets::GameAssets::i->GetCup(), &Owner());
  _cup = cup;
  // The animation found at set-up belonged to another cup, so the handle must follow the new one,
  // or Pouring would send the juice to the wrong place.
  _cupAnimation = cup.GetComponent<CupAnimation>();
  engine::tween::Rotate(cup, kCupTurn, 0);
  if (cupPos) cup.GetTransform().SetPosition(cupPos->GetTransform().Position());
}

void LeftOrRightGame::DestroyCup() {
  if (_cup) GetWorld().Destroy(*_cup);
  _cup.Reset();
}

void LeftOrRightGame::PlaceCharacter(MainAnimationController& character, engine::GameObject& place,
                                     const char* firstState) {
  character.Owner().SetActive(true);
  // Triggers left over from an earlier round could otherwise pull the character out of its first
  // state.
  character.ResetAllTriggers();
  character.Owner().GetTransform().SetPosition(place.GetTransform().Position());
  engine::tween::Rotate(character.Owner(), kFacingTheTable, 0);
  character.Play(firstState, 0);
  // Posed at once: hidden mid-reach, the hand would otherwise still hold that pose at the next
  // physics step and take the new cup the moment it is made.
  if (engine::Animator* animator = character.animator.TryGet()) animator->Advance(0);
}

void LeftOrRightGame::DestroyFruits(const std::vector<engine::Handle<Fruit>>& fruits) {
  for (const engine::Handle<Fruit>& fruit : fruits) {
    if (fruit) engine::World::Current().Destroy(fruit->Owner());
  }
}

void LeftOrRightGame::SwitchCameras(bool playing) {
  CameraManager& cameras = CameraManager::Instance();
  if (engine::Camera* main = cameras.cameraMain.TryGet()) main->SetEnabled(!playing);
  if (engine::Camera* camera = _camera.TryGet()) camera->SetEnabled(playing);
}

void LeftOrRightGame::ResetScore() {
  _spicy = false;
  _sour = false;
  // Counts the turns left, 3 down to 1; the dots, the throw size and the end of the round all
  // derive from it.
  _turn = 3;
  _result = 0;
  _fruitChose.clear();
}

void LeftOrRightGame::SwitchLights(bool playing) { ShowLights(!playing, false, playing); }

void LeftOrRightGame::PlayPartnerVoice(SoundType voice) {
  SoundManager& sound = SoundManager::Instance();
  rules_.partnerIsGirl ? sound.PlaySfxGirl(voice) : sound.PlaySfxBoy(voice);
}

void LeftOrRightGame::TakeToBlender(Fruit& obj, Fruit& obj2, int z) {
  if (obj.TypeFxFood() == TypeFxFood::Sour) {
    _sour = true;
  } else if (obj.TypeFxFood() == TypeFxFood::Spicy) {
    _spicy = true;
  }
  // The flags above must be set before scoring, since Score reads them to decide whether the emoji
  // bar may rise.
  Score(obj);

  // Handles rather than references go into the delayed call, because either fruit may be destroyed
  // during the wait.
  engine::Handle<Fruit> taken = obj;
  engine::Handle<Fruit> other = obj2;
  engine::tween::DelayedCall(rules_.blenderWait, [this, taken, other, z] {
    Fruit* fruit = taken.TryGet();
    if (!fruit) return;
    if (fruit->Type() == Fruit::TypeFruit::Hard) {
      HardFuirtToBlender(*fruit, z);
    } else {
      JuiceFruitToBlender(*fruit);  // a juice fruit stays where it is and the turn waits
    }
    if (Fruit* left = other.TryGet()) AfterThrow(*left);
  }).SetTarget(Owner());
}

// Counts good fruits and sets off the partner's answer, which runs against the drinker's luck: sad
// at a good fruit, happy at a bad one.
void LeftOrRightGame::Score(const Fruit& obj) {
  EmojiBar* bar = emojiBar.TryGet();
  MainAnimationController* partner = Partner();
  if (IsGood(obj)) {
    ++_result;
    // Once a spicy or sour fruit has been taken, good fruits no longer lift the bar for the rest
    // of the round, though they still add to the count.
    if (bar && !_sour && !_spicy) {
      bar->ChangeEmoji(kGoodStep);
      bar->CheckMinMaxState();
    }
    if (partner) partner->SetTrigger("SadWhenChoice");
    engine::tween::DelayedCall(rules_.goodTakeVoiceDelay, [this] {
      PlayPartnerVoice(rules_.goodTakeVoice);
    }).SetTarget(Owner());
    return;
  }
  const bool hurts = SpicyOrSour(obj);
  // This wipes only what was counted so far: good, spicy, good ends at 1, while good, good, spicy
  // ends at 0. A plain bad fruit leaves the count alone and lowers the bar by one step instead of
  // two.
  if (hurts) _result = 0;
  if (bar) {
    bar->ChangeEmoji(hurts ? kSpicySourStep : kBadStep);
    bar->CheckMinMaxState();
  }
  if (partner) partner->SetTrigger("Happy");
  engine::tween::DelayedCall(rules_.badTakeVoiceDelay, [this] {
    PlayPartnerVoice(rules_.badTakeVoice);
  }).SetTarget(Owner());
}

void LeftOrRightGame::HardFuirtToBlender(Fruit& obj, int) {
  obj.Owner().SetParent(&Owner(), true);
  if (rules_.straightenBeforeThrow) obj.GetTransform().SetRotation(engine::Quat(1, 0, 0, 0));
  engine::tween::Scale(obj.Owner(), ThrowScale(_turn), kThrowGrowSeconds);
  // From here physics acts on the fruit: gravity pulls it, and its box collides instead of only
  // reporting overlaps.
  if (auto* body = obj.Owner().GetComponent<engine::RigidBody>()) body->use_gravity = true;
  if (auto* box = obj.Owner().GetComponent<engine::BoxCollider>()) box->is_trigger = false;
  const engine::Vec3 mouth =
      intoBlender ? intoBlender->GetTransform().Position() : engine::Vec3(0, 0, 0);
  obj.HardFruitToBlender(_turn, mouth, easeX, easeY, distance, duration);

  engine::Handle<Fruit> landed = obj;
  // The landing is a fixed time after the throw, not a detected contact. A fruit destroyed in
  // flight is neither listed nor ends the turn.
  engine::tween::DelayedCall(kLandingSeconds, [this, landed] {
    Fruit* fruit = landed.TryGet();
    if (!fruit) return;
    // Listed before CheckEnd runs, because on the last turn CheckEnd goes straight on to mix the
    // colours of this list.
    _fruitChose.push_back(landed);
    if (blenderTranfrom) fruit->Owner().SetParent(blenderTranfrom.TryGet(), true);
    CheckEnd();
  }).SetTarget(Owner());
}

void LeftOrRightGame::CheckEnd() {
  if (rules_.logCheckEnd) engine::log::Info(" Check End");
  // Must come before the decrement: with 3, 2 and 1 turns left this finishes dots 0, 1 and 2.
  if (ProgressLevel* dots = progress.TryGet()) dots->FinishTurn(3 - _turn);
  --_turn;
  if (_turn > 0) {
    NextTurn();
    return;
  }
  // GetColor also fills _colors, so it has to run before Blending, which hands both on to the
  // blender.
  _warterColor = GetColor();
  Blending();
}

// Not a plain getter: besides returning the mix, it appends each fruit's colour to _colors, so a
// second call would list them twice. Opaque red, green and blue fruits give a third of each
// channel and an alpha of 1.
engine::Color LeftOrRightGame::GetColor() {
  engine::Color sum{0, 0, 0, 0};
  for (const engine::Handle<Fruit>& fruit : _fruitChose) {
    if (!fruit) continue;
    const engine::Color& color = fruit->Color();
    _colors.push_back(color);
    sum = {sum.r + color.r, sum.g + color.g, sum.b + color.b, sum.a + color.a};
  }
  // The plain average of the three taken fruits, alpha included.
  constexpr float kTaken = 3;
  return {sum.r / kTaken, sum.g / kTaken, sum.b / kTaken, sum.a / kTaken};
}

void LeftOrRightGame::Blending() {
  if (MainAnimationController* drinker = mainAnimationController.TryGet()) {
    drinker->SetTrigger("Blindfold_to_Idle");
  }
  if (BlenderAnim* blender = _blenderAnim.TryGet()) blender->Blending(_warterColor, _colors);
  // Both times are measured from the start of the blending, and Pouring relies on this when it
  // works out its own delay.
  engine::tween::Sequence()
      .At(kHideFruitsAt,
          [this] {
            SoundManager::Instance().PlaySfx(SoundType::Blending);
            for (const engine::Handle<Fruit>& fruit : _fruitChose) {
              // The fruits are only hidden here, so the handles in the list stay usable.
              if (fruit) fruit->Owner().SetActive(false);
            }
          })
      .At(kPourAt,
          [this] {
            if (EmojiBar* bar = emojiBar.TryGet()) bar->Owner().SetActive(false);
            Pouring();
          })
      .SetTarget(Owner());
}

void LeftOrRightGame::Pouring() {
  if (BlenderAnim* blender = _blenderAnim.TryGet()) blender->Pouring();
  engine::GameObject* blender = blenderTranfrom.TryGet();
  // Drink is started by the end of the blender's second move, so the round goes on only with a
  // blender.
  if (!blender) return;
  const engine::Vec3 start = blender->GetTransform().Position();
  engine::tween::Move(*blender, start + engine::Vec3(0, kBlenderRise, kBlenderTowardsCup),
                      kPourMoveSeconds)
      .OnComplete([this, blender] {
        if (CupAnimation* cup = _cupAnimation.TryGet()) cup->TakeJuice(_warterColor, _colors);
        SoundManager::Instance().PlaySfx(SoundType::Pouring);
        // kBlenderAwayAt is on the clock that started with the blending. By now the wait for the
        // pour and the move to the cup have passed, so both are taken off to get the delay that
        // remains.
        const float awayAfter = kBlenderAwayAt - kPourAt - kPourMoveSeconds;
        // Read again because the blender now stands at the cup; adding to the old start would undo
        // the first move.
        const engine::Vec3 here = blender->GetTransform().Position();
        engine::tween::Move(*blender, here + engine::Vec3(0, 0, kBlenderAway), kBlenderAwaySeconds)
            .SetDelay(awayAfter)
            .OnComplete([this] { Drink(); })
            .SetTarget(Owner());
      })
      .SetTarget(Owner());
}

AnimResult LeftOrRightGame::EndResult() const {
  // Spicy wins when both flags are set, and either flag hides the count of good fruits.
  if (_spicy) return AnimResult::Spicy;
  if (_sour) return AnimResult::Sour;
  // The count is cast directly, so the AnimResult values 0 to 3 must stay the outcomes for that
  // many good fruits.
  return static_cast<AnimResult>(_result);
}

float LeftOrRightGame::DrinkDelay() const {
  return _spicy || _sour ? kSpicySourDrinkDelay : rules_.drinkDelay;
}

void LeftOrRightGame::Drink() {
  if (MainAnimationController* drinker = mainAnimationController.TryGet()) {
    drinker->Drink(EndResult(), engine::Vec3(0, 0, 0), DrinkDelay(), kVomitAfter, true);
  }
  // The three steps are timed from the start of the drink and do not wait for the character's
  // animation, so a change to the drink delay may need these times changed too.
  engine::tween::Sequence()
      .At(kDrinkSoundAt, [] { SoundManager::Instance().PlaySfxGirl(SoundType::Drink); })
      .At(kReactionAt, [this] { PartnerReaction(); })
      .At(kResultAt, [this] { ShowResultScreen(); })
      .SetTarget(Owner());
}

void LeftOrRightGame::PartnerReaction() {
  // The clamp keeps the index below within four voices, one for each count from 0 to 3.
  const int result = std::clamp(_result, 0, 3);
  // Two good fruits of three are enough. The partner's trigger is the reverse of the drinker's
  // luck: a count of 2 gives "EndBad", a count of 1 "EndGood".
  const bool drinkerWasLucky = result >= 2;
  if (MainAnimationController* partner = Partner()) {
    partner->SetTrigger(drinkerWasLucky ? "EndBad" : "EndGood");
  }
  if (EmojiGeneration* burst = emojiGeneration.TryGet()) {
    burst->Init(drinkerWasLucky, _sour || _spicy);
  }
  PlayPartnerVoice(rules_.endVoices[static_cast<size_t>(result)]);
}

void LeftOrRightGame::ShowResultScreen() {
  SoundManager& sound = SoundManager::Instance();
  // Losing takes both a game that allows it and a count of zero; in the other games zero also
  // opens the win popup, which receives the count.
  if (rules_.canLose && _result == 0) {
    PopupController::Instance().Show<UI::Popups::LosePopup>(
        false, BasePopupController::ShowAction::DismissCurrent);
    sound.PlaySfx(SoundType::Lose);
  } else {
    PopupController::Instance().Show<UI::Popups::WinPopup>(
        false, BasePopupController::ShowAction::DismissCurrent, _result);
    sound.PlaySfx(SoundType::Win);
  }
  sound.PlayVibrate();
}

void LeftOrRightGame::StopEverything() {
  // Stops all tweens of the world, not just those targeted at this game, so no delayed stage of
  // the round fires afterwards.
  GetWorld().Tweens().KillAll();
  SwitchLights(false);
  SoundManager::Instance().StopSound();
  if (EmojiGeneration* burst = emojiGeneration.TryGet()) burst->ClearListEmoji();
}

}  // namespace Tovima::Minigame
