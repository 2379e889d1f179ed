/*
 * Reads a small JSON record through DataNode and checks the values, the fallbacks and the exact
 * wording of the errors. Indexing by key or position walks down the tree, and the typed readers at
 * the end of a walk either convert the field or throw an AssetError. The last test goes through
 * DataNode::Load instead, which resolves names against the global asset root, so it points that
 * root at a folder of its own and puts it back afterwards.
 */
#include "engine/assets/data_node.h"

#include "engine/assets/asset_paths.h"
#include "engine/core/errors.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>

namespace engine {
namespace {

// The odd fields serve the failure cases: "coin" is text where an integer is asked for, "name" is
// null, and "wide" is above 2147483647, the largest signed 32-bit integer.
constexpr const char* kSkins = R"({
  "skinDefault": 0,
  "girl": [{"id": 0}, {"id": 1}, {"id": 2}, {"id": 3, "coin": "cheap", "scale": 1.5}],
  "name": null,
  "wide": 5000000000
})";

TEST(DataNodeTest, TypedReadsAndFallbacks) {
  const DataNode root = DataNode::Parse(kSkins, "data/skins.json");
  EXPECT_EQ(root.Int("skinDefault"), 0);
  EXPECT_EQ(root["girl"].Size(), 4u);
  EXPECT_EQ(root["girl"].Array()[2].Int("id"), 2);
  EXPECT_FLOAT_EQ(root["girl"][3].Float("scale"), 1.5f);
  EXPECT_FLOAT_EQ(root["girl"][3].Float("id"), 3.0f) << "an integer is a number too";
  // Missing and null fields take the fallback; a present one of the wrong kind still throws.
  EXPECT_EQ(root.String("name", "none"), "none");
  EXPECT_EQ(root["girl"][0].Int("coin", 300), 300);
  // A null field counts as absent here, which agrees with String taking the fallback for it above.
  EXPECT_FALSE(root.Has("name"));
  EXPECT_TRUE(root.Has("girl"));
  EXPECT_THROW(root["girl"][3].Int("coin", 300), AssetError);

  std::vector<std::string> keys;
  for (const auto& [key, value] : root.Object()) keys.push_back(key);
  // Object walks the fields in the order of the text, not sorted: "skinDefault" comes before
  // "girl".
  EXPECT_EQ(keys, (std::vector<std::string>{"skinDefault", "girl", "name", "wide"}));
}

TEST(DataNodeTest, ErrorsNameTheFileAndTheFieldPath) {
  const DataNode root = DataNode::Parse(kSkins, "data/skins.json");
  // The read is kept as a callable so that it runs inside the try block below, not while the table
  // is being built.
  struct Case {
    std::function<void()> read;
    const char* message;
  };
  const Case cases[] = {
      {[&] { root["girl"][3].Int("coin"); },
       "data/skins.json, field 'girl[3].coin': expected an integer"},
      {[&] { root["girl"][1].Int("coin"); }, "data/skins.json, field 'girl[1].coin': is missing"},
      {[&] { root["girl"][4]; },
       "data/skins.json, field 'girl[4]': is past the end of a list of 4"},
      {[&] { root.Int("wide"); }, "data/skins.json, field 'wide': expected an integer of 32 bits"},
      {[&] { root.Bool("skinDefault"); },
       "data/skins.json, field 'skinDefault': expected true or false"},
      {[&] { root["girl"].String("id"); }, "data/skins.json, field 'girl': expected a record"},
      {[&] { root.Array(); }, "data/skins.json: expected a list"},
  };
  for (const Case& c : cases) {
    try {
      // The path in the message grows with the walk: root["girl"][3].Int("coin") reports
      // 'girl[3].coin', while a failure on the root itself names the file alone.
      c.read();
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const AssetError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(DataNodeTest, LoadsFromTheAssetsFolderAndNamesBadFiles) {
  const std::filesystem::path saved = AssetRoot();
  // The process id in the name keeps test processes that run at the same time out of one another's
  // folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("data_node_test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "data");
  // The stream is a temporary, so it is flushed and closed at the end of the statement, before
  // Load opens the file.
  std::ofstream(folder / "data/good.json") << R"({"levelMax": 12})";
  std::ofstream(folder / "data/bad.json") << R"({"levelMax": )";
  SetAssetRoot(folder);

  EXPECT_EQ(DataNode::Load("data/good.json").Int("levelMax"), 12);
  EXPECT_EQ(DataNode::Load("data/good.json").Source(), "data/good.json");
  try {
    DataNode::Load("data/bad.json");
    ADD_FAILURE();
  } catch (const AssetError& error) {
    EXPECT_EQ(error.File(), "data/bad.json");
    EXPECT_NE(std::string(error.what()).find("is not valid JSON"), std::string::npos);
  }
  try {
    DataNode::Load("data/none.json");
    ADD_FAILURE();
  } catch (const AssetError& error) {
    EXPECT_STREQ(error.what(), "data/none.json: cannot be read");
  }

  SetAssetRoot(saved);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
