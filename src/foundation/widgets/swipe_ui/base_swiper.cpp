/*
 * Spaces the pages evenly over the scroll range and steers the list to the one nearest its
 * position. During a drag the target follows the list, the end of the drag fixes it on the current
 * page, and LateUpdate then closes the distance frame by frame. Initialize has to run first, since
 * the step and the page positions come from it.
 */
#include "foundation/widgets/swipe_ui/base_swiper.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "foundation/widgets/handles_below.h"
#include "foundation/widgets/swipe_ui/base_page.h"

#include <algorithm>
#include <cmath>

namespace Quillary::UI::SwipeUI {

void BaseSwiper::Initialize() {
  labels = HandlesBelow<BasePageLabel>(Owner());
  pages = HandlesBelow<BasePage>(Owner());
  // Five pages give a step of 0.25 and positions 0, 0.25, 0.5, 0.75 and 1. With one page the
  // division would be by zero, and with none the unsigned size would wrap around, so both get 0.
  step = pages.size() < 2 ? 0 : 1.0f / static_cast<float>(pages.size() - 1);
  for (size_t k = 0; k < pages.size(); ++k) {
    const float along = step * static_cast<float>(k);
    pages[k]->SetPosition(horizontal ? engine::Vec2(along, 0) : engine::Vec2(0, along));
  }
  targetNormalizedPosition = {0, 0};
  SetCurrentIndex(0);
}

void BaseSwiper::SetCurrentIndex(int32_t value) {
  // Drags and glides call this repeatedly, and the early return keeps the hooks to real changes of
  // page.
  if (value == currentIndex) return;
  currentIndex = value;
  for (size_t k = 0; k < pages.size(); ++k) {
    const bool shown = static_cast<int32_t>(k) == currentIndex;
    BasePageLabel* label = k < labels.size() ? labels[k].TryGet() : nullptr;
    if (label) {
      shown ? label->OnBeginShow() : label->OnBeginDismiss();
    } else {
      engine::log::Error("Page {} of {} has no label", k, Owner().Path());
    }
    if (BasePage* page = pages[k].TryGet()) shown ? page->OnBeginShow() : page->OnBeginDismiss();
  }
}

BasePage* BaseSwiper::CurrentPage() const {
  const bool known = currentIndex >= 0 && static_cast<size_t>(currentIndex) < pages.size();
  BasePage* page = known ? pages[static_cast<size_t>(currentIndex)].TryGet() : nullptr;
  if (!page) engine::log::Error("{} has no page {}", Owner().Path(), currentIndex);
  return page;
}

int32_t BaseSwiper::CalculateCurrentIndex() const {
  if (step <= 0) return 0;
  // Halfway between two pages goes to the even one: rounding to the nearest, ties to even.
  const float nearest = std::nearbyint(AlongAxis(NormalizedPosition()) / step);
  // With a step of 0.25, position 0.6 gives 2.4 and so page 2; position 1.2 rounds to 5 and is cut
  // to the last page, 4.
  const float last = static_cast<float>(pages.size() - 1);
  return static_cast<int32_t>(std::clamp(nearest, 0.0f, last));
}

void BaseSwiper::OnDrag(const engine::PointerData& pointer) {
  ScrollView::OnDrag(pointer);
  SetCurrentIndex(CalculateCurrentIndex());
  // Leaves LateUpdate no distance to cover, so the glide doesn't pull against the finger.
  targetNormalizedPosition = NormalizedPosition();
}

void BaseSwiper::OnEndDrag(const engine::PointerData& pointer) {
  ScrollView::OnEndDrag(pointer);
  SetCurrentIndex(CalculateCurrentIndex());
  if (const BasePage* page = CurrentPage()) targetNormalizedPosition = page->Position();
}

void BaseSwiper::LateUpdate() {
  const engine::Vec2 now = NormalizedPosition();
  const engine::Vec2 left = targetNormalizedPosition - now;
  // The scroll view's own late update runs only when there is no glide to make, so the two don't
  // both move the list in one frame.
  if (pages.size() < 2 || glm::dot(left, left) < kSettled) {
    ScrollView::LateUpdate();
    return;
  }
  SetCurrentIndex(CalculateCurrentIndex());
  const float frame = std::max(GetWorld().Time().DeltaTime(), 0.0f);
  // A frame of 0.02 seconds covers 0.2 of the remaining way; from 0.1 seconds on the share is
  // capped at 1, so a long frame lands on the target instead of passing it.
  SetNormalizedPosition(now + left * std::min(kGlideRate * frame, 1.0f));
}

void BaseSwiper::OnCloned(const engine::CloneMap& map) {
  ScrollView::OnCloned(map);
  for (auto& label : labels) map.Remap(label);
  for (auto& page : pages) map.Remap(page);
}

}  // namespace Quillary::UI::SwipeUI
