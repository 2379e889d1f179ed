/*
 * Combines the enabled groups on an object and above it into one fade, interactable and blocking
 * state: EffectOn climbs to the enabled root canvas or the top of the tree, and Below applies each
 * object's groups on the way back down.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
// Whether the object holds the root canvas of its tree: the groups stop there.
bool HoldsRootCanvas(const GameObject& object) {
  const auto* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->Enabled() && canvas->IsRoot();
}
}  // namespace

CanvasGroup::Effect CanvasGroup::Below(const GameObject& object, const Effect& above) {
  Effect effect = above;
  // Resets come first, whatever the component order: an alpha of 0.5 from above, with groups of
  // 0.8 and an ignoring 0.5 here, gives 0.4.
  for (const auto& component : object.Components()) {
    const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
    if (group && group->Enabled() && group->ignore_parent_groups) effect = Effect{};
  }
  for (const auto& component : object.Components()) {
    const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
    if (!group || !group->Enabled()) continue;
    effect.alpha *= group->alpha;
    effect.interactable = effect.interactable && group->interactable;
    effect.blocks_raycasts = effect.blocks_raycasts && group->blocks_raycasts;
  }
  return effect;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  const GameObject* parent = object.Parent();
  const Effect above = parent && !HoldsRootCanvas(object) ? EffectOn(*parent) : Effect{};
  return Below(object, above);
}

}  // namespace engine
