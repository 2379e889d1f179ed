/*
 * Both switches run the DeactivateAllButton hook before touching the group's own object, so a
 * derived group's resets are made by the time it turns on or off.
 */
#include "foundation/widgets/action_btn_group.h"

#include "engine/scene/game_object.h"

namespace Quillary::UI {

void ActionBtnGroup::Active(const std::any&) {
  DeactivateAllButton();
  Owner().SetActive(true);
}

void ActionBtnGroup::Deactivate() {
  DeactivateAllButton();
  Owner().SetActive(false);
}

}  // namespace Quillary::UI
