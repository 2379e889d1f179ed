#include "services/analytics/event_log.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace services {
namespace {

std::vector<nlohmann::json> LinesOf(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// The record rotates: it never grows past its limit, the older file holds the lines just
// before, and the newest line is always the last one kept.
TEST(EventLog, StaysWithinItsLimitAndKeepsTheNewestLines) {
  const test_support::TempFolder folder("event-log-test");
  constexpr std::uintmax_t kLimit = 200;
  EventLog log(folder.Path() / EventLog::kFileName, kLimit);
  std::vector<std::string> written;
  for (int i = 0; i < 60; ++i) {
    written.push_back(nlohmann::json{{"n", i}}.dump());
    log.Append(written.back());
  }
  ASSERT_LE(std::filesystem::file_size(log.File()), kLimit);
  ASSERT_LE(std::filesystem::file_size(log.OlderFile()), kLimit);
  EXPECT_EQ(log.OlderFile().filename(), "analytics.old.jsonl");

  std::vector<nlohmann::json> kept = LinesOf(log.OlderFile());
  for (const nlohmann::json& line : LinesOf(log.File())) kept.push_back(line);
  ASSERT_GT(kept.size(), 10u);
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i].dump(), written[written.size() - kept.size() + i]);
  }

  // A line longer than the limit still goes in, alone.
  const std::string long_line = nlohmann::json{{"text", std::string(kLimit, 'x')}}.dump();
  log.Append(long_line);
  EXPECT_EQ(LinesOf(log.File()), std::vector<nlohmann::json>{nlohmann::json::parse(long_line)});
}

}  // namespace
}  // namespace services
