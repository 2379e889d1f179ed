#include "services/analytics/local_analytics.h"

#include "services/analytics/event_log.h"
#include "services/attribution/local_attribution.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace services {
namespace {

// Parsing throws on a blank or broken line, so a half-written record fails the test instead of
// being skipped.
std::vector<nlohmann::json> LinesOf(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Both stand-ins write what they were told into one record, a JSON object a line, after
// whatever an earlier launch left there.
TEST(LocalAnalytics, RecordsWhatBothStandInsWereToldALineEach) {
  const test_support::TempFolder folder("local-analytics-test");
  const auto file = folder.Path() / EventLog::kFileName;
  folder.Write(EventLog::kFileName, "{\"earlier\":\"launch\"}\n");
  const auto log = std::make_shared<EventLog>(file);
  LocalAnalytics analytics(log);
  LocalAttribution attribution(log);

  // Starts at a value the check does not expect, so it passes only if the callback ran during the
  // call. That call adds no line to the record.
  DependencyStatus status = DependencyStatus::Other;
  analytics.CheckDependencies([&status](DependencyStatus told) { status = told; });
  analytics.SetCollectionEnabled(true);
  // Logged without parameters, so its line must have no "parameters" key at all, not an empty one.
  analytics.LogEvent(analytics.LoginEventName());
  analytics.LogEvent("StartLevel", {{"StartLevel", "start-level-12-A"}});
  attribution.TrackAdRevenue({"mediation", 0.25, "USD", "net", "banner", "unit-1"});

  EXPECT_EQ(status, DependencyStatus::Available);
  const std::vector<nlohmann::json> expected = {
      {{"earlier", "launch"}},
      {{"service", "analytics"}, {"collection_enabled", true}},
      {{"service", "analytics"}, {"event", "login"}},
      {{"service", "analytics"},
       {"event", "StartLevel"},
       {"parameters", {{"StartLevel", "start-level-12-A"}}}},
      {{"service", "attribution"},
       {"ad_revenue",
        {{"source", "mediation"},
         {"revenue", 0.25},
         {"currency", "USD"},
         {"network_name", "net"},
         {"placement", "banner"},
         {"ad_unit_id", "unit-1"}}}},
  };
  // Objects compare by keys and values whatever their key order, but the lines themselves must
  // match in number and order.
  EXPECT_EQ(LinesOf(file), expected);
}

}  // namespace
}  // namespace services
