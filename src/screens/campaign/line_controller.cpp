/*
 * Sizes a line to a list of objects, then copies their positions into it on each update. SetupLine
 * must run first, as it finds the line and sets the flag Update waits for.
 */
#include "screens/campaign/line_controller.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_line_renderer.h"

#include <string>

namespace Tovima::UI::Popups {

void LineController::SetupLine(std::vector<engine::Handle<engine::GameObject>> followed) {
  line = Owner().GetComponent<engine::UiLineRenderer>();
  engine::log::Info(" point lengh" + std::to_string(followed.size()));
  // The points are where other objects stand, so the line is drawn in canvas units.
  line->use_world_space = true;
  // Taken before the list is moved away; it gives Update one line point per object.
  line->SetPositionCount(static_cast<int>(followed.size()));
  points = std::move(followed);
  draw = true;
}

void LineController::Update() {
  if (!draw) return;
  for (size_t k = 0; k < points.size(); ++k) {
    // A missing object keeps its index, so the other points do not shift.
    if (const engine::GameObject* point = points[k].TryGet()) {
      line->SetPosition(static_cast<int>(k), engine::Vec2(point->GetTransform().Position()));
    }
  }
}

void LineController::OnCloned(const engine::CloneMap& map) {
  map.Remap(line);
  for (auto& point : points) map.Remap(point);
}

}  // namespace Tovima::UI::Popups
