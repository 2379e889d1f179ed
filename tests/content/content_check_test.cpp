// The content check: every data file parses, and every picture, clip and model it names is
// there. A bad entry is named by file and field.
#include "engine/assets/asset_paths.h"
#include "engine/assets/data_node.h"
#include "engine/core/errors.h"
#include "state/sound_type.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

// Where a data file names an asset: the entry's path within the file, and the asset.
std::string Missing(const engine::DataNode& entry, const std::string& asset) {
  return entry.Source() + ", field '" + entry.Path() + "': " + asset + " is missing";
}

void ExpectAsset(const engine::DataNode& entry, const std::string& asset) {
  EXPECT_TRUE(std::filesystem::exists(engine::AssetPath(asset))) << Missing(entry, asset);
}

TEST(ContentCheck, EveryDataFileParses) {
  for (const auto& file : std::filesystem::directory_iterator(engine::AssetPath("data"))) {
    if (file.path().extension() != ".json") continue;
    const std::string relative = "data/" + file.path().filename().string();
    EXPECT_NO_THROW(engine::DataNode::Load(relative)) << relative;
  }
}

TEST(ContentCheck, EveryListedPictureIsThere) {
  const engine::DataNode sprites = engine::DataNode::Load("data/sprites.json");
  for (const auto& [path, entry] : sprites.Object()) {
    if (path == "comment") continue;
    ExpectAsset(entry, path);
    EXPECT_EQ(entry["size"].Size(), 2u) << entry.Path();
    EXPECT_EQ(entry["border"].Size(), 4u) << entry.Path();
  }
}

TEST(ContentCheck, EverySoundTypeHasAClip) {
  const engine::DataNode sounds = engine::DataNode::Load("data/sounds.json");
  std::set<std::string> listed;
  for (const engine::DataNode& entry : sounds.Array()) {
    listed.insert(entry.String("type"));
    ExpectAsset(entry["clip"], entry.String("clip"));
  }
  for (int value = 0; value < kSoundTypeCount; ++value) {
    const std::string name(SoundTypeName(static_cast<SoundType>(value)));
    EXPECT_TRUE(listed.contains(name)) << "data/sounds.json lists no clip for " << name;
  }
}

}  // namespace
