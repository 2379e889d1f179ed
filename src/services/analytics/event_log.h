// What the analytics and attribution stand-ins were told, one JSON object a line in a file of
// the data folder. The file is bounded by rotation: a line that would take it past its limit
// first moves it aside to the older file (replacing the one before), so the two together hold
// at most twice the limit and the newest lines are always kept. Safe to use from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

namespace services {

class EventLog {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::uintmax_t kDefaultLimit = std::uintmax_t{256} * 1024;

  // Appends to `file`, whatever it already holds; nothing is opened until the first line.
  explicit EventLog(std::filesystem::path file, std::uintmax_t limit = kDefaultLimit);

  // One JSON object, without its line break. A line longer than the limit still goes in, alone.
  void Append(std::string_view line);

  const std::filesystem::path& File() const { return file_; }
  // Where the file goes when it is full: "analytics.jsonl" rotates to "analytics.old.jsonl".
  std::filesystem::path OlderFile() const;

 private:
  void Open();
  void Rotate();

  std::mutex lock_;
  std::filesystem::path file_;
  std::uintmax_t limit_;
  std::ofstream out_;
  std::uintmax_t size_ = 0;
  bool failed_ = false;  // said once; the game goes on without its record
};

}  // namespace services
