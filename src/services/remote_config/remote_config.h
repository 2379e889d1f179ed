// The remote-settings service as the game uses it: defaults handed in by the game, a fetch from
// the server with a cache lifetime, activation of what was fetched, and values read as text.
// A fetch ends on a worker thread, and the service may be read from there; a service waits for
// its running fetch before it goes, so the fetch's completion can always read it back. A phone port
// puts its remote-configuration library behind this; the desktop stand-in reads a file of the data
// folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

// How a fetch ended.
enum class FetchOutcome { Completed, Failed, Canceled };
// What the service says of its last fetch.
enum class FetchStatus { NoFetchYet, Success, Failure };

class RemoteConfig {
 public:
  using Defaults = std::vector<std::pair<std::string, int>>;

  virtual ~RemoteConfig() = default;

  // Values for keys the server does not set. Main thread.
  virtual void SetDefaults(const Defaults& defaults) = 0;
  // Asks the server for values, unless the last fetch is younger than `cache_seconds`. `done`
  // runs on a worker thread when the fetch ends, however it ends. Main thread.
  virtual void Fetch(double cache_seconds, std::function<void(FetchOutcome)> done) = 0;
  // Makes the last fetched values the ones read. Any thread.
  virtual void Activate() = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  // The active value of a key, else its default, as text; empty for a key that has neither.
  virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace services
