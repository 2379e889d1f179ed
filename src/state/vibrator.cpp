/*
 * Passes buzz and stop requests to the host's vibrator service; only starting a buzz looks at the
 * player's setting.
 */
#include "state/vibrator.h"

#include "services/services.h"
#include "state/game_base.h"

services::VibratorHost& Vibrator::Service() {
  if (!currentActivity) currentActivity = &services::Current();
  return currentActivity->VibratorHost();
}

void Vibrator::Vibrate(std::int64_t milliseconds) {
  if (!GameBase::IsVibrateOn()) return;
  Service().Vibrate(milliseconds);
}

void Vibrator::Cancels() { Service().Cancel(); }
