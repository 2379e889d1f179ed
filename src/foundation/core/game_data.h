// A registry of the player's resources: each one's storage key and the event raised when it
// changes. Only gold is described; the coin balance itself is kept by GameBase.
#pragma once

#include "foundation/core/event_types.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

namespace Quillary::Data {

enum class ResourceType : int32_t { Gold = 0, Diamond = 1, Keys = 2, FreeChest = 3 };

class Resource {
 public:
  Resource(Data::ResourceType resourceType, Observer::EventTypes eventType, std::string key)
      : resourceType_(resourceType), eventType_(eventType), key_(std::move(key)) {}

  Data::ResourceType ResourceType() const { return resourceType_; }
  Observer::EventTypes EventType() const { return eventType_; }
  const std::string& Key() const { return key_; }

 private:
  Data::ResourceType resourceType_;
  Observer::EventTypes eventType_;
  std::string key_;
};

class GameData {
 public:
  GameData() = delete;

  // Built on first use. Types without an entry have no description.
  static const std::unordered_map<ResourceType, Resource>& ResourceDict();
};

}  // namespace Quillary::Data
