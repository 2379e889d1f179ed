/*
 * Turns analytics calls into JSON objects and appends them to the shared event log, keeping no
 * other state. Told starts a line with its service tag, the calling method adds its own fields,
 * and Line makes the text.
 */
#include "services/analytics/local_analytics.h"

#include "services/analytics/event_log.h"

#include <nlohmann/json.hpp>

namespace services {

namespace {

nlohmann::json Told() { return {{"service", "analytics"}}; }

// A text that is not UTF-8 is written with replacement characters rather than dropped.
std::string Line(const nlohmann::json& line) {
  // The -1 indent keeps the object on one line, and line breaks inside a text are escaped, as a
  // log of one object a line needs.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
  if (done) done(DependencyStatus::Available);
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
  nlohmann::json line = Told();
  line["collection_enabled"] = enabled;
  log_->Append(Line(line));
}

void LocalAnalytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void LocalAnalytics::LogEvent(std::string_view name,
                              const std::vector<EventParameter>& parameters) {
  nlohmann::json line = Told();
  line["event"] = name;
  if (!parameters.empty()) {
    nlohmann::json named = nlohmann::json::object();
    // A name given twice keeps its last value.
    for (const EventParameter& parameter : parameters) named[parameter.name] = parameter.value;
    line["parameters"] = std::move(named);
  }
  log_->Append(Line(line));
}

}  // namespace services
