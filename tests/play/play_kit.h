// Small steps the play tests take through the driver: a fresh data folder for a game of its
// own, and looking for or tapping a control by its name.
#pragma once

#include "playtest/driver.h"

#include <filesystem>
#include <random>
#include <string>

namespace playtest {

// A new empty folder under the system's temporary one, its name starting with `name`.
inline std::filesystem::path NewFolder(const std::string& name) {
  auto folder = std::filesystem::temp_directory_path() /
                (name + "-" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(folder);
  return folder;
}

// Whether the control of that name can be used now.
inline bool IsUsable(const Driver& driver, const std::string& name) {
  for (const Control& control : driver.UsableControls()) {
    if (control.name == name) return true;
  }
  return false;
}

// Taps the control of that name if it can be used now; answers whether it could.
inline bool TryTap(Driver& driver, const std::string& name) {
  for (const Control& control : driver.UsableControls()) {
    if (control.name == name) {
      driver.TapAt(control.screen);
      return true;
    }
  }
  return false;
}

}  // namespace playtest
