// The pool of emoji pictures that burst from a character reacting to a drink or a choice:
// good ones, bad ones and one for a very bad reaction. Each burst draws three afresh.
#pragma once

#include "engine/assets/sprite.h"

#include <string_view>
#include <vector>

class EmojiConfig {
 public:
  static constexpr std::string_view kDataFile = "data/emoji.json";
  // How many pictures a burst shows (each of them twice).
  static constexpr size_t kPerBurst = 3;

  std::vector<engine::Sprite> GoodEmoji;
  std::vector<engine::Sprite> BadEmoji;
  engine::Sprite emojiVeryBad;

  // Reads the pools; a list shorter than a burst is an AssetError naming it.
  static EmojiConfig Load(std::string_view relative = kDataFile);

  // Shuffles both lists, then answers the first three good (true) or bad (false) pictures. A
  // list too short to serve a draw is logged and answers what it has.
  std::vector<engine::Sprite> GetRandomEmoji(bool status);
  void ShuffeList();
  std::vector<engine::Sprite> GetEmojiVerryBad() const;
};
