// One entry of a collapsible vertical list. Folding it away shrinks it to nothing and asks the
// list to close its gap; every move adds to where the entry is heading rather than to where it
// is, so moves that interrupt each other still end in the right place.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class RectTransform;
}

namespace Quillary::UI::Layouts {

class VerticalLayoutGroupCustom;

class VerticalLayoutItem : public engine::Behaviour<VerticalLayoutItem> {
 public:
  // The length of a fold or a move.
  static constexpr float kSeconds = 0.75f;

  // Makes the entry's tween tags its own.
  std::string tweenId;
  // Added to the rectangle's own height.
  float extraHeight = 0;
  // The list it belongs to; found above the entry when left empty.
  engine::Handle<VerticalLayoutGroupCustom> group;

  std::string TweenIdScale() const { return "TweenIdScale" + tweenId; }
  std::string TweenIdY() const { return "TweenIdY" + tweenId; }

  int32_t Index() const { return index; }
  void SetIndex(int32_t value) { index = value; }
  float Height() const { return height; }
  bool Showing() const { return showing; }
  float TargetY() const { return targetY; }

  // Finds the list (a logged error when there is none) and sets it up.
  void Init();
  // Captured when the list finds the entry: the rectangle, its height and its place.
  void Setup();

  void Toggle(bool show, bool animated, bool groupAnimated, std::function<void()> onCompleted = {});
  void Show(bool animated, bool groupAnimated, std::function<void()> onCompleted = {});
  void Hide(bool animated, bool groupAnimated, std::function<void()> onCompleted = {});
  void Show() { Show(true, true); }
  void Hide() { Hide(true, true); }

  void Scaling(const engine::Vec3& scale, bool animated, std::function<void()> onCompleted);
  // Moves the place it is heading for by `y`.
  void MoveY(float y, bool animated);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Fold(bool show, bool animated, bool groupAnimated, std::function<void()> onCompleted);

  int32_t index = 0;
  float height = 0;
  bool showing = false;
  engine::Handle<engine::RectTransform> rt;
  float targetY = 0;
};

}  // namespace Quillary::UI::Layouts
