/*
 * Builds the tuning values from their data file on first use and shares that one object until a
 * world's tear-down releases it, so the next access reads the file again.
 */
#include "state/config.h"

#include "engine/assets/data_node.h"
#include "engine/scene/world.h"

#include <memory>

namespace Game_Base::Data {

std::unique_ptr<Config> Config::_instance;

Config Config::FromData(const engine::DataNode& root) {
  const Config defaults;
  Config config;
  config.levelMax = root.Int("levelMax", defaults.levelMax);
  config.coinPerLevel = root.Int("coinPerLevel", defaults.coinPerLevel);
  config.freeCoinOnIAP = root.Int("freeCoinOnIAP", defaults.freeCoinOnIAP);
  config.watchVideoValue = root.Int("watchVideoValue", defaults.watchVideoValue);
  return config;
}

Config& Config::Instance() {
  // The static's initialiser runs once, so the release hook is registered once however often the
  // object is reloaded.
  static const bool released_with_each_world = [] {
    engine::World::OnTearDown([] { _instance.reset(); });
    return true;
  }();
  (void)released_with_each_world;
  if (!_instance) _instance = std::make_unique<Config>(FromData(engine::DataNode::Load(kDataFile)));
  return *_instance;
}

}  // namespace Game_Base::Data
