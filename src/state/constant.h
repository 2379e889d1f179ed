// Named texts of the game's template. Only CONFIG_PATH is used: the name of the tuning asset.
#pragma once

#include <string_view>

namespace Game_Base::Common {

class Constant {
 public:
  static constexpr std::string_view LEVEL = "Level_{0}";
  static constexpr std::string_view LEVEL_BONUS = "LevelBonus_{0}";
  static constexpr std::string_view LEVEL_TEXT = "LEVEL {0}";
  static constexpr std::string_view LEVEL_BONUS_TEXT = "LEVEL BONUS";
  static constexpr std::string_view LOADING = "Loading {0}%";
  static constexpr std::string_view CONFIG_PATH = "Config";
  static constexpr std::string_view EFFECT_RESOURCE_PATH = "EffectResource";
  static constexpr std::string_view SKIN_RESOURCE_PATH = "SkinResource";
};

}  // namespace Game_Base::Common
