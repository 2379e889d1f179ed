/*
 * Feeds command lines to ParseOptions as word lists and checks either the OptionError it throws or
 * the Options it returns, then checks the grid that LayOut picks for a number of models. A parsed
 * line yields one Look per model, in the order the models are named, so the tests read shared and
 * per-model settings back by index. The layout test needs no parsed options: it passes only a
 * model count.
 */
#include "model_sheet/grid_layout.h"
#include "model_sheet/options.h"

#include <gtest/gtest.h>

#include <sstream>

namespace model_sheet {
namespace {

// Splits on whitespace alone, with no quoting, so an argument in these tests can't contain a
// space. An empty line gives an empty list, which is how the "" case below stands for a run
// without arguments.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST(ModelSheetOptionsTest, RejectsBadCommandLines) {
  const char* const bad[] = {
      "",
      "out.png",
      "out.jpg a.glb",
      "--size 600 out.png a.glb",
      "--size 0x600 out.png a.glb",
      "--size 600x600 out.png a.glb",  // wider than the game draws
      "--size 300x4OO out.png a.glb",
      "--columns 0 out.png a.glb",
      "--columns two out.png a.glb",
      "--camera 1,2 out.png a.glb",
      "--camera 1,2,3,4 out.png a.glb",
      "--camera 1,,3 out.png a.glb",
      "--look 0,0,0 out.png a.glb",
      "--camera 0,1,2 --fov 0 out.png a.glb",
      "--camera 0,1,2 --columns 2 out.png a.glb",
      "--at 1 out.png a.glb",
      "--clip idle --at -1 out.png a.glb",
      "--morph Smile out.png a.glb",
      "--morph =1 out.png a.glb",
      "--morph Smile=lots out.png a.glb",
      "--colour red out.png a.glb",
      "out.png a.glb --size",
      "out.png a.glb --at 1",  // a cell's own time needs a clip too
      "--texture Body out.png a.glb",
      "--texture =x.png out.png a.glb",
      "--effect @Mouth out.png a.glb",
      "--effect Heart@ out.png a.glb",
      "--distance 0 out.png a.glb",
      "--camera 0,1,2 out.png a.glb --distance 2",
  };
  // Only an OptionError passes; another exception type fails as surely as none. EXPECT lets the
  // remaining lines run after a failure, and the streamed line tells which one it was.
  for (const char* line : bad) {
    EXPECT_THROW(ParseOptions(Words(line)), OptionError) << line;
  }
}

TEST(ModelSheetOptionsTest, ReadsEveryOption) {
  const Options options = ParseOptions(
      Words("--size 600x900 --camera 1,2.5,-3 --look 0,1,0 --fov 35 --clip wave --at 0.25 "
            "--morph Smile=0.8 --morph Blink=1 out.png models/a.glb /abs/b.glb"));
  EXPECT_EQ(options.size, glm::ivec2(600, 900));
  ASSERT_TRUE(options.camera);
  EXPECT_EQ(options.camera->position, engine::Vec3(1, 2.5f, -3));
  EXPECT_EQ(options.camera->look, engine::Vec3(0, 1, 0));
  EXPECT_FLOAT_EQ(options.camera->field_of_view, 35);
  // Both models follow the options, so each look must carry the same clip, time and morphs, with
  // the morphs in the order they were given.
  ASSERT_EQ(options.looks.size(), 2u);
  for (const Look& look : options.looks) {
    EXPECT_EQ(look.clip, "wave");
    EXPECT_FLOAT_EQ(look.clip_seconds, 0.25f);
    ASSERT_EQ(look.morphs.size(), 2u);
    EXPECT_EQ(look.morphs[1].name, "Blink");
    EXPECT_FLOAT_EQ(look.morphs[0].weight, 0.8f);
  }
  EXPECT_EQ(options.output, "out.png");
  EXPECT_EQ(options.models, (std::vector<std::string>{"models/a.glb", "/abs/b.glb"}));
}

// Options before the first model are every cell's; those after a model are its own, added to
// the shared ones (a clip replaced, morphs and hidden nodes added).
TEST(ModelSheetOptionsTest, OptionsAfterAModelAreItsOwn) {
  const Options options = ParseOptions(
      Words("--clip idle --hide Outfit_ --morph Smile=1 out.png girl.glb --label Sad --morph Sad=1 "
            "boy.glb --clip blind_idle --show Blindfold --texture Body=hot.png "
            "--effect Spicy@EarLeft --effect Heart --frame Face --distance 2.5"));
  ASSERT_EQ(options.looks.size(), 2u);
  const Look& girl = options.looks[0];
  EXPECT_EQ(girl.label, "Sad");
  EXPECT_EQ(girl.clip, "idle");
  ASSERT_EQ(girl.morphs.size(), 2u);
  EXPECT_EQ(girl.morphs[1].name, "Sad");
  // What is given after boy.glb must not reach back to the girl: she has neither his Blindfold nor
  // his distance.
  EXPECT_TRUE(girl.show.empty());
  EXPECT_FALSE(girl.distance);

  const Look& boy = options.looks[1];
  EXPECT_EQ(boy.label, "");
  EXPECT_EQ(boy.clip, "blind_idle");
  // Just the shared Smile: the girl's own Sad must not carry over to the model after her.
  ASSERT_EQ(boy.morphs.size(), 1u);
  EXPECT_EQ(boy.hide, std::vector<std::string>{"Outfit_"});
  EXPECT_EQ(boy.show, std::vector<std::string>{"Blindfold"});
  ASSERT_EQ(boy.textures.size(), 1u);
  EXPECT_EQ(boy.textures[0].node, "Body");
  EXPECT_EQ(boy.textures[0].path, "hot.png");
  ASSERT_EQ(boy.effects.size(), 2u);
  EXPECT_EQ(boy.effects[0].name, "Spicy");
  EXPECT_EQ(boy.effects[0].node, "EarLeft");
  // An effect written without "@" names no node, so the field stays empty.
  EXPECT_EQ(boy.effects[1].node, "");
  EXPECT_EQ(boy.frame, "Face");
  EXPECT_EQ(boy.distance, 2.5f);
}

// A picked layout must keep the game's shape, or the picture gets bars; every model gets a cell.
TEST(ModelSheetLayoutTest, PickedLayoutsFitTheGameAndHoldEveryModel) {
  for (const int count : {1, 2, 3, 7, 35, 100}) {
    const GridLayout layout = LayOut(count, std::nullopt, std::nullopt);
    // Width to height may be at most 3 to 4, compared in whole numbers: 600x900 gives 2400 against
    // 2700 and fits, 600x600 gives 2400 against 1800 and doesn't.
    EXPECT_LE(layout.size.x * 4, layout.size.y * 3) << count;
    EXPECT_GE(layout.columns * layout.rows, count) << count;
    // Cells count from 0, so this is the last model's; the small tolerance on its y allows for
    // float rounding.
    const engine::Vec4 last = layout.CellViewport(count - 1);
    EXPECT_GE(last.y, -1e-5f) << count;
  }
}

}  // namespace
}  // namespace model_sheet
