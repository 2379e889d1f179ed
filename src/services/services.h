// Where the game finds the outside services. The app installs the stand-ins (or a port its real
// services) at start; tests install fakes. A service nobody installed is an inert one that does
// nothing, so game code never checks.
#pragma once

#include "services/haptics/haptics.h"
#include "services/haptics/vibrator_host.h"

#include <memory>

namespace services {

class Registry {
 public:
  Registry();

  services::Haptics& Haptics() const { return *haptics_; }
  // Null puts the inert one back.
  void SetHaptics(std::shared_ptr<services::Haptics> haptics);

  services::VibratorHost& VibratorHost() const { return *vibrator_host_; }
  void SetVibratorHost(std::shared_ptr<services::VibratorHost> host);

 private:
  std::shared_ptr<services::Haptics> haptics_;
  std::shared_ptr<services::VibratorHost> vibrator_host_;
};

// The registry of this process.
Registry& Current();

}  // namespace services
