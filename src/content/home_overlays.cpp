#include "content/home_overlays.h"

#include "engine/scene/game_object.h"

namespace content {

std::vector<std::string> HomeOverlayFiles() {
  std::vector<std::string> files;
  return files;
}

void BuildHomeOverlays(engine::GameObject& popups) { (void)popups; }

}  // namespace content
