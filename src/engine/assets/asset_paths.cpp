/*
 * Keeps one assets folder for the whole process, worked out on first use, and joins relative paths
 * onto it.
 */
#include "engine/assets/asset_paths.h"

#include <SDL.h>

#include <memory>

namespace engine {

namespace {
std::filesystem::path& Root() {
  static std::filesystem::path root = [] {
    // SDL hands over ownership of this string, hence SDL_free; on null the root becomes
    // "./assets".
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    const std::filesystem::path folder = base ? base.get() : ".";
    return folder / "assets";
  }();
  return root;
}
}  // namespace

std::filesystem::path AssetRoot() { return Root(); }
void SetAssetRoot(std::filesystem::path root) { Root() = std::move(root); }

std::filesystem::path AssetPath(std::string_view relative) { return Root() / relative; }

}  // namespace engine
