// Haptic feedback as the game asks for it: a short tap of a given strength, and a switch that
// the player's vibration setting turns. A phone port puts its haptics library behind this; the
// desktop stand-in rumbles the host's haptic device.
#pragma once

namespace services {

enum class HapticImpact { Light, Medium, Heavy };

class Haptics {
 public:
  virtual ~Haptics() = default;

  // One tap; nothing while switched off.
  virtual void Play(HapticImpact impact) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
};

}  // namespace services
