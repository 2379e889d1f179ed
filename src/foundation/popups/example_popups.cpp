/*
 * Defines the demo popups' button handler and the three operations that ask the controller to show
 * a popup by its class.
 */
#include "foundation/popups/example_popups.h"

#include "foundation/core/pelmer.h"
#include "foundation/popups/base_popup_controller.h"

namespace Tovima::UI::Popups {

template <class Self>
void ExamplePopup<Self>::ClickTest() {
  Quillary::DebugUtils::Pelmer::Log("Click");
  this->Close();
}

// ClickTest is defined here and not in the header, so a further popup class needs its own line or
// its ClickTest will not link.
template class ExamplePopup<Popup1>;
template class ExamplePopup<Popup2>;
template class ExamplePopup<Popup3>;

using Action = BasePopupController::ShowAction;

void Test::Show1() { controller->Show<Popup1>(true, Action::DoNothing); }

void Test::Show2() { controller->Show<Popup2>(true, Action::PauseCurrent); }

void Test::Show3() { controller->Show<Popup3>(true, Action::DoNothing); }

void Test::OnCloned(const engine::CloneMap& map) { map.Remap(controller); }

}  // namespace Tovima::UI::Popups
