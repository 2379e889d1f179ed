#include "content/home_screen.h"

#include "content/popup_kit.h"
#include "content/ui_kit.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/main_popup.h"

namespace content {

namespace {
const Placement kLogo{{0.5f, 0.7f}, {0, 0}, {1000, 260}};
}  // namespace

std::vector<std::string> HomeScreenFiles() { return {"ui/background_warm.svg"}; }

void BuildHomeScreen(engine::GameObject& popups) {
  MainPopup& home = MakePopup<MainPopup>(popups, "MainPopup");
  engine::GameObject& group = *home.animatedGroup;
  Cover(group, "Backdrop").AddComponent<engine::Image>().sprite =
      UiSprite("ui/background_warm.svg");
  Label(group, "Logo", "Tomfoolery", 170, kLogo).outline_width = 12;
}

}  // namespace content
