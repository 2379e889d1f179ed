/*
 * Sums the children's lengths, optionally resizes the group to that sum, then places the children
 * one after another from a running offset.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

#include <vector>

namespace engine {

void LayoutGroup::ArrangeChildren() {
  auto* own = Owner().GetComponent<RectTransform>();
  if (!own) return;
  const std::vector<RectTransform*> children = LaidOutChildren(Owner());
  // Axis 0 is x, axis 1 is y; offsets run right and down from the upper left corner.
  const int main = direction == Direction::Vertical ? 1 : 0;
  const int cross = 1 - main;
  const Vec2 padding_before{padding.left, padding.top};
  const Vec2 padding_total{padding.left + padding.right, padding.top + padding.bottom};

  float content = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
  for (const RectTransform* child : children) content += child->Size()[main];
  // Has to come before the inner size is read: three children 100 long with spacing 10 and padding
  // 5 at each end make the group 330, leaving the alignment no free space to share out.
  if (fit_content) own->SetSizeAlong(main, content + padding_total[main]);

  const Vec2 inner = own->Size() - padding_total;
  const Vec2 alignment = AlignmentFraction(child_alignment);
  // Children longer than the group make the free space negative; a fraction of 0.5 then lets them
  // stick out equally at both ends.
  float along = padding_before[main] + (inner[main] - content) * alignment[main];
  for (RectTransform* child : children) {
    Vec2 size = child->Size();
    if (stretch_children) size[cross] = inner[cross];
    Vec2 offset;
    offset[main] = along;
    offset[cross] = padding_before[cross] + (inner[cross] - size[cross]) * alignment[cross];
    PlaceFromTopLeft(*child, offset, size);
    along += size[main] + spacing;
  }
}

}  // namespace engine
