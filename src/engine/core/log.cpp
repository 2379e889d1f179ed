/*
 * Passes lines to one shared spdlog logger, made at first use, and counts errors atomically.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>

namespace engine::log {
namespace {

std::atomic<int> error_count{0};

spdlog::logger& Logger() {
  static const auto logger = [] {
    auto made = spdlog::stderr_color_mt("tomfoolery");
    made->set_pattern("%^[%L]%$ %v");
    return made;
  }();
  return *logger;
}

}  // namespace

// The line is an argument, not the format, so braces in it are printed as they are.
void Info(std::string_view line) { Logger().info("{}", line); }
void Warn(std::string_view line) { Logger().warn("{}", line); }

void Error(std::string_view line) {
  ++error_count;
  Logger().error("{}", line);
}

int ErrorCount() { return error_count.load(); }

}  // namespace engine::log
