// One tab of a tab bar: a click selects it (unless it is locked), the pointer over it lights it
// up, and its own event lists tell the scene when it is selected and deselected.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_handler.h"
#include "foundation/widgets/ui_event.h"

namespace engine {
class Image;
}

namespace Tovima::UI::Popups {

class TabGroup;

class TabButton : public engine::Behaviour<TabButton>, public engine::PointerHandler {
 public:
  Quillary::UI::UiEvent<> onTabSelected;
  Quillary::UI::UiEvent<> onTabDeSelected;
  // A locked tab lights up under the pointer but cannot be selected.
  bool Locked = false;

  // Finds its picture on its own object and its group on it or above it.
  void Initialize();
  void Selected() { onTabSelected.Invoke(); }
  void DeSelected() { onTabDeSelected.Invoke(); }

  TabGroup* Group() const { return tabGroup.TryGet(); }
  // Colours the tab's picture; a tab without one is a logged error.
  void SetColor(const engine::Color& color);

  void OnPointerClick(const engine::PointerData&) override;
  void OnPointerEnter(const engine::PointerData&) override;
  void OnPointerExit(const engine::PointerData&) override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // The group, or none with a logged error.
  TabGroup* GroupOrError() const;

  engine::Handle<TabGroup> tabGroup;
  engine::Handle<engine::Image> background;
};

}  // namespace Tovima::UI::Popups
