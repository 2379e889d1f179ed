/*
 * Holds one implementation of each outside service and hands it out by reference. The registry
 * starts with inert implementations, and a setter swaps in a real one or, given null, a fresh
 * inert one. A slot is therefore never null, which is what lets the getters dereference without a
 * check. Callers reach the shared instance through Current.
 */
#include "services/services.h"

namespace services {
namespace {

// Remembers the switch although it never taps, so a setting written through it reads back as
// written.
class InertHaptics : public Haptics {
 public:
  void Play(HapticImpact) override {}
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }

 private:
  bool enabled_ = true;
};

class InertVibratorHost : public VibratorHost {
 public:
  void Vibrate(std::int64_t) override {}
  void Cancel() override {}
};

// Never initialised, never ready: rewarded offers stay "not ready" and no event comes.
class InertAds : public Ads {
 public:
  // A real events object, so subscribing works as it does on a live layer; nothing here raises its
  // events.
  AdEvents& Events() override { return events_; }
  bool IsInitialized() const override { return false; }
  bool IsRewardedReady() const override { return false; }
  void ShowRewarded() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void SetAppOpenEnabled(bool) override {}
  void OnReturnFromBackground() override {}

 private:
  AdEvents events_;
};

// Its platform never answers, so nothing that waits on it starts.
class InertAnalytics : public Analytics {
 public:
  // The callback is dropped uncalled, so AnalyticsManager never gets as far as setting defaults,
  // fetching settings or logging the login event.
  void CheckDependencies(std::function<void(DependencyStatus)>) override {}
  void SetCollectionEnabled(bool) override {}
  void LogEvent(std::string_view) override {}
  void LogEvent(std::string_view, const std::vector<EventParameter>&) override {}
  std::string_view LoginEventName() const override { return "login"; }
};

class InertAttribution : public Attribution {
 public:
  void TrackAdRevenue(const AdRevenue&) override {}
};

// A fetch never ends, so nothing is ever read from it.
class InertRemoteConfig : public RemoteConfig {
 public:
  // Defaults are dropped too, so GetString is empty even for a key that was given one.
  void SetDefaults(const Defaults&) override {}
  void Fetch(double, std::function<void(FetchOutcome)>) override {}
  void Activate() override {}
  FetchStatus LastFetchStatus() const override { return FetchStatus::NoFetchYet; }
  std::string GetString(std::string_view) const override { return ""; }
};

}  // namespace

// Null through each setter fills every slot. A service added to the registry needs its line here,
// or its getter would dereference null.
Registry::Registry() {
  SetHaptics(nullptr);
  SetVibratorHost(nullptr);
  SetAds(nullptr);
  SetAnalytics(nullptr);
  SetAttribution(nullptr);
  SetRemoteConfig(nullptr);
}

// The old service loses the registry's share, so a reference taken earlier from Haptics() stays
// valid only while someone else holds that service. The other setters work the same way.
void Registry::SetHaptics(std::shared_ptr<services::Haptics> haptics) {
  haptics_ = haptics ? std::move(haptics) : std::make_shared<InertHaptics>();
}

void Registry::SetVibratorHost(std::shared_ptr<services::VibratorHost> host) {
  vibrator_host_ = host ? std::move(host) : std::make_shared<InertVibratorHost>();
}

void Registry::SetAds(std::shared_ptr<services::Ads> ads) {
  ads_ = ads ? std::move(ads) : std::make_shared<InertAds>();
}

void Registry::SetAnalytics(std::shared_ptr<services::Analytics> analytics) {
  analytics_ = analytics ? std::move(analytics) : std::make_shared<InertAnalytics>();
}

void Registry::SetAttribution(std::shared_ptr<services::Attribution> attribution) {
  attribution_ = attribution ? std::move(attribution) : std::make_shared<InertAttribution>();
}

void Registry::SetRemoteConfig(std::shared_ptr<services::RemoteConfig> remote_config) {
  remote_config_ = remote_config ? std::move(remote_config) : std::make_shared<InertRemoteConfig>();
}

Registry& Current() {
  static Registry registry;
  return registry;
}

}  // namespace services
