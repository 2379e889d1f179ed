/*
 * Asks SDL for the folder, frees SDL's string through the unique_ptr on return, and turns a null
 * answer into an exception carrying SDL's error.
 */
#include "engine/host/preference_folder.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace engine {

std::filesystem::path PreferenceFolder(const std::string& app) {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", app.c_str()),
                                                        &SDL_free);
  if (!path) throw std::runtime_error(std::string("no folder for saved games: ") + SDL_GetError());
  return path.get();
}

}  // namespace engine
