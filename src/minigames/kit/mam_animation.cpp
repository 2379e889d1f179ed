/*
 * PlayIdle looks the animator up below the tray and starts its idle state; SetIdle and Open only
 * set triggers on it, and do nothing while the handle is empty.
 */
#include "minigames/kit/mam_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

void MamAnimation::PlayIdle() {
  animator = Owner().GetComponentInChildren<engine::Animator>(true);
  if (!animator) {
    engine::log::Error("{}: no animator below the tray", Owner().Path());
    return;
  }
  animator->Play("Idle");
}

void MamAnimation::SetIdle() {
  if (animator) animator->SetTrigger("Idle");
}

void MamAnimation::Open() {
  if (animator) animator->SetTrigger("Open");
}
