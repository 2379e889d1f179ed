// The player's three switches on the settings screen.
#pragma once

enum class SettingType { Music = 0, SoundFX = 1, Vibration = 2 };
