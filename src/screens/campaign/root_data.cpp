/*
 * Holds one shared root as the current one and reads the player record through it, with separate
 * error lines for the two ways it can be absent.
 */
#include "screens/campaign/root_data.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Quillary::Data {

void RootData::Initialize() {
  // A static initialiser runs once, so repeated calls swap the instance without registering
  // another hook.
  static const bool reset_registered = [] {
    engine::World::OnTearDown([] { instance_.reset(); });
    return true;
  }();
  (void)reset_registered;
  instance_ = shared_from_this();
}

PlayerData* RootData::Player(std::string_view needed_for) {
  if (!instance_) {
    engine::log::Error("No campaign data for {}: RootData.Initialize has not run", needed_for);
    return nullptr;
  }
  if (!instance_->playerData) {
    engine::log::Error("No campaign data for {}: the initialised RootData has no player data",
                       needed_for);
    return nullptr;
  }
  return instance_->playerData.get();
}

}  // namespace Quillary::Data
