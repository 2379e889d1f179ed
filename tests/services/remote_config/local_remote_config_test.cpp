/*
 * Takes a remote configuration service through defaults, fetch and activation for a table of file
 * contents, good and bad. Each case notes what the completion callback saw on the worker, then
 * checks the values served after Activate. A failed fetch must leave the defaults in force.
 */
#include "services/remote_config/local_remote_config.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <thread>

namespace services {
namespace {

// A fetch reads the data folder's file on a worker; what it read is what the service holds
// once activated, and every key the file leaves out reads its default, as text.
TEST(LocalRemoteConfig, FetchesTheFileOnAWorkerAndServesItOnceActivated) {
  struct Case {
    std::string name;
    // Without a value no file is written, which counts as a successful fetch. An empty string
    // writes an empty file, which fails to parse.
    std::optional<std::string> file;
    FetchOutcome outcome;
    FetchStatus status;
    std::map<std::string, std::string> after_activation;
  };
  // Numbers are served as text, so 7 reads "7", and " 45 " keeps its spaces. One unsuitable value
  // rejects the whole file: with "45" beside [7], ITLCORD still reads "30".
  const std::vector<Case> cases = {
      {"no file",
       std::nullopt,
       FetchOutcome::Completed,
       FetchStatus::Success,
       {{"ITLCORD", "30"}, {"CLWSDS", "1"}, {"UNKNOWN", ""}}},
      {"texts and numbers",
       R"({"ITLCORD": " 45 ", "CLWSDS": 7, "IS_SHOW_BANNER": 1.5, "UNKNOWN": "abc"})",
       FetchOutcome::Completed,
       FetchStatus::Success,
       {{"ITLCORD", " 45 "}, {"CLWSDS", "7"}, {"IS_SHOW_BANNER", "1.5"}, {"UNKNOWN", "abc"}}},
      {"not JSON",
       "ITLCORD=45",
       FetchOutcome::Failed,
       FetchStatus::Failure,
       {{"ITLCORD", "30"}, {"CLWSDS", "1"}}},
      {"not an object", "[1, 2]", FetchOutcome::Failed, FetchStatus::Failure, {{"ITLCORD", "30"}}},
      {"empty", "", FetchOutcome::Failed, FetchStatus::Failure, {{"ITLCORD", "30"}}},
      {"cut short",
       R"({"ITLCORD": "45")",
       FetchOutcome::Failed,
       FetchStatus::Failure,
       {{"ITLCORD", "30"}}},
      {"a value of another kind",
       R"({"ITLCORD": "45", "CLWSDS": [7]})",
       FetchOutcome::Failed,
       FetchStatus::Failure,
       {{"ITLCORD", "30"}, {"CLWSDS", "1"}}},
      {"a null",
       R"({"ITLCORD": null})",
       FetchOutcome::Failed,
       FetchStatus::Failure,
       {{"ITLCORD", "30"}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A new folder for each case keeps one case's file from being read by the next.
    const test_support::TempFolder folder("local-remote-config-test");
    if (test.file) folder.Write(LocalRemoteConfig::kFileName, *test.file);
    // Waiting for the fetch, so what the completion saw can be looked at here.
    LocalRemoteConfig remote(folder.Path(), true);
    remote.SetDefaults({{"CLWSDS", 1}, {"ITLCORD", 30}, {"IS_SHOW_BANNER", 1}});
    EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::NoFetchYet);

    // Left empty so that a completion that never ran fails the comparisons below.
    std::optional<FetchOutcome> outcome;
    std::optional<FetchStatus> status;
    std::thread::id ran_on;
    std::string before_activation;
    // The callback writes to these locals by reference from another thread, so it relies on Fetch
    // not returning before it has finished.
    remote.Fetch(0, [&](FetchOutcome ended) {
      outcome = ended;
      status = remote.LastFetchStatus();
      ran_on = std::this_thread::get_id();
      before_activation = remote.GetString("ITLCORD");
    });
    EXPECT_EQ(outcome, test.outcome);
    EXPECT_EQ(status, test.status);
    EXPECT_NE(ran_on, std::this_thread::get_id());
    // Holds even where the fetch succeeded with " 45 ": fetched values stay out of sight until
    // Activate.
    EXPECT_EQ(before_activation, "30");

    // Called after failed fetches too, where it must change nothing.
    remote.Activate();
    for (const auto& [key, value] : test.after_activation)
      EXPECT_EQ(remote.GetString(key), value) << key;
  }
}

}  // namespace
}  // namespace services
