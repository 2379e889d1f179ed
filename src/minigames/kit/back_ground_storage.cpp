/*
 * Swaps backgrounds by destroying the shown copy, then instantiating the chosen template under
 * this object and keeping its handle for the next swap.
 */
#include "minigames/kit/back_ground_storage.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void BackGroundStorage::ChangeBG(int i) {
  if (engine::GameObject* shown = obj.TryGet()) GetWorld().Destroy(*shown);
  obj = GetWorld().Instantiate(BG.at(static_cast<size_t>(i)).Get(), &Owner());
}

void BackGroundStorage::OnCloned(const engine::CloneMap& map) {
  for (auto& background : BG) map.Remap(background);
  map.Remap(obj);
}
