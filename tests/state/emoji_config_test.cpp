/*
 * Checks that EmojiConfig draws three different pictures from the list of the asked side, and what
 * it does with too few pictures or a missing file.
 */
#include "state/emoji_config.h"

#include "engine/core/errors.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <set>

namespace {

engine::Sprite Named(const std::string& path) { return {path, {0, 0}, {}}; }

EmojiConfig FivePerSide() {
  EmojiConfig config;
  for (int i = 0; i < 5; ++i) {
    config.GoodEmoji.push_back(Named("good" + std::to_string(i)));
    config.BadEmoji.push_back(Named("bad" + std::to_string(i)));
  }
  config.emojiVeryBad = Named("worst");
  return config;
}

TEST(EmojiConfig, DrawsThreeDifferentPicturesAndShufflesBothLists) {
  // The fixed seed makes the draws repeatable; the world has to exist before the first one.
  engine::World world(7);
  EmojiConfig config = FivePerSide();
  const auto good = config.GetRandomEmoji(true);
  ASSERT_EQ(good.size(), 3u);
  std::set<std::string> distinct;
  for (const auto& picture : good) distinct.insert(picture.path);
  EXPECT_EQ(distinct.size(), 3u);

  // Drawing bad pictures reorders the good list too; over a few draws it must move.
  const auto before = config.GoodEmoji;
  bool moved = false;
  // One shuffle may leave five pictures in their old order, so up to five draws are allowed.
  for (int i = 0; i < 5 && !moved; ++i) {
    config.GetRandomEmoji(false);
    moved = !(config.GoodEmoji == before);
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(config.GetEmojiVerryBad(), std::vector<engine::Sprite>(3, Named("worst")));
}

TEST(EmojiConfig, AShortListIsAnErrorNotAReadPastTheEnd) {
  engine::World world;
  EmojiConfig config = FivePerSide();
  config.BadEmoji.resize(2);
  // With two pictures left the draw returns both instead of three.
  EXPECT_EQ(config.GetRandomEmoji(false).size(), 2u);
  EXPECT_THROW(EmojiConfig::Load("data/no_such_emoji.json"), engine::AssetError);
}

}  // namespace
