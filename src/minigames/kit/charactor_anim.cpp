/*
 * Turns a minigame's orders into animator parameters and adds the voices, body textures and
 * effects that belong to them. A drink sets its triggers at once, while tweens bring the voice,
 * fire and vomit later; those callbacks use the component, so each is targeted at it. The reaction
 * table, indexed by the drink's result, ties an ending's trigger to its voices. A missing animator
 * or skin is logged and that step alone is skipped.
 */
#include "minigames/kit/charactor_anim.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "minigames/kit/fx_manager.h"
#include "minigames/kit/main_skin.h"
#include "state/sound_manager.h"

#include <string>

namespace {

constexpr std::string_view kIdle = "Idle";

struct Reaction {
  const char* trigger;
  SoundType girl;
  SoundType boy;
};

// The ending trigger and the voice of each drink result, in AnimResult order.
constexpr Reaction kReactions[] = {
    {"EndVeryBad", SoundType::CryGirl, SoundType::CryBoy},
    {"EndBad", SoundType::OhNoGirl, SoundType::OhNoBoy},
    {"EndGood", SoundType::YeahGirl, SoundType::YeahBoy},
    {"EndVeryGood", SoundType::HahaGirl, SoundType::HahaBoy},
    {"EndSpicy", SoundType::SpicyGirl, SoundType::SpicyBoy},
    {"EndSour", SoundType::SourGirl, SoundType::SourBoy},
};

// Gives null for a result outside the table; a negative one turns huge in the cast, so the one
// comparison covers both ends.
const Reaction* ReactionOf(AnimResult result) {
  const auto index = static_cast<size_t>(result);
  return index < std::size(kReactions) ? &kReactions[index] : nullptr;
}

}  // namespace

void MainAnimationController::OnCloned(const engine::CloneMap& map) {
  map.Remap(animator);
  map.Remap(vomitPos);
  for (auto& fire : firePos) map.Remap(fire);
  // May already be filled when the character is cloned, since Skin caches it on first use.
  map.Remap(_mainSkin);
}

MainSkin* MainAnimationController::Skin() {
  // Looked up on use rather than at the first frame, so a character driven before it has run a
  // frame finds its skin too.
  if (!_mainSkin) _mainSkin = Owner().GetComponent<MainSkin>();
  // A failed search leaves the handle empty, so the search and this message repeat at each call.
  if (!_mainSkin) engine::log::Error("{}: no MainSkin beside the character", Owner().Path());
  return _mainSkin.TryGet();
}

engine::Animator* MainAnimationController::AnimatorOrLog(const char* action) const {
  if (!animator) engine::log::Error("{}: {} without an animator", Owner().Path(), action);
  return animator.TryGet();
}

void MainAnimationController::Play(std::string_view animName, int layer) {
  if (engine::Animator* anim = AnimatorOrLog("Play")) anim->Play(animName, layer);
  // Takes off the hot or ice cream texture. PlayIdle does not do this, so a character sent to idle
  // that way keeps the texture it has.
  if (MainSkin* skin = Skin()) skin->SetupNormalTexture();
}

void MainAnimationController::SetTrigger(std::string_view anim) {
  if (engine::Animator* a = AnimatorOrLog("SetTrigger")) a->SetTrigger(anim);
}

void MainAnimationController::SetBool(std::string_view anim, bool value) {
  if (engine::Animator* a = AnimatorOrLog("SetBool")) a->SetBool(anim, value);
}

void MainAnimationController::ResetAllTriggers() {
  engine::Animator* anim = AnimatorOrLog("ResetAllTriggers");
  if (!anim) return;
  // Drops triggers still waiting, so that an old one cannot pull the character out of the state
  // asked for next. Booleans and numbers keep their values.
  for (const engine::AnimatorParameter& parameter : anim->Parameters()) {
    if (parameter.type == engine::ParameterType::Trigger) anim->ResetTrigger(parameter.name);
  }
}

