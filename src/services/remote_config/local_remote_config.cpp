#include "services/remote_config/local_remote_config.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace services {

namespace {

struct Reading {
  FetchOutcome outcome;
  std::map<std::string, std::string, std::less<>> values;
};

// A text value as it stands; a number as its JSON text, so 45 reads as "45".
std::string AsText(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// A settings file is an object whose every value is a text or a number.
bool IsSettings(const nlohmann::json& root) {
  if (!root.is_object()) return false;
  return std::all_of(root.begin(), root.end(), [](const nlohmann::json& value) {
    return value.is_string() || value.is_number();
  });
}

Reading ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {FetchOutcome::Completed, {}};
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in || root.is_discarded() || !IsSettings(root)) {
    engine::log::Warn("{} is not a JSON object of key to text or number; the fetch fails",
                      file.string());
    return {FetchOutcome::Failed, {}};
  }
  Reading reading{FetchOutcome::Completed, {}};
  for (const auto& [key, value] : root.items()) reading.values[key] = AsText(value);
  return reading;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(const std::filesystem::path& folder, bool wait_for_fetch)
    : file_(folder / kFileName), wait_for_fetch_(wait_for_fetch) {}

LocalRemoteConfig::~LocalRemoteConfig() {
  if (worker_.joinable()) worker_.join();
}

void LocalRemoteConfig::SetDefaults(const Defaults& defaults) {
  const std::lock_guard guard(lock_);
  for (const auto& [key, value] : defaults) defaults_[key] = std::to_string(value);
}

void LocalRemoteConfig::Fetch(double, std::function<void(FetchOutcome)> done) {
  // One fetch at a time: a second waits for the first to end.
  if (worker_.joinable()) worker_.join();
  worker_ = std::thread([this, done = std::move(done)] { RunFetch(done); });
  if (wait_for_fetch_) worker_.join();
}

void LocalRemoteConfig::RunFetch(const std::function<void(FetchOutcome)>& done) {
  Reading reading = ReadFile(file_);
  {
    const std::lock_guard guard(lock_);
    if (reading.outcome == FetchOutcome::Completed) {
      fetched_ = std::move(reading.values);
      status_ = FetchStatus::Success;
    } else {
      status_ = FetchStatus::Failure;
    }
  }
  if (!done) return;
  // Outside the lock: the completion reads the service back. What it throws cannot reach the
  // main thread, so it is logged here.
  try {
    done(reading.outcome);
  } catch (const std::exception& error) {
    engine::log::Error("the remote settings' fetch completion failed: {}", error.what());
  } catch (...) {
    engine::log::Error("the remote settings' fetch completion failed");
  }
}

void LocalRemoteConfig::Activate() {
  const std::lock_guard guard(lock_);
  active_ = fetched_;
}

FetchStatus LocalRemoteConfig::LastFetchStatus() const {
  const std::lock_guard guard(lock_);
  return status_;
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
  const std::lock_guard guard(lock_);
  if (const auto found = active_.find(key); found != active_.end()) return found->second;
  if (const auto found = defaults_.find(key); found != defaults_.end()) return found->second;
  return "";
}

}  // namespace services
