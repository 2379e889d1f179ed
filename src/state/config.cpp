#include "state/config.h"

#include "engine/assets/data_node.h"
#include "engine/scene/world.h"

#include <memory>

namespace Game_Base::Data {

namespace {
std::unique_ptr<Config>& Loaded() {
  static std::unique_ptr<Config> loaded;
  static const bool released_with_each_world = [] {
    engine::World::OnTearDown([] { loaded.reset(); });
    return true;
  }();
  (void)released_with_each_world;
  return loaded;
}
}  // namespace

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
  std::unique_ptr<Config>& loaded = Loaded();
  if (!loaded) loaded = std::make_unique<Config>(FromData(engine::DataNode::Load(kDataFile)));
  return *loaded;
}

}  // namespace Game_Base::Data
