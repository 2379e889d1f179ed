#include "content/home_screen.h"

#include "content/popup_kit.h"
#include "content/ui_kit.h"
#include "engine/ui/text.h"
#include "screens/main_popup.h"

namespace content {

namespace {
// Until the hub's controls come, the screen shows the room and the game's name on its floor.
const Placement kLogo{{0.5f, 0.1f}, {0, 0}, {1000, 220}};
}  // namespace

std::vector<std::string> HomeScreenFiles() { return {}; }

void BuildHomeScreen(engine::GameObject& popups) {
  MainPopup& home = MakePopup<MainPopup>(popups, "MainPopup");
  engine::GameObject& group = *home.animatedGroup;
  Label(group, "Logo", "Tomfoolery", 150, kLogo).outline_width = 12;
}

}  // namespace content
