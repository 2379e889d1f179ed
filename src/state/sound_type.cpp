/*
 * Translates sound types to names and back through one table, where a name's position is its enum
 * value.
 */
#include "state/sound_type.h"

#include <array>

namespace {

// The order must follow the enum: a name moved here would change which sound a data file selects.
// Too many names fail to compile, but too few leave empty ones at the end.
constexpr std::array<std::string_view, kSoundTypeCount> kNames = {
    "LeftOrRightGirl",
    "LeftOrRightBoy",
    "LeftGirl",
    "RightGirl",
    "LeftBoy",
    "RightBoy",
    "HahaGirl",
    "HahaBoy",
    "YeahGirl",
    "YeahBoy",
    "OhNoGirl",
    "OhNoBoy",
    "CryGirl",
    "CryBoy",
    "Background",
    "Win",
    "Lose",
    "Clickbutton",
    "StartButtonClick",
    "PurchaseComplete",
    "Blending",
    "Pouring",
    "HihiGirl",
    "HihiBoy",
    "AwGirl",
    "AwBoy",
    "SpicyGirl",
    "SpicyBoy",
    "SourGirl",
    "SourBoy",
    "Pop",
    "RegretGirl",
    "RegretBoy",
    "YesNoGirl",
    "YesNoBoy",
    "YesGirl",
    "YesBoy",
    "NoGirl",
    "NoBoy",
    "Drink",
    "UpAndDown",
    "AngryDad",
    "DoorKnocks",
    "Celebrate",
    "PressToothpaste",
    "ToothpasteDown",
    "FaceCream",
    "Sleepy",
    "GirlAngryDraw",
    "PrankTime",
    "CloseEyes",
    "ImDone",
    "WantKiss",
    "OhNoGirl2",
};

}  // namespace

std::string_view SoundTypeName(SoundType type) {
  // A negative value turns into a huge unsigned index, so the one bound check rejects it too.
  const auto index = static_cast<size_t>(type);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<SoundType> SoundTypeFromName(std::string_view name) {
  // Case counts: "Pop" gives 30, "pop" gives nothing.
  for (size_t index = 0; index < kNames.size(); ++index) {
    if (kNames[index] == name) return static_cast<SoundType>(index);
  }
  return std::nullopt;
}
