// One look of a character in the skin catalogue: its pictures, materials and textures, how it
// is obtained and its price. Its unlock state, the one part that changes, lives in the
// preference store under "Skin{0}" with the skin's Id, so even a catalogue entry that is const
// can be unlocked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class DataNode;
}

// How a skin is obtained.
enum class SkinType : int32_t { None = 0, Coin = 1, Ads = 2, Daily = 3 };

struct SkinData {
  static constexpr std::string_view kUnlockKey = "Skin{0}";

  std::string icon;   // a small picture; nothing shows it yet
  std::string image;  // the picture on the skin's item of the skin screen
  int Id = 0;
  ::SkinType SkinType = ::SkinType::None;
  int Coin = 0;  // price in coins
  int DayDaily = 0;
  // Names of the body's material and textures (plain, hot and ice-cream states).
  std::string mat;
  std::string matHot;
  std::string matIceCream;
  std::string texture;
  std::string textureHot;
  std::string textureIceCream;

  // Any stored value above 0 counts as unlocked; writes 1 or 0.
  bool IsUnlocked() const;
  void SetIsUnlocked(bool value) const;
  static std::string UnlockKey(int id);

  // One entry of a catalogue file: id, type ("None", "Coin", "Ads" or "Daily"), coin, dayDaily,
  // and the picture, material and texture names.
  static SkinData FromData(const engine::DataNode& entry);
};
