/*
 * Reads and writes the active flag of the button's own object, keeping no copy.
 */
#include "foundation/widgets/action_btn.h"

#include "engine/scene/game_object.h"

namespace Quillary::UI {

bool ActionBtn::Shown() const { return Owner().ActiveSelf(); }

void ActionBtn::Toogle(bool on) { Owner().SetActive(on); }

}  // namespace Quillary::UI
