// The content check: every data file parses, and every picture, clip and model it names is
// there. A bad entry is named by file and field.
#include "content/level_rules.h"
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
  // For a picture in an emoji list this reads, say, "data/emoji.json, field 'GoodEmoji[0]':
  // smile.png is missing".
  return entry.Source() + ", field '" + entry.Path() + "': " + asset + " is missing";
}

void ExpectAsset(const engine::DataNode& entry, const std::string& asset) {
  // Not fatal, so a single run lists every missing asset instead of stopping at the first.
  EXPECT_TRUE(std::filesystem::exists(engine::AssetPath(asset))) << Missing(entry, asset);
}

TEST(ContentCheck, EveryDataFileParses) {
  // Looks at the top of the data folder without descending, so the graphs in data/animators are
  // not parsed here.
  for (const auto& file : std::filesystem::directory_iterator(engine::AssetPath("data"))) {
    if (file.path().extension() != ".json") continue;
    // Load takes names relative to the assets, while the iterator yields full paths, so the name
    // is put together again.
    const std::string relative = "data/" + file.path().filename().string();
    EXPECT_NO_THROW(engine::DataNode::Load(relative)) << relative;
  }
}

TEST(ContentCheck, EveryListedPictureIsThere) {
  const engine::DataNode sprites = engine::DataNode::Load("data/sprites.json");
  // The keys are the picture paths themselves, and the values hold their measures.
  for (const auto& [path, entry] : sprites.Object()) {
    // A note among the entries; without this skip it would be looked for on disk as a picture.
    if (path == "comment") continue;
    ExpectAsset(entry, path);
    EXPECT_EQ(entry["size"].Size(), 2u) << entry.Path();
    EXPECT_EQ(entry["border"].Size(), 4u) << entry.Path();
  }
}

TEST(ContentCheck, EverySoundTypeHasAClip) {
  const engine::DataNode sounds = engine::DataNode::Load("data/sounds.json");
  // Checked in both directions: this loop takes each listed clip to the disk, the next takes each
  // sound type to the list. Being a set, it lets a type be listed more than once.
  std::set<std::string> listed;
  for (const engine::DataNode& entry : sounds.Array()) {
    listed.insert(entry.String("type"));
    ExpectAsset(entry["clip"], entry.String("clip"));
  }
  // Relies on the enum's values running from 0 to kSoundTypeCount - 1 without gaps.
  for (int value = 0; value < kSoundTypeCount; ++value) {
    const std::string name(SoundTypeName(static_cast<SoundType>(value)));
    EXPECT_TRUE(listed.contains(name)) << "data/sounds.json lists no clip for " << name;
  }
}

TEST(ContentCheck, EveryPropHasItsModelAndCardAndItsMarksAgree) {
  const engine::DataNode catalogue = engine::DataNode::Load("data/props.json");
  const int threshold = catalogue.Int("qualityThreshold");
  for (const engine::DataNode& prop : catalogue["props"].Array()) {
    ExpectAsset(prop["model"], prop.String("model"));
    ExpectAsset(prop["icon"], prop.String("icon"));
    const bool good = prop.String("goodOrBad") == "good";
    // The threshold itself counts as good. Were it 5, a quality of 5 would have to be marked good
    // and a 4 would not. Any other word than "good" is read as bad.
    EXPECT_EQ(good, prop.Int("quality") >= threshold)
        << prop.Source() << ", field '" << prop.Path() << "': quality and goodOrBad disagree";
  }
}

TEST(ContentCheck, EverySkinHasItsPictureAndTextures) {
  const engine::DataNode skins = engine::DataNode::Load("data/skins.json");
  for (const char* list : {"girl", "boy"}) {
    for (const engine::DataNode& skin : skins[list].Array()) {
      // All five are required of each skin, so one without its hot or ice cream texture fails.
      for (const char* field : {"icon", "image", "texture", "textureHot", "textureIceCream"}) {
        ExpectAsset(skin[field], skin.String(field));
      }
    }
  }
}

