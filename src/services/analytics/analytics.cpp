/*
 * Turns a dependency status into fixed text that callers may keep, since the views point at string
 * literals.
 */
#include "services/analytics/analytics.h"

namespace services {

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::Missing:
      return "Missing";
    case DependencyStatus::Disabled:
      return "Disabled";
    case DependencyStatus::NeedsUpdate:
      return "NeedsUpdate";
    case DependencyStatus::Other:
      return "Other";
  }
  // Reached only by a value outside the enumerators.
  return "Other";
}

}  // namespace services
