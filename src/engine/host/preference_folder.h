// The folder where a player's files live: $XDG_DATA_HOME/<app>/ on the desktop (SDL's
// preference path), made if missing.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Throws std::runtime_error when there is no such folder and none can be made.
std::filesystem::path PreferenceFolder(const std::string& app);

}  // namespace engine
