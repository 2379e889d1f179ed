/*
 * Gathers the home overlays' model and picture files into one list and builds the five sets of
 * screens under the popup stack.
 */
#include "content/home_overlays.h"

#include "content/daily_screen.h"
#include "content/room_screens.h"
#include "content/settings_screen.h"
#include "content/shop_screen.h"
#include "content/skin_screen.h"
#include "engine/scene/game_object.h"

namespace content {

std::vector<std::string> HomeOverlayFiles() {
  std::vector<std::string> files;
  // Each list is a temporary of its own, so its strings can be moved out. Settings and shop add no
  // files.
  for (auto& file : SkinScreenFiles()) files.push_back(std::move(file));
  for (auto& file : DailyScreenFiles()) files.push_back(std::move(file));
  for (auto& file : RoomScreensFiles()) files.push_back(std::move(file));
  return files;
}

void BuildHomeOverlays(engine::GameObject& popups) {
  BuildSkinScreen(popups);
  BuildSettingsScreen(popups);
  BuildDailyScreen(popups);
  BuildShopScreen(popups);
  BuildRoomScreens(popups);
}

}  // namespace content
