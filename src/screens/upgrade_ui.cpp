/*
 * Runs a one-shot text label through its life: Initialize writes the text and records the
 * position, Show moves the label up, and Hide switches it off and schedules its destruction.
 * Initialize has to come first, because Show computes its goal from the recorded position.
 */
#include "screens/upgrade_ui.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

void UpgradeUI::Initialize(const std::string& text) {
  texeUpgrade = Owner().GetComponent<engine::Text>();
  if (texeUpgrade) {
    texeUpgrade->text = text;
  } else {
    engine::log::Error("UpgradeUI on {} has no label to write on", Owner().Path());
  }
  pos = GetTransform().LocalPosition();
  Owner().SetActive(true);
}

void UpgradeUI::Show(bool isActive, std::function<void()> actionCompleted) {
  StopTweens();
  if (isActive) {
    StopTweens();
    if (actionCompleted) actionCompleted();
    return;
  }
  // The rise ends at the initial local place plus one unit, taken as a world position.
  engine::tween::Move(Owner(), pos + kRise, kRiseSeconds)
      .OnComplete([this, then = std::move(actionCompleted)] {
        // Hidden before the callback runs, so the callback finds the label already inactive.
        Hide();
        if (then) then();
      });
}

void UpgradeUI::Hide() {
  StopTweens();
  Owner().SetActive(false);
  Invoke([this] { GetWorld().Destroy(Owner()); }, kDestroyDelay);
}

void UpgradeUI::OnCloned(const engine::CloneMap& map) { map.Remap(texeUpgrade); }

void UpgradeUI::StopTweens() {
  // Tweens are found by the object they move, not by a stored handle, so this reaches a rise begun
  // by an earlier Show.
  GetWorld().Tweens().KillTarget(static_cast<const engine::Tracked*>(&Owner()));
}
