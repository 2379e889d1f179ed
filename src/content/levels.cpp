/*
 * Turns data/levels.json into level objects that can be asked for by path. BuildLevels checks one
 * entry at a time against the prop catalogue, then RegisterLevel reads it into a LevelEntry and
 * registers a builder that holds its own copy. When that builder runs, it puts a LevelConfig on
 * the root it is given and fills it from the copy, so the JSON is not read again. Props are
 * resolved to templates while reading, which is why the prop pool must exist first.
 */
#include "content/levels.h"

#include "content/level_rules.h"
#include "content/prop_pool.h"
#include "engine/assets/data_node.h"
#include "engine/assets/resources.h"
#include "engine/core/errors.h"
#include "engine/scene/world.h"
#include "foundation/startup/mini_game_controller.h"
#include "minigames/kit/fruit.h"
#include "minigames/level_config.h"
#include "state/level_manager.h"

namespace content {

namespace {

using Tovima::Minigame::MiniGameType;

constexpr const char* kLevelsFile = "data/levels.json";
constexpr const char* kPropCatalogue = "data/props.json";

// The timings and speeds a level may set, by the names its entry gives them.
using Timing = float LevelConfig::*;
// Pairs each JSON name with the LevelConfig member it sets, so a new timing needs only a row here.
// ReadLevel looks up just these names; any other name in an entry is not read as a timing.
const std::pair<const char*, Timing> kTimings[] = {
    {"HeartIncreaseTime", &LevelConfig::HeartIncreaseTime},
    {"HeartDecreaseTime", &LevelConfig::HeartDecreaseTime},
    {"DadLookMinTime", &LevelConfig::DadLookMinTime},
    {"DadLookMaxTime", &LevelConfig::DadLookMaxTime},
    {"DadIsLookingMinTime", &LevelConfig::DadIsLookingMinTime},
    {"DadIsLookingMaxTime", &LevelConfig::DadIsLookingMaxTime},
    {"arrowSpeed", &LevelConfig::arrowSpeed},
    {"timeIncreaseBar", &LevelConfig::timeIncreaseBar},
    {"timeDecreaseBar", &LevelConfig::timeDecreaseBar},
};

// A level's settings as its entry gives them; what an entry leaves out keeps its default.
struct LevelEntry {
  MiniGameType kind = MiniGameType::LeftOrRight1;
  bool randomItem = false;
  std::vector<engine::Handle<Fruit>> allItem;
  // Holds only the timings the entry names, so LevelConfig's own defaults survive for the rest.
  std::vector<std::pair<Timing, float>> timings;
  std::vector<engine::Handle<engine::GameObject>> listPrize;
};

LevelEntry ReadLevel(const engine::DataNode& entry) {
  LevelEntry level;
  const engine::DataNode kind = entry["miniGameType"];
  const auto type = Tovima::Minigame::MiniGameTypeFromName(kind.String());
  // The error carries the node's file and field, so a misspelt kind can be found in the data.
  if (!type) throw engine::AssetError(kind.Source(), kind.Path(), "unknown kind of game");
  level.kind = *type;
  level.randomItem = entry.Bool("randomItem", false);
  if (entry.Has("allItem")) {
    // Order and repeats are kept: an id listed twice puts the same template in the list twice.
    for (const engine::DataNode& id : entry["allItem"].Array()) {
      level.allItem.push_back(PropTemplate(id.String(), id.Source(), id.Path()));
    }
  }
  // An entry with only "arrowSpeed": 2 yields one pair; the builder then writes 2 to
  // config.arrowSpeed and leaves the other eight members alone.
  for (const auto& [name, timing] : kTimings) {
    if (entry.Has(name)) level.timings.emplace_back(timing, entry.Float(name));
  }
  if (entry.Has("listPrize")) {
    for (const engine::DataNode& id : entry["listPrize"].Array()) {
      level.listPrize.push_back(PropTemplate(id.String(), id.Source(), id.Path())->Owner());
    }
  }
  return level;
}

void RegisterLevel(const engine::DataNode& entry) {
  const LevelEntry level = ReadLevel(entry);
  // The builder captures the level by value because it outlives this call, and with it both
  // `level` and `entry`.
  engine::Resources::Register(LevelManager::LevelPath(entry.Int("level")),
                              [level](engine::GameObject& root) {
                                auto& config = root.AddComponent<LevelConfig>();
                                config.MiniGameType = level.kind;
                                config.RandomItem = level.randomItem;
                                config.AllItem = level.allItem;
                                for (const auto& [timing, value] : level.timings) {
                                  config.*timing = value;
                                }
                                config.listPrize = level.listPrize;
                              });
}

}  // namespace

std::vector<std::string> LevelFiles() { return {kLevelsFile}; }

engine::GameObject& BuildLevels(engine::GameObject& parent) {
  engine::GameObject& object = parent.CreateChild("LevelManager");
  auto& levels = object.AddComponent<LevelManager>();
  levels.miniGameController =
      parent.GetComponentInChildren<Tovima::GameManagers::MiniGameController>(true);

  engine::GameObject& fallback = object.CreateChild("LevelDefault");
  // Past the authored levels only the random deal is set; everything else stays at LevelConfig's
  // defaults.
  fallback.KeepAsTemplate();
  fallback.AddComponent<LevelConfig>().RandomItem = true;
  levels.LevelDefault = fallback;

  const engine::DataNode catalogue = engine::DataNode::Load(kPropCatalogue);
  for (const engine::DataNode& entry : engine::DataNode::Load(kLevelsFile)["levels"].Array()) {
    // Checked before registering, so an entry that breaks a rule throws before its path exists;
    // entries ahead of it are already registered by then.
    CheckLevel(entry, catalogue);
    RegisterLevel(entry);
  }
  return object;
}

}  // namespace content