void MainAnimationController::PlayIdle(int layer) {
  ResetAllTriggers();
  SetBool(kIdle, true);
  if (engine::Animator* anim = AnimatorOrLog("PlayIdle")) anim->Play(kIdle, layer);
}

void MainAnimationController::SetTriggerToDo(std::string_view anim) {
  SetTrigger(anim);
  SetBool(kIdle, false);
  // Calls do not cancel each other's timer: after calls at 0 s and 1 s, "Idle" is set true at 1.5
  // s and again at 2.5 s.
  engine::tween::DelayedCall(kBackToIdleSeconds, [this] { SetBool(kIdle, true); }).SetTarget(*this);
}

void MainAnimationController::SetTriggerToIdle(std::string_view anim) {
  // The reset has to come first, or it would clear the trigger set below as well.
  ResetAllTriggers();
  SetBool(kIdle, true);
  SetTrigger(anim);
}

void MainAnimationController::Choice(bool result) {
  SetTrigger("Choice");
  // No timer here brings "Idle" back; it stays false until a later call sets it, such as PlayIdle
  // or SetTriggerToIdle.
  SetBool(kIdle, false);
  SetTrigger(result ? "Happy" : "SadWhenChoice");
}

void MainAnimationController::Drink(AnimResult endResult, engine::Vec3 pos, float delay,
                                    float delayVomit, bool isPlayAnim) {
  SetTrigger("Drink");
  SetBool(kIdle, false);
  const Reaction* reaction = ReactionOf(endResult);
  // A result without a reaction still plays the drinking motion, but has no ending, voice or
  // vomit.
  if (!reaction) return;
  SetTrigger(reaction->trigger);
  engine::tween::Sequence()
      .At(delay,
          [this, endResult] {
            // SpicyFire speaks the voice line itself, so calling Voice here too would double it.
            if (endResult == AnimResult::Spicy) {
              SpicyFire();
            } else {
              Voice(endResult);
            }
          })
      .SetTarget(*this);
  // Timed from this call and not from the voice: with delay 1 and delayVomit 2.5 the effect comes
  // 1.5 s after the cry.
  if (endResult == AnimResult::VeryBad && isPlayAnim) Vomit(delayVomit, pos);
}

void MainAnimationController::Voice(AnimResult endResult) {
  const Reaction* reaction = ReactionOf(endResult);
  if (!reaction) return;
  // Old_Men shares the boy's voices and channel with Male.
  if (charactor == Charactor::Female) {
    SoundManager::Instance().PlaySfxGirl(reaction->girl);
  } else {
    SoundManager::Instance().PlaySfxBoy(reaction->boy);
  }
}

void MainAnimationController::SpicyFire() {
  // The voice and the hot texture sit inside the loop, so they need at least one entry in firePos.
  // An entry whose object is gone still gives both, only without the flame.
  for (const auto& fire : firePos) {
    Voice(AnimResult::Spicy);
    if (MainSkin* skin = Skin()) skin->SetupHotTexture();
    if (engine::GameObject* at = fire.TryGet()) {
      FXManager::Instance().PlaySpicyFX(at->GetTransform().Position(), at, kSpicySeconds);
    }
  }
}

void MainAnimationController::Vomit(float timeDelay, engine::Vec3 pos) {
  engine::tween::DelayedCall(timeDelay, [this, pos] {
    // The mouth is looked up when the timer fires, so the effect starts where the head is by then;
    // pos is an offset added to that place.
    engine::GameObject* mouth = vomitPos.TryGet();
    if (!mouth) {
      engine::log::Error("{}: no vomitPos", Owner().Path());
      return;
    }
    FXManager::Instance().PlayVomitFX(mouth->GetTransform().Position() + pos, mouth, kVomitSeconds);
  }).SetTarget(*this);
}

void MainAnimationController::TextureIceCream() {
  if (MainSkin* skin = Skin()) skin->SetupIceCreamTexture();
}
