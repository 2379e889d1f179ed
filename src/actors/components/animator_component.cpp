/*
 * Turns an actor's events into parameters and named states of the animator found by Initialize,
 * which must run first. Running, climbing, jumping and the dead flag go through parameters and
 * leave the choice of state to the graph; OnDead, Relax and OnRespawn pick a state through Play,
 * which also records its name.
 */
#include "actors/components/animator_component.h"

#include "actors/actor.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"

namespace Tovima::Views::Components {

namespace {
// The layers the characters' graphs keep their overlays on.
constexpr int kActionLayer = 1;
constexpr int kSecondLayer = 2;
constexpr std::string_view kEmpty = "Empty";
}  // namespace

void AnimatorComponent::Initialize(Actors::Actor& actor) {
  actor_ = actor;
  animator = Owner().GetComponentInChildren<engine::Animator>();
}

float AnimatorComponent::Speed() const { return animator->speed; }

void AnimatorComponent::SetSpeed(float speed) { animator->speed = speed; }

void AnimatorComponent::Run(bool running) { animator->SetBool("Running", running); }

void AnimatorComponent::Climbing(bool climbing) { animator->SetBool("Climb", climbing); }

void AnimatorComponent::Jump(bool) { animator->SetTrigger("Jump"); }

void AnimatorComponent::Dead(bool dead) {
  animator->SetBool("isDead", dead);
  // Coming back to life only clears the flag; the trigger fires for a death alone.
  if (dead) animator->SetTrigger("Dead");
}

void AnimatorComponent::Play(std::string_view anim, int layer, bool fade) {
  animationName = std::string(anim);
  if (fade) {
    // Leaving a state of length 2 fades for 0.2.
    const float leaving = animator->CurrentState(layer).length;
    animator->CrossFade(anim, kFadeFraction * leaving, layer);
  } else {
    animator->Play(anim, layer);
  }
}

// Goes past Play, so AnimationName keeps the last state played there.
void AnimatorComponent::Pause() { animator->Play(kEmpty, kActionLayer); }

void AnimatorComponent::OnDead() { Play("Dead", kActionLayer, true); }

void AnimatorComponent::Relax() { Play("Relax", kActionLayer, true); }

void AnimatorComponent::OnRespawn() {
  Play(kEmpty, kActionLayer, false);
  Play(kEmpty, kSecondLayer, false);
}

void AnimatorComponent::OnCloned(const engine::CloneMap& map) {
  map.Remap(actor_);
  map.Remap(animator);
}

}  // namespace Tovima::Views::Components
