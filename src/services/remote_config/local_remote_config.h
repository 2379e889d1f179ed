// The desktop stand-in for the remote settings: a fetch reads the optional file
// remote-config.json of the data folder (a JSON object of key to text or number) on a worker
// thread. With no file the fetch completes with nothing new; a file that is not such an object
// (unreadable, not JSON, or with a value of another kind) fails the fetch and keeps what was
// fetched before. Nothing uses the network, so the cache lifetime is ignored.
#pragma once

#include "services/remote_config/remote_config.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace services {

class LocalRemoteConfig : public RemoteConfig {
 public:
  static constexpr std::string_view kFileName = "remote-config.json";

  // With `wait_for_fetch`, Fetch returns only once the fetch and its `done` have run (on the
  // worker still), so a run on a fixed clock repeats exactly.
  explicit LocalRemoteConfig(const std::filesystem::path& folder, bool wait_for_fetch = false);
  // Waits for a running fetch.
  ~LocalRemoteConfig() override;
  LocalRemoteConfig(const LocalRemoteConfig&) = delete;
  LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;

  void SetDefaults(const Defaults& defaults) override;
  void Fetch(double cache_seconds, std::function<void(FetchOutcome)> done) override;
  void Activate() override;
  FetchStatus LastFetchStatus() const override;
  std::string GetString(std::string_view key) const override;

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  void RunFetch(const std::function<void(FetchOutcome)>& done);

  const std::filesystem::path file_;
  const bool wait_for_fetch_;
  std::thread worker_;  // touched by the main thread only

  mutable std::mutex lock_;  // guards what follows
  Values defaults_;
  Values fetched_;
  Values active_;
  FetchStatus status_ = FetchStatus::NoFetchYet;
};

}  // namespace services
