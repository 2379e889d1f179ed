// The attribution service, which learns what each shown ad earned. A phone port puts its
// attribution library behind this; the desktop stand-in writes what it is told to a file.
#pragma once

#include <string>
#include <string_view>

namespace services {

// The attribution service's name for revenue reported by the ads-mediation layer in use.
inline constexpr std::string_view kMediationRevenueSource = "mediation";

// One ad's revenue, its fields in the order the game fills them.
struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network_name;
  std::string placement;
  std::string ad_unit_id;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace services
