// The desktop stand-in for analytics: no network; each call becomes a line of the event log in
// the data folder. Its platform is always available, and it says so during the call.
#pragma once

#include "services/analytics/analytics.h"

#include <memory>

namespace services {

class EventLog;

class LocalAnalytics : public Analytics {
 public:
  static constexpr std::string_view kLoginEvent = "login";

  explicit LocalAnalytics(std::shared_ptr<EventLog> log);

  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(std::string_view name) override;
  void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;
  std::string_view LoginEventName() const override { return kLoginEvent; }

 private:
  std::shared_ptr<EventLog> log_;
};

}  // namespace services
