#include "screens/campaign/level_button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"

namespace Tovima::UI::Popups {

namespace {
constexpr size_t kUnlockedMarkChild = 1;
}  // namespace

void LevelButton::Intitialize() {
  btn = Owner().GetComponent<engine::Button>();
  // A chapter page initialises its buttons each time it shows; one listener is enough.
  if (btn && btn != listenedButton) {
    btn->AddListener([self = engine::Handle<LevelButton>(this)] {
      if (self) self->BtnClick();
    });
    listenedButton = btn;
  }
  Owner().Child(kUnlockedMarkChild).SetActive(Unlocked());
}

void LevelButton::BtnClick() {
  if (!Unlocked()) OnSelectLevel(*this);
}

void LevelButton::OnCloned(const engine::CloneMap& map) { map.Remap(btn); }

}  // namespace Tovima::UI::Popups
