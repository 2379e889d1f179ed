// Fakes of the outside services that write down what the game asked of them, and the thread it
// asked on, for the tests of the ads and analytics managers.
#pragma once

#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "services/attribution/attribution.h"

#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace test_services {

// Each event as "name" or "name parameter=value"; every send throws while `failing`.
class RecordingAnalytics : public services::Analytics {
 public:
  services::DependencyStatus status = services::DependencyStatus::Available;
  bool failing = false;
  std::vector<std::string> sent;

  void CheckDependencies(std::function<void(services::DependencyStatus)> done) override {
    done(status);
  }
  void SetCollectionEnabled(bool enabled) override {
    sent.push_back(enabled ? "collection on" : "collection off");
  }
  void LogEvent(std::string_view name) override { LogEvent(name, {}); }
  void LogEvent(std::string_view name,
                const std::vector<services::EventParameter>& parameters) override {
    if (failing) throw std::runtime_error("no connection");
    std::string line(name);
    for (const auto& parameter : parameters) line += " " + parameter.name + "=" + parameter.value;
    sent.push_back(line);
  }
  std::string_view LoginEventName() const override { return "login"; }
};

class RecordingAttribution : public services::Attribution {
 public:
  std::vector<services::AdRevenue> tracked;
  void TrackAdRevenue(const services::AdRevenue& revenue) override { tracked.push_back(revenue); }
};

// An ads layer that only notes its app-open switch, and where it was thrown.
class SwitchOnlyAds : public services::Ads {
 public:
  std::optional<bool> app_open;
  std::thread::id switched_on;

  services::AdEvents& Events() override { return events_; }
  bool IsInitialized() const override { return true; }
  bool IsRewardedReady() const override { return false; }
  void ShowRewarded() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void SetAppOpenEnabled(bool enabled) override {
    app_open = enabled;
    switched_on = std::this_thread::get_id();
  }
  void OnReturnFromBackground() override {}

 private:
  services::AdEvents events_;
};

}  // namespace test_services
