// The desktop stand-in for attribution: each reported revenue becomes a line of the event log
// in the data folder, beside what analytics was told.
#pragma once

#include "services/attribution/attribution.h"

#include <memory>

namespace services {

class EventLog;

class LocalAttribution : public Attribution {
 public:
  explicit LocalAttribution(std::shared_ptr<EventLog> log);

  void TrackAdRevenue(const AdRevenue& revenue) override;

 private:
  std::shared_ptr<EventLog> log_;
};

}  // namespace services
