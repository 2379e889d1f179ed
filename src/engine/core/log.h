// The engine log: information, warning and error lines on standard error. Errors are counted so
// that tools can tell whether a run was clean.
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace engine::log {

void Info(std::string_view line);
void Warn(std::string_view line);
void Error(std::string_view line);

// How many error lines were written since start-up.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  Warn(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

}  // namespace engine::log
