#include "state/vibrator.h"

#include "services/services.h"
#include "state/game_base.h"

void Vibrator::Vibrate(std::int64_t milliseconds) {
  if (!GameBase::IsVibrateOn()) return;
  services::Current().VibratorHost().Vibrate(milliseconds);
}

void Vibrator::Cancels() { services::Current().VibratorHost().Cancel(); }