TEST(ContentCheck, EmojiListsServeABurstAndTheMeter) {
  const engine::DataNode emoji = engine::DataNode::Load("data/emoji.json");
  for (const char* list : {"GoodEmoji", "BadEmoji"}) {
    EXPECT_GE(emoji[list].Size(), 3u) << list;
    // List entries are bare strings, so the entry is both the asset's name and the place to
    // report.
    for (const engine::DataNode& picture : emoji[list].Array()) {
      ExpectAsset(picture, picture.String());
    }
  }
  ExpectAsset(emoji["emojiVeryBad"], emoji.String("emojiVeryBad"));
  // An exact count, unlike the lists above, which may grow beyond three.
  EXPECT_EQ(emoji["meter"].Size(), 7u);
}

}  // namespace

TEST(ContentCheck, EveryLevelCanBePlayedToItsEnd) {
  // Levels name their props, so each is checked against the shipped catalogue.
  const engine::DataNode catalogue = engine::DataNode::Load("data/props.json");
  for (const engine::DataNode& level :
       engine::DataNode::Load("data/levels.json")["levels"].Array()) {
    EXPECT_NO_THROW(content::CheckLevel(level, catalogue)) << level.Path();
  }
}

TEST(ContentCheck, LevelsThatWouldHangOrCrashTheirGameAreRefused) {
  struct Case {
    const char* entry;
    const char* field;  // the field the refusal names
  };
  // Each entry is refused for the field beside it. Indices count from zero, so allItem[3] is the
  // fourth card: the cola in one case, the unknown unicorn in another.
  const Case cases[] = {
      {R"({"level": 1, "miniGameType": "Juggling"})", "miniGameType"},
      {R"({"level": 0, "miniGameType": "LeftOrRight1", "randomItem": true})", "level"},
      // Three turns of two need six cards.
      {R"({"level": 1, "miniGameType": "LeftOrRight1",
           "allItem": ["apple", "kiwi", "pear", "sock", "fish"]})",
       ""},
      {R"({"level": 2, "miniGameType": "YesOrNo1", "allItem": ["cola"]})", ""},
      // A juice cannot be thrown into the blender, and the turn would wait for ever.
      {R"({"level": 1, "miniGameType": "LeftOrRight2",
           "allItem": ["apple", "kiwi", "pear", "cola", "fish", "sock"]})",
       "allItem[3]"},
      {R"({"level": 1, "miniGameType": "LeftOrRight1",
           "allItem": ["apple", "kiwi", "pear", "unicorn", "fish", "sock"]})",
       "allItem[3]"},
      // One prize a slot, each one the boy can take and react to.
      {R"({"level": 6, "miniGameType": "ToothpasteChallenge",
           "listPrize": ["gift_box", "apple", "chili", "cream_cake"]})",
       ""},
      {R"({"level": 6, "miniGameType": "ToothpasteChallenge",
           "listPrize": ["gift_box", "apple", "cola", "cream_cake", "lemon"]})",
       "listPrize[2]"},
  };
  const engine::DataNode catalogue = engine::DataNode::Load("data/props.json");
  for (const Case& each : cases) {
    // The text is inline but parsed under the real file's name, which is the name the refusal must
    // carry.
    const engine::DataNode entry = engine::DataNode::Parse(each.entry, "data/levels.json");
    // Caught by hand because the file and field inside the error are checked, not just its type.
    // An exception of another type leaves the test and fails it.
    try {
      content::CheckLevel(entry, catalogue);
      // Reached only if the level was accepted.
      ADD_FAILURE() << "accepted " << each.entry;
    } catch (const engine::AssetError& refused) {
      EXPECT_EQ(refused.File(), "data/levels.json");
      EXPECT_EQ(refused.Field(), each.field) << each.entry;
    }
  }
}
