// The ads-mediation layer as the game sees it: it loads ads on its own schedule and shows a
// rewarded ad, a banner and, by itself while they are switched on, app-open ads. What happens to
// a shown ad arrives later through its events, on the main thread. A phone port puts its
// mediation library behind this; the desktop stand-in draws labelled placeholder cards.
#pragma once

#include "services/ads/ad_event.h"

#include <string>

namespace services {

// What the layer knows of an ad that was paid for, handed on unchanged.
struct AdInfo {
  double revenue = 0;  // in US dollars
  std::string network_name;
  std::string placement;
  std::string ad_unit_id;
};

struct AdEvents {
  // The viewer earned the reward of the rewarded ad on show.
  AdEvent<> rewarded_completed;
  AdEvent<> interstitial_completed;
  // The viewer closed the rewarded ad before its reward.
  AdEvent<const AdInfo&> rewarded_skipped;
  AdEvent<const AdInfo&> rewarded_revenue_paid;
  AdEvent<const AdInfo&> banner_revenue_paid;
  AdEvent<const AdInfo&> interstitial_revenue_paid;
};

class Ads {
 public:
  virtual ~Ads() = default;

  virtual AdEvents& Events() = 0;
  // The layer's ad client has started; calls made before go to the layer as they are.
  virtual bool IsInitialized() const = 0;
  virtual bool IsRewardedReady() const = 0;
  // Shows the rewarded ad if one is ready; nothing otherwise.
  virtual void ShowRewarded() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // Whether the layer shows an app-open ad when the app comes back to the front.
  virtual void SetAppOpenEnabled(bool enabled) = 0;
  // Told by the host when the app returns from the background.
  virtual void OnReturnFromBackground() = 0;
};

}  // namespace services
