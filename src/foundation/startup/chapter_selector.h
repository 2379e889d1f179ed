// Marks a chapter's place on a campaign map: its number and where its marker stands. It does
// nothing by itself.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
}

namespace Tovima::GameManagers {

class ChapterSelector : public engine::Behaviour<ChapterSelector> {
 public:
  int number = 0;
  engine::Handle<engine::GameObject> CharterTransform;

  void OnCloned(const engine::CloneMap& map) override { map.Remap(CharterTransform); }
};

}  // namespace Tovima::GameManagers
