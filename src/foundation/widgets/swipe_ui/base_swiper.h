// A scrolling list of pages that settles on one page: while the finger drags, the page nearest
// the list's position becomes current; once it lets go, the list glides to the current page's
// position. Pages and their labels are paired by position and told when they come and go.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/handle.h"
#include "engine/ui/scroll_view.h"

#include <cstdint>
#include <vector>

namespace Quillary::UI::SwipeUI {

class BasePage;
class BasePageLabel;

class BaseSwiper : public engine::Behaviour<BaseSwiper, engine::ScrollView> {
 public:
  // The share of the remaining way the glide covers per second of game time, at most all of it.
  static constexpr float kGlideRate = 10;
  // Closer than this (squared, in normalised units) the list counts as settled.
  static constexpr float kSettled = 9.9999994e-11f;

  // Finds the pages and labels below it, spaces the pages evenly along the scroll axis, and
  // makes the first one current.
  virtual void Initialize();

  int32_t CurrentIndex() const { return currentIndex; }
  // A new index tells its page and label that they show and every other one that it goes.
  void SetCurrentIndex(int32_t value);
  // The current page; none, with a logged error, when there are no pages.
  BasePage* CurrentPage() const;
  // The page nearest the list's position now.
  int32_t CalculateCurrentIndex() const;

  float Step() const { return step; }
  const engine::Vec2& TargetNormalizedPosition() const { return targetNormalizedPosition; }
  const std::vector<engine::Handle<BasePage>>& Pages() const { return pages; }

  void OnDrag(const engine::PointerData& pointer) override;
  void OnEndDrag(const engine::PointerData& pointer) override;
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // The list's position along its scroll axis.
  float AlongAxis(const engine::Vec2& position) const {
    return horizontal ? position.x : position.y;
  }

  int32_t currentIndex = 0;
  std::vector<engine::Handle<BasePageLabel>> labels;
  std::vector<engine::Handle<BasePage>> pages;
  float step = 0;
  engine::Vec2 targetNormalizedPosition{0, 0};
};

}  // namespace Quillary::UI::SwipeUI
