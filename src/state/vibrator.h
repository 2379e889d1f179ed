// The phone's plain vibrator, apart from the haptic taps that SoundManager plays: buzz for a
// while, or stop. Nothing in the game calls it yet; it follows the player's vibration setting.
#pragma once

#include <cstdint>

namespace services {
class Registry;
class VibratorHost;
}  // namespace services

class Vibrator {
 public:
  Vibrator() = delete;

  // Buzzes for a while, if vibration is on.
  static void Vibrate(std::int64_t milliseconds);
  // Always true: every host stands in for the phone the game is made for.
  static bool IsAndroid() { return true; }
  // Stops a buzz, whatever the setting.
  static void Cancels();

 private:
  // The vibrator service of the running host. The host is found once and kept; its service is
  // asked for at each call, since a port or a test may install another one meanwhile.
  static services::VibratorHost& Service();

  static inline services::Registry* currentActivity = nullptr;
};
