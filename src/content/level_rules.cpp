#include "content/level_rules.h"

#include "engine/assets/data_node.h"
#include "engine/core/errors.h"
#include "minigames/mini_game_type.h"

#include <string>
#include <vector>

namespace content {

namespace {

using Tovima::Minigame::MiniGameType;

// The props a game reads from its list when they are not dealt: three turns of two for the
// left-or-right games, a pair for the dragged drink, one for the other drink.
size_t PropsNeeded(MiniGameType kind) {
  switch (kind) {
    case MiniGameType::LeftOrRight1:
    case MiniGameType::LeftOrRight2:
      return 6;
    case MiniGameType::YesOrNo1:
      return 2;
    case MiniGameType::YesOrNo2:
      return 1;
    default:
      return 0;
  }
}

bool IsBlenderGame(MiniGameType kind) {
  return kind == MiniGameType::LeftOrRight1 || kind == MiniGameType::LeftOrRight2;
}

const engine::DataNode* FindProp(const engine::DataNode& catalogue, const std::string& id,
                                 std::vector<engine::DataNode>& props) {
  props = catalogue["props"].Array();
  for (const engine::DataNode& prop : props) {
    if (prop.String("id") == id) return &prop;
  }
  return nullptr;
}

void Refuse(const engine::DataNode& node, const std::string& problem) {
  throw engine::AssetError(node.Source(), node.Path(), problem);
}

void CheckProps(const engine::DataNode& entry, MiniGameType kind,
                const engine::DataNode& catalogue) {
  const size_t needed = PropsNeeded(kind);
  const bool dealt = entry.Bool("randomItem", false);
  const std::vector<engine::DataNode> items =
      entry.Has("allItem") ? entry["allItem"].Array() : std::vector<engine::DataNode>{};
  if (!dealt && items.size() < needed) {
    Refuse(entry, "lists " + std::to_string(items.size()) + " props where its game needs " +
                      std::to_string(needed));
  }
  std::vector<engine::DataNode> props;
  for (const engine::DataNode& item : items) {
    const engine::DataNode* prop = FindProp(catalogue, item.String(), props);
    if (!prop) Refuse(item, "no prop " + item.String());
    // A blender game waits for ever on a juice that cannot be thrown in.
    if (IsBlenderGame(kind) && prop->String("type") != "Hard") {
      Refuse(item, item.String() + " is no hard fruit for the blender");
    }
  }
}

// The toothpaste game lays one prize a slot, and waits for ever on one it cannot tell apart: a
// fruit, a gift or a cake.
constexpr size_t kToothpasteSlots = 5;

void CheckPrizes(const engine::DataNode& entry, const engine::DataNode& catalogue) {
  const std::vector<engine::DataNode> prizes =
      entry.Has("listPrize") ? entry["listPrize"].Array() : std::vector<engine::DataNode>{};
  if (!entry.Bool("randomItem", false) && prizes.size() < kToothpasteSlots) {
    Refuse(entry, "lists " + std::to_string(prizes.size()) + " prizes for " +
                      std::to_string(kToothpasteSlots) + " slots");
  }
  std::vector<engine::DataNode> props;
  for (const engine::DataNode& prize : prizes) {
    const engine::DataNode* prop = FindProp(catalogue, prize.String(), props);
    if (!prop) Refuse(prize, "no prop " + prize.String());
    const std::string& kind = prop->String("kind");
    if (kind != "fruit" && kind != "gift" && kind != "cake") {
      Refuse(prize, prize.String() + " is no fruit, gift or cake");
    }
  }
}

// The timings each game reads when its level sets its own; the games divide by them, so each
// must be above zero.
const std::vector<std::string>& TimingsOf(MiniGameType kind) {
  static const std::vector<std::string> kKiss = {"HeartIncreaseTime",   "HeartDecreaseTime",
                                                 "DadLookMinTime",      "DadLookMaxTime",
                                                 "DadIsLookingMinTime", "DadIsLookingMaxTime"};
  static const std::vector<std::string> kDraw = {"timeIncreaseBar", "timeDecreaseBar"};
  static const std::vector<std::string> kToothpaste = {"arrowSpeed"};
  static const std::vector<std::string> kNone;
  switch (kind) {
    case MiniGameType::SneakyKiss:
      return kKiss;
    case MiniGameType::Draw:
      return kDraw;
    case MiniGameType::ToothpasteChallenge:
      return kToothpaste;
    default:
      return kNone;
  }
}

void CheckTimings(const engine::DataNode& entry, MiniGameType kind) {
  if (entry.Bool("randomItem", false)) return;
  for (const std::string& name : TimingsOf(kind)) {
    if (!entry.Has(name)) Refuse(entry, "sets no " + name);
    if (entry.Float(name) <= 0) Refuse(entry[name], "must be above zero");
  }
}

}  // namespace

void CheckLevel(const engine::DataNode& entry, const engine::DataNode& catalogue) {
  const engine::DataNode kindName = entry["miniGameType"];
  const auto kind = Tovima::Minigame::MiniGameTypeFromName(kindName.String());
  if (!kind) Refuse(kindName, "unknown kind of game " + kindName.String());
  if (entry.Int("level") < 1) Refuse(entry["level"], "levels count from 1");
  CheckProps(entry, *kind, catalogue);
  if (*kind == MiniGameType::ToothpasteChallenge) CheckPrizes(entry, catalogue);
  CheckTimings(entry, *kind);
}

}  // namespace content
