// An actor's animator, seen through what its characters do: run, climb, jump, die, relax and
// come back, by the parameters and states their animator graphs name. Playing a state by name
// remembers it as AnimationName.
#pragma once

#include "actors/i_component.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <string>
#include <string_view>

namespace engine {
class Animator;
}

namespace Tovima::Views::Components {

class AnimatorComponent : public engine::Behaviour<AnimatorComponent>, public IComponent {
 public:
  // A cross-fade lasts this part of the state it leaves.
  static constexpr float kFadeFraction = 0.1f;

  // Keeps the actor and takes the first animator on this object or below it.
  void Initialize(Actors::Actor& actor) override;
  Actors::Actor* Actor() const { return actor_.TryGet(); }
  engine::Animator* GetAnimator() const { return animator.TryGet(); }
  const std::string& AnimationName() const { return animationName; }

  // The animator's playback speed. With no animator these throw, as an empty handle does.
  float Speed() const;
  void SetSpeed(float speed);

  void Run(bool running);
  void Climbing(bool climbing);
  // Sets the trigger; the flag changes nothing.
  void Jump(bool jump);
  void Dead(bool dead);
  void Play(std::string_view anim, int layer, bool fade);
  // Empties layer 1 at once.
  void Pause();
  void OnDead();
  void Relax();
  void OnRespawn();
  void OnInitialized() {}

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Handle<Actors::Actor> actor_;
  engine::Handle<engine::Animator> animator;
  std::string animationName;
};

}  // namespace Tovima::Views::Components
