/*
 * Writes the stored level into the label on enabling and again at each LevelChanged event.
 * OnEnable adds the listener and OnDisable removes it; both must name the same object and method
 * for the removal to match.
 */
#include "foundation/widgets/level_ui.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "foundation/core/event_dispatcher.h"
#include "state/game_base.h"

#include <fmt/format.h>

namespace Quillary::UI {

using Observer::EventDispatcher;
using Observer::EventTypes;

void LevelUI::OnEnable() {
  Refresh();
  EventDispatcher::AddListener(EventTypes::LevelChanged,
                               EventDispatcher::Listener(this, &LevelUI::OnLevelChanged));
  Refresh();
}

void LevelUI::OnDisable() {
  EventDispatcher::RemoveListener(EventTypes::LevelChanged,
                                  EventDispatcher::Listener(this, &LevelUI::OnLevelChanged));
}

void LevelUI::OnCloned(const engine::CloneMap& map) { map.Remap(level); }

void LevelUI::OnLevelChanged(EventTypes, const std::any&) { Refresh(); }

void LevelUI::Refresh() {
  // A missing label is logged at every refresh, so twice for each enabling, and the level is then
  // not read.
  if (!level) {
    engine::log::Error("LevelUI on {} has no label to show the day on", Owner().Path());
    return;
  }
  level->text = fmt::format("DAY {}", GameBase::CurrentLevel());
}

}  // namespace Quillary::UI
