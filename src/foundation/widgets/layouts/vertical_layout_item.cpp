/*
 * Folds an entry with two separate movements: a scale change on the entry itself, and vertical
 * moves that the list passes on to the entries after it. Toggle, Show and Hide all end in Fold,
 * which acts only on a change of state. Setup, run by the list, must have recorded the height and
 * place before an entry can move.
 */
#include "foundation/widgets/layouts/vertical_layout_item.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/widgets/layouts/vertical_layout_group_custom.h"

namespace Quillary::UI::Layouts {

void VerticalLayoutItem::Init() {
  if (!group) group = Owner().GetComponentInParent<VerticalLayoutGroupCustom>();
  if (!group) {
    engine::log::Error("List entry {} has no list above it", Owner().Path());
    return;
  }
  group->Init();
}

void VerticalLayoutItem::Setup() {
  rt = engine::RectTransform::Of(Owner());
  // The height is taken once, so closing the gap and opening it again shift the later entries by
  // the same amount even if the rectangle is resized in between.
  height = rt->Size().y + extraHeight;
  targetY = rt->anchored_position.y;
  showing = true;
}

void VerticalLayoutItem::Toggle(bool show, bool animated, bool groupAnimated,
                                std::function<void()> onCompleted) {
  Fold(show, animated, groupAnimated, std::move(onCompleted));
}

void VerticalLayoutItem::Show(bool animated, bool groupAnimated,
                              std::function<void()> onCompleted) {
  Fold(true, animated, groupAnimated, std::move(onCompleted));
}

void VerticalLayoutItem::Hide(bool animated, bool groupAnimated,
                              std::function<void()> onCompleted) {
  Fold(false, animated, groupAnimated, std::move(onCompleted));
}

void VerticalLayoutItem::Fold(bool show, bool animated, bool groupAnimated,
                              std::function<void()> onCompleted) {
  Init();
  // A request for the state the entry is already in, or already heading for, ends here, and its
  // onCompleted is not called.
  if (showing == show) return;
  showing = show;
  Scaling(engine::Vec3(show ? 1.0f : 0.0f), animated, std::move(onCompleted));
  if (!group) return;
  show ? group->Show(*this, groupAnimated) : group->Hide(*this, groupAnimated);
}

void VerticalLayoutItem::Scaling(const engine::Vec3& scale, bool animated,
                                 std::function<void()> onCompleted) {
  Init();
  // Stops a fold still under way, so that two tweens don't write the same scale. Tweens are found
  // by tag alone, so tweenId has to differ between entries.
  GetWorld().Tweens().KillId(TweenIdScale());
  if (!animated) {
    GetTransform().SetLocalScale(scale);
    if (onCompleted) onCompleted();
    return;
  }
  auto fold = engine::tween::Scale(Owner(), scale, kSeconds).SetId(TweenIdScale());
  if (onCompleted) fold.OnComplete(std::move(onCompleted));
}

void VerticalLayoutItem::MoveY(float y, bool animated) {
  Init();
  if (!rt) {
    engine::log::Error("List entry {} was never set up by its list", Owner().Path());
    return;
  }
  // An entry at 0 sent to 100 and then, while passing 40, moved by -100 heads for 0; adding to its
  // current place would send it to -60.
  targetY += y;
  GetWorld().Tweens().KillId(TweenIdY());
  engine::RectTransform* rect = rt.TryGet();
  if (!animated) {
    rect->anchored_position.y = targetY;
    return;
  }
  // The getter and setter hold a bare pointer, so the tween must not outlive the rectangle.
  engine::tween::To<float>([rect] { return rect->anchored_position.y; },
                           [rect](float at) { rect->anchored_position.y = at; }, targetY, kSeconds)
      .SetTarget(*rect)
      .SetId(TweenIdY());
}

void VerticalLayoutItem::OnCloned(const engine::CloneMap& map) {
  map.Remap(group);
  map.Remap(rt);
}

}  // namespace Quillary::UI::Layouts
