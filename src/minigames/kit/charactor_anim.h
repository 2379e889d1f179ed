// The one interface through which every minigame drives a character (MainAnimationController):
// plays animator states, sets triggers and booleans, keeps the "Idle" boolean consistent, and
// runs the drink reaction with its voice line and effects. Its delays are tweens on game time,
// so a minigame that kills every tween drops them.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "minigames/kit/anim_result.h"
#include "minigames/kit/charactor.h"

#include <string_view>
#include <vector>

namespace engine {
class Animator;
}
class MainSkin;

class MainAnimationController : public engine::Behaviour<MainAnimationController> {
 public:
  // How long "Idle" stays false after SetTriggerToDo.
  static constexpr float kBackToIdleSeconds = 1.5f;
  static constexpr float kVomitSeconds = 1.45f;
  static constexpr float kSpicySeconds = 2.45f;

  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::GameObject> vomitPos;              // at the mouth
  std::vector<engine::Handle<engine::GameObject>> firePos;  // where spicy fire shows
  Charactor charactor = Charactor::Female;

  void OnCloned(const engine::CloneMap& map) override;

  // Plays a state and puts the normal body texture back.
  void Play(std::string_view animName, int layer);
  void SetTrigger(std::string_view anim);
  void SetBool(std::string_view anim, bool value);
  void ResetAllTriggers();
  void PlayIdle(int layer);
  // Sets the trigger with "Idle" false, which comes back true 1.5 s later.
  void SetTriggerToDo(std::string_view anim);
  void SetTriggerToIdle(std::string_view anim);
  void Choice(bool result);
  // The reaction to a drink: the ending's trigger at once, its voice (and fire) after `delay`,
  // and for a very bad drink with isPlayAnim a vomit effect `delayVomit` after that call.
  void Drink(AnimResult endResult, engine::Vec3 pos, float delay, float delayVomit,
             bool isPlayAnim);
  void Vomit(float timeDelay, engine::Vec3 pos);
  void TextureIceCream();

  // The MainSkin on this object, found on first use; null (logged) when there is none.
  MainSkin* Skin();

 private:
  engine::Animator* AnimatorOrLog(const char* action) const;
  void Voice(AnimResult endResult);
  void SpicyFire();

  engine::Handle<MainSkin> _mainSkin;
};
