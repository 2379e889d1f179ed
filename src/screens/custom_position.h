// A place for a piece of interface, kept with the settings that use it: whether it applies, the
// corner of the parent it is anchored to, and the position from that corner.
#pragma once

#include "engine/math/types.h"
#include "foundation/core/text_anchor.h"

namespace Tovima::UI {

struct CustomPosition {
  bool Enable = false;
  Utils::TextAnchor Anchor = Utils::TextAnchor::UpperLeft;
  engine::Vec2 AnchorPos{0, 0};
};

}  // namespace Tovima::UI
