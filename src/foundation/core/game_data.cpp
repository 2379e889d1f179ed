/*
 * Holds the resource table in a function-local static, so callers share one read-only map instead
 * of building copies.
 */
#include "foundation/core/game_data.h"

namespace Quillary::Data {

const std::unordered_map<ResourceType, Resource>& GameData::ResourceDict() {
  static const std::unordered_map<ResourceType, Resource> dict = {
      {ResourceType::Gold, Resource(ResourceType::Gold, Observer::EventTypes::GoldChanged, "GOLD")},
  };
  return dict;
}

}  // namespace Quillary::Data
