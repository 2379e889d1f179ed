// The desktop stand-in for the ads layer: plainly labelled placeholder cards on a canvas above
// the game, and no network. A rewarded ad is a card that counts three seconds down and then
// pays its reward; its `AdClose` button skips it. While a card shows, the game is paused: its
// scaled time stands still and it reads no pointer (the card's own button still works). Events
// arrive on a later frame, on the main thread. The banner is a slim strip along the bottom
// edge, and an app-open card shows on return from the background while app-open ads are on.
#pragma once

#include "services/ads/ads.h"

#include <memory>

namespace engine {
class World;
}

namespace services {

class LocalAds : public Ads {
 public:
  // Seconds a rewarded card counts down before it pays.
  static constexpr float kRewardedSeconds = 3;

  // Builds its canvas in the world, where it survives scene changes; the client starts on the
  // world's next frame.
  explicit LocalAds(engine::World& world);
  // Takes its canvas away and unpauses the game, if its world still stands.
  ~LocalAds() override;
  LocalAds(const LocalAds&) = delete;
  LocalAds& operator=(const LocalAds&) = delete;

  AdEvents& Events() override;
  bool IsInitialized() const override;
  // Ready while the switch is on, no card shows and its canvas stands.
  bool IsRewardedReady() const override;
  void ShowRewarded() override;
  void ShowBanner() override;
  void HideBanner() override;
  void SetAppOpenEnabled(bool enabled) override;
  void OnReturnFromBackground() override;

  // --- the stand-in's own switches and state, for the test driver and tests
  // Whether a rewarded ad is ready to show; on at launch.
  void SetRewardedReady(bool ready);
  bool AppOpenEnabled() const;
  bool BannerShown() const;
  // A rewarded or app-open card is on screen, and the game paused beneath it.
  bool CardShown() const;

 private:
  struct Core;
  std::shared_ptr<Core> core_;
};

}  // namespace services
