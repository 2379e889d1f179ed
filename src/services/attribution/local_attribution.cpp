/*
 * Writes each ad's revenue as one JSON line to the log handed in, tagged "attribution" so it can
 * be told from the analytics lines beside it.
 */
#include "services/attribution/local_attribution.h"

#include "services/analytics/event_log.h"

#include <nlohmann/json.hpp>

namespace services {

LocalAttribution::LocalAttribution(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  const nlohmann::json line = {{"service", "attribution"},
                               {"ad_revenue",
                                {{"source", revenue.source},
                                 {"revenue", revenue.revenue},
                                 {"currency", revenue.currency},
                                 {"network_name", revenue.network_name},
                                 {"placement", revenue.placement},
                                 {"ad_unit_id", revenue.ad_unit_id}}}};
  // A name that is not UTF-8 gets replacement characters; the default handler would throw and lose
  // the line.
  log_->Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace services
