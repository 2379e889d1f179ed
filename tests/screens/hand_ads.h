// An ads layer for the screens' tests whose rewarded ad is ready or not; whether the viewer
// watches or skips a shown ad is the test's call (AdsManager's completed and skipped handlers).
#pragma once

#include "services/ads/ads.h"

namespace screens_test {

class HandAds : public services::Ads {
 public:
  bool ready = true;
  int shown = 0;

  services::AdEvents& Events() override { return events_; }
  bool IsInitialized() const override { return true; }
  bool IsRewardedReady() const override { return ready; }
  void ShowRewarded() override { ++shown; }
  void ShowBanner() override {}
  void HideBanner() override {}
  void SetAppOpenEnabled(bool) override {}
  void OnReturnFromBackground() override {}

 private:
  services::AdEvents events_;
};

}  // namespace screens_test
