/*
 * Linear searches by exact name over a model's clips and nodes; where a name occurs twice, the
 * first in the vector wins.
 */
#include "engine/animation/model.h"

namespace engine {

std::shared_ptr<const AnimationClip> Model::Clip(std::string_view name) const {
  for (const auto& clip : clips) {
    if (clip->name == name) return clip;
  }
  return nullptr;
}

int Model::FindNode(std::string_view name) const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
