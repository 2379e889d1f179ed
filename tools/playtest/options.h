// The command line of the playtest tool.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct Options {
  uint64_t seed = 1;
  std::optional<std::filesystem::path> data;  // none: a new temporary folder
  std::string date = "2026-01-05";
  int width = 540;
  int height = 960;
  int fps = 60;
  bool phone = false;
  std::string script;  // a file, or "-" for standard input
};

// Throws std::invalid_argument with a line fit for the user.
Options ParseOptions(const std::vector<std::string>& args);

// Seconds since the epoch on the local clock at noon of a YYYY-MM-DD date; throws
// std::invalid_argument for anything else.
double LocalNoon(const std::string& date);

extern const char* const kUsage;

}  // namespace playtest
