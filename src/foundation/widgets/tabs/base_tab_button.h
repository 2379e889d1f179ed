// The base of a tab controller's button. A scene binds its press to OnClicked, which tells the
// subscribers (the controller while it is shown) the button's index.
#pragma once

#include "engine/scene/component.h"
#include "foundation/widgets/ui_event.h"

#include <cstdint>

namespace Quillary::UI::Tabs {

class BaseTabButton : public engine::Behaviour<BaseTabButton> {
 public:
  UiEvent<int32_t> OnClickedEvent;

  int32_t Index() const { return index; }
  void SetIndex(int32_t value) { index = value; }

  void OnClicked() {
    if (!OnClickedEvent.Empty()) OnClickedEvent.Invoke(index);
  }

  virtual void OnSelected() {}
  virtual void OnDeselected() {}

 private:
  int32_t index = 0;
};

}  // namespace Quillary::UI::Tabs
