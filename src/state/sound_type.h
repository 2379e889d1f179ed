// Every sound of the game, by what it is for. The caller picks the channel (music, effects, the
// girl's voice, the boy's voice); data/sounds.json maps each type to its clip.
#pragma once

#include <optional>
#include <string_view>

enum class SoundType {
  LeftOrRightGirl = 0,
  LeftOrRightBoy = 1,
  LeftGirl = 2,
  RightGirl = 3,
  LeftBoy = 4,
  RightBoy = 5,
  HahaGirl = 6,
  HahaBoy = 7,
  YeahGirl = 8,
  YeahBoy = 9,
  OhNoGirl = 10,
  OhNoBoy = 11,
  CryGirl = 12,
  CryBoy = 13,
  Background = 14,
  Win = 15,
  Lose = 16,
  Clickbutton = 17,
  StartButtonClick = 18,
  PurchaseComplete = 19,
  Blending = 20,
  Pouring = 21,
  HihiGirl = 22,
  HihiBoy = 23,
  AwGirl = 24,
  AwBoy = 25,
  SpicyGirl = 26,
  SpicyBoy = 27,
  SourGirl = 28,
  SourBoy = 29,
  Pop = 30,
  RegretGirl = 31,
  RegretBoy = 32,
  YesNoGirl = 33,
  YesNoBoy = 34,
  YesGirl = 35,
  YesBoy = 36,
  NoGirl = 37,
  NoBoy = 38,
  Drink = 39,
  UpAndDown = 40,
  AngryDad = 41,
  DoorKnocks = 42,
  Celebrate = 43,
  PressToothpaste = 44,
  ToothpasteDown = 45,
  FaceCream = 46,
  Sleepy = 47,
  GirlAngryDraw = 48,
  PrankTime = 49,
  CloseEyes = 50,
  ImDone = 51,
  WantKiss = 52,
  OhNoGirl2 = 53,
};

inline constexpr int kSoundTypeCount = 54;

// The type's name as written above ("OhNoGirl2"); empty for a value outside the list.
std::string_view SoundTypeName(SoundType type);
// The type of a name, exactly as written above.
std::optional<SoundType> SoundTypeFromName(std::string_view name);
