/*
 * Keeps a page number and a target offset in step and tweens the box to that target. Start takes
 * the authored page as the highest one; at either end of the range a slide request changes nothing
 * and only writes the log line.
 */
#include "foundation/widgets/slide_ui_manager.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

#include <fmt/format.h>

namespace Tovima::UI {

void SlideUIManager::Start() {
  j = i;
  vector = {0, 0};
}

void SlideUIManager::SlideToRight() {
  if (i > 1) {
    // With a step of 800 and a start on page 3, two slides set the target to -800 and then -1600;
    // a third is refused on page 1.
    vector.x -= static_cast<float>(LenghToSlide);
    Slide();
    i -= 1;
  }
  engine::log::Info(fmt::format(" Slide ({:.2f}, {:.2f})", vector.x, vector.y));
}

void SlideUIManager::SlideToLeft() {
  if (i < j) {
    vector.x += static_cast<float>(LenghToSlide);
    Slide();
    i += 1;
  }
  engine::log::Info(fmt::format(" Slide ({:.2f}, {:.2f})", vector.x, vector.y));
}

void SlideUIManager::OnCloned(const engine::CloneMap& map) { map.Remap(Box); }

void SlideUIManager::Slide() {
  engine::RectTransform* box = Box.TryGet();
  if (!box) {
    engine::log::Error("SlideUIManager on {} has no box to slide", Owner().Path());
    return;
  }
  engine::tween::To<engine::Vec2>([box] { return box->anchored_position; },
                                  [box](engine::Vec2 at) { box->anchored_position = at; }, vector,
                                  kSlideSeconds)
      .SetTarget(*box);
}

}  // namespace Tovima::UI
