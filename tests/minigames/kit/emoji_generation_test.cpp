/*
 * Checks a picture burst and a mood meter by building them in a bare world, driving them and
 * reading back their faces. Make wires a config and child faces into a burst, Init picks a pool
 * and shows the faces, ticks carry them outwards, and ClearListEmoji hides them again. The second
 * test feeds both components too few pictures and expects logged errors with the rest still
 * working.
 */
#include "minigames/kit/emoji_generation.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "minigames/kit/emoji_bar.h"
#include "state/emoji_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr float kStep = 1 / 50.0f;

std::vector<engine::Sprite> Pictures(const char* prefix, int count) {
  std::vector<engine::Sprite> pictures;
  pictures.reserve(count);
  // The number after the prefix makes pictures distinguishable, as in "good0" and "good1", while
  // the prefix tells which pool one came from.
  for (int i = 0; i < count; ++i) pictures.push_back({prefix + std::to_string(i), {}, {}});
  return pictures;
}

class EmojiGenerationTest : public ::testing::Test {
 protected:
  // One face more than a burst throws, to show that only six fly.
  EmojiGeneration& Make(int good_pictures) {
    auto config = std::make_shared<EmojiConfig>();
    config->GoodEmoji = Pictures("good", good_pictures);
    config->BadEmoji = Pictures("bad", 5);
    config->emojiVeryBad = {"verybad", {}, {}};
    // Filled in by the spawn callback, which runs before Spawn returns, so the reference handed
    // back is valid.
    EmojiGeneration* made = nullptr;
    world.Spawn("Burst", nullptr, [&](engine::GameObject& object) {
      made = &object.AddComponent<EmojiGeneration>();
      made->emojiConfig = config;
      for (size_t i = 0; i <= EmojiGeneration::kFaces; ++i) {
        object.CreateChild("Face").AddComponent<engine::Image>();
      }
    });
    return *made;
  }
  static const std::string& PictureOf(const engine::GameObject& face) {
    return face.GetComponent<engine::Image>()->sprite.path;
  }

  engine::World world;
};

TEST_F(EmojiGenerationTest, ABurstThrowsThreePicturesTwiceEachFromThePoolItAskedFor) {
  struct Case {
    bool status;
    bool verrybad;
    const char* pool;
    size_t distinct;
  };
  for (const Case& c : {Case{true, false, "good", 3}, Case{false, false, "bad", 3},
                        Case{true, true, "verybad", 1}}) {
    SCOPED_TRACE(c.pool);
    EmojiGeneration& burst = Make(5);
    burst.Init(c.status, c.verrybad);
    const auto& faces = burst.Owner().Children();
    std::set<std::string> shown;
    for (size_t i = 0; i < EmojiGeneration::kFaces; ++i) {
      EXPECT_TRUE(faces[i]->ActiveSelf());
      // Integer division rounds down to the even neighbour: face 5 gives 5 / 2 * 2 = 4, so faces 4
      // and 5 must match.
      EXPECT_EQ(PictureOf(*faces[i]), PictureOf(*faces[i / 2 * 2]));
      // Searching backwards from position 0 is a prefix test, so "verybad" does not pass for
      // "bad".
      EXPECT_EQ(PictureOf(*faces[i]).rfind(c.pool, 0), 0u) << PictureOf(*faces[i]);
      shown.insert(PictureOf(*faces[i]));
    }
    EXPECT_EQ(shown.size(), c.distinct);
    EXPECT_FALSE(faces.back()->ActiveSelf());

    // Each face lands within ten throws' radius, and they stay until cleared.
    for (float t = 0; t < 2; t += kStep) world.Tick(kStep);
    for (size_t i = 0; i < EmojiGeneration::kFaces; ++i) {
      const engine::Vec3 at = faces[i]->GetTransform().LocalPosition();
      // The conversion to Vec2 drops depth, so the radius is measured in the picture plane only.
      EXPECT_LE(glm::length(engine::Vec2(at)), 10 * EmojiGeneration::kThrowRadius + 1e-3f);
      EXPECT_TRUE(faces[i]->ActiveSelf());
    }
    burst.ClearListEmoji();
    for (const auto& face : faces) EXPECT_FALSE(face->ActiveSelf());
  }
}

TEST_F(EmojiGenerationTest, ShortPictureListsAreLoggedErrorsNotCrashes) {
  {
    SCOPED_TRACE("two good pictures for a burst of three");
    EmojiGeneration& burst = Make(2);
    // Read after Make, so errors logged while building the burst cannot satisfy the check below.
    const int errors = engine::log::ErrorCount();
    burst.Init(true, false);
    EXPECT_GT(engine::log::ErrorCount(), errors);
    const auto& faces = burst.Owner().Children();
    // Two pictures fill two pairs, faces 0 to 3, which makes 3 the last visible index.
    EXPECT_TRUE(faces[3]->ActiveSelf());
    EXPECT_FALSE(faces[4]->ActiveSelf());  // no third picture: its faces stay hidden
  }
  {
    SCOPED_TRACE("a mood meter without faces");
    EmojiBar* bar = nullptr;
    world.Spawn("Meter", nullptr, [&](engine::GameObject& object) {
      bar = &object.AddComponent<EmojiBar>();
      bar->emoji = object.CreateChild("Face");
      bar->emoji->AddComponent<engine::Image>();
    });
    const int errors = engine::log::ErrorCount();
    bar->Setup();
    bar->ChangeEmoji(1);
    for (float t = 0; t < 2; t += kStep) world.Tick(kStep);
    EXPECT_GT(engine::log::ErrorCount(), errors);
    EXPECT_EQ(bar->Status(), 3);
  }
}

}  // namespace
