/*
 * Loads the emoji pools and draws bursts from them. Loading refuses a good or bad list shorter
 * than a burst; each random draw then reorders the pools in place and copies pictures from the
 * front of one. The very bad reaction skips the shuffle and repeats its single picture.
 */
#include "state/emoji_config.h"

#include "engine/assets/data_node.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace {

engine::Sprite Picture(const engine::DataNode& node) { return {node.String(), {0, 0}, {}}; }

std::vector<engine::Sprite> Pictures(const engine::DataNode& list) {
  if (list.Size() < EmojiConfig::kPerBurst) {
    throw engine::AssetError(
        list.Source(), list.Path(),
        "needs at least " + std::to_string(EmojiConfig::kPerBurst) + " pictures");
  }
  std::vector<engine::Sprite> pictures;
  for (const engine::DataNode& entry : list.Array()) pictures.push_back(Picture(entry));
  return pictures;
}

// The same in-place shuffle for each list: position i swaps with a random later one.
void Shuffle(std::vector<engine::Sprite>& list) {
  // The generator belongs to the current world, so shuffling needs one to exist.
  engine::Random& random = engine::World::Current().Rng();
  const int size = static_cast<int>(list.size());
  // The range starts at i, so a picture may stay where it is: with three pictures, position 0
  // draws from 0 to 2, position 1 from 1 to 2, and position 2 keeps what is left.
  for (int i = 0; i < size; ++i) std::swap(list[i], list[random.Range(i, size)]);
}

}  // namespace

EmojiConfig EmojiConfig::Load(std::string_view relative) {
  const engine::DataNode root = engine::DataNode::Load(relative);
  EmojiConfig config;
  config.GoodEmoji = Pictures(root["GoodEmoji"]);
  config.BadEmoji = Pictures(root["BadEmoji"]);
  config.emojiVeryBad = Picture(root["emojiVeryBad"]);
  return config;
}

void EmojiConfig::ShuffeList() {
  Shuffle(GoodEmoji);
  Shuffle(BadEmoji);
}

std::vector<engine::Sprite> EmojiConfig::GetRandomEmoji(bool status) {
  // Both lists are shuffled whichever is asked for, so the pools' file order is lost after the
  // first draw.
  ShuffeList();
  const std::vector<engine::Sprite>& list = status ? GoodEmoji : BadEmoji;
  if (list.size() < kPerBurst) {
    // Drawing past the end would read nothing; show what there is.
    engine::log::Error("EmojiConfig: the {} list has {} pictures, a burst needs {}",
                       status ? "good" : "bad", list.size(), kPerBurst);
  }
  const auto count = static_cast<long>(std::min(list.size(), kPerBurst));
  // The burst is a copy, so a later shuffle cannot change pictures already handed out.
  return {list.begin(), list.begin() + count};
}

std::vector<engine::Sprite> EmojiConfig::GetEmojiVerryBad() const {
  return std::vector<engine::Sprite>(kPerBurst, emojiVeryBad);
}
