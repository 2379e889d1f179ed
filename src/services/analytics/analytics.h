// The analytics service as the game uses it: named events, each with at most a few named text
// parameters, a switch for collection, and the service's standard login event. It also answers
// whether the platform that analytics and the remote settings stand on is usable. A phone port
// puts its analytics library behind this; the desktop stand-in writes what it is told to a file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// Whether the services' platform is usable, and why not when it is not.
enum class DependencyStatus { Available, Missing, Disabled, NeedsUpdate, Other };

std::string_view DependencyStatusName(DependencyStatus status);

struct EventParameter {
  std::string name;
  std::string value;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  // Checks, and where it can fixes, what the services need. `done` may run on any thread,
  // during the call or later.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;
  virtual std::string_view LoginEventName() const = 0;
};

}  // namespace services
