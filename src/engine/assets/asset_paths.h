// Where the shipped assets are: beside the executable (build/<preset>/assets, copied there by
// the build), never relative to the working folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The assets folder. Tests and tools may point it elsewhere before anything is loaded; a copy,
// so what a caller keeps stays put when it is pointed elsewhere.
std::filesystem::path AssetRoot();
void SetAssetRoot(std::filesystem::path root);

// An asset's full path from its path within the assets folder ("data/config.json").
std::filesystem::path AssetPath(std::string_view relative);

}  // namespace engine
