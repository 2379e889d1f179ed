/*
 * Helpers that layout controllers share: which children take part, where a block sits in spare
 * space, and how a top-left offset becomes anchors and position.
 */
#include "engine/ui/layout_controller.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Vec2 AlignmentFraction(ChildAlignment alignment) {
  constexpr int kPerRow = 3;
  const int index = static_cast<int>(alignment);
  const int row = index / kPerRow;
  // Index 5 is row 1, column 2, giving (1, 0.5).
  return {static_cast<float>(index % kPerRow) * 0.5f, static_cast<float>(row) * 0.5f};
}

void PlaceFromTopLeft(RectTransform& child, const Vec2& offset, const Vec2& size) {
  constexpr Vec2 kUpperLeft{0, 1};
  child.anchor_min = kUpperLeft;
  child.anchor_max = kUpperLeft;
  child.size_delta = size;
  // Offsets grow downwards but y grows upwards, hence the minus signs. Offset 10, size 100 and a
  // centred pivot give (60, -60).
  child.anchored_position = {offset.x + child.pivot.x * size.x,
                             -offset.y - (1 - child.pivot.y) * size.y};
}

std::vector<RectTransform*> LaidOutChildren(const GameObject& object) {
  std::vector<RectTransform*> children;
  for (const auto& child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

}  // namespace engine
