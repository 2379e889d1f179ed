// Where the game finds the outside services. The app installs the stand-ins (or a port its real
// services) at start; tests install fakes. A service nobody installed is an inert one that does
// nothing, so game code never checks.
#pragma once

#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "services/attribution/attribution.h"
#include "services/haptics/haptics.h"
#include "services/haptics/vibrator_host.h"
#include "services/remote_config/remote_config.h"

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

  services::Ads& Ads() const { return *ads_; }
  void SetAds(std::shared_ptr<services::Ads> ads);

  services::Analytics& Analytics() const { return *analytics_; }
  void SetAnalytics(std::shared_ptr<services::Analytics> analytics);

  services::Attribution& Attribution() const { return *attribution_; }
  void SetAttribution(std::shared_ptr<services::Attribution> attribution);

  services::RemoteConfig& RemoteConfig() const { return *remote_config_; }
  void SetRemoteConfig(std::shared_ptr<services::RemoteConfig> remote_config);

 private:
  std::shared_ptr<services::Haptics> haptics_;
  std::shared_ptr<services::VibratorHost> vibrator_host_;
  std::shared_ptr<services::Ads> ads_;
  std::shared_ptr<services::Analytics> analytics_;
  std::shared_ptr<services::Attribution> attribution_;
  std::shared_ptr<services::RemoteConfig> remote_config_;
};

// The registry of this process.
Registry& Current();

}  // namespace services
