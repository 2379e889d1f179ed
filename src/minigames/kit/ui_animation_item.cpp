/*
 * Slides a panel between its hidden and its shown anchored position and fades the optional hint
 * picture against it. Show and Hide share one slide tween, and each kills the running one before
 * starting its own, as two would write the same position. Set restarts the show count that Hide
 * reads to decide whether the hint returns.
 */
#include "minigames/kit/ui_animation_item.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Tovima::UI {

namespace {
// Squared, this stands for a distance of 0.00001, which absorbs rounding at the end of a slide.
constexpr float kSamePlace = 1e-10f;  // squared distance

float SquaredDistance(const engine::Vec2& a, const engine::Vec2& b) {
  const engine::Vec2 d = a - b;
  return glm::dot(d, d);
}
}  // namespace

void UIAnimationItem::OnCloned(const engine::CloneMap& map) {
  map.Remap(rTrans);
  map.Remap(image);
}

bool UIAnimationItem::At(const engine::Vec2& place) const {
  return rTrans && SquaredDistance(rTrans->anchored_position, place) < kSamePlace;
}

engine::TweenHandle UIAnimationItem::Slide(const engine::Vec2& to, float seconds) {
  if (!rTrans) {
    engine::log::Error("{}: the panel has no rTrans", Owner().Path());
    return {};
  }
  engine::RectTransform* rect = rTrans.TryGet();
  return engine::tween::To<engine::Vec2>([rect] { return rect->anchored_position; },
                                         [rect](engine::Vec2 at) { rect->anchored_position = at; },
                                         to, seconds)
      .SetTarget(*rect);
}

void UIAnimationItem::FadeImage(float alpha, float delay) {
  engine::Image* picture = image.TryGet();
  if (!picture) return;
  engine::tween::To<float>([picture] { return picture->color.a; },
                           [picture](float a) { picture->color.a = a; }, alpha, kFadeSeconds)
      .SetDelay(delay)
      .SetTarget(*picture);
}

void UIAnimationItem::Set() {
  _timeShowText = 0;
  _tweener.Kill();
  if (!At(diablePos)) _tweener = Slide(diablePos, 0);
}

void UIAnimationItem::Show() {
  engine::log::Info("Show");
  ++_timeShowText;
  _tweener.Kill();
  FadeImage(0, 0);
  _tweener = Slide(enablePos, durationSecond);
  _tweener.SetEase(engine::Ease::OutBack, kShowOvershoot);
}

void UIAnimationItem::Hide() {
  _tweener.Kill();
  // A panel already in its hidden place neither slides nor brings the hint back.
  if (At(diablePos)) return;
  // After the first and second Show the count is 1 or 2 and the picture fades in, once a delay as
  // long as one fade has passed; from the third Show on it stays faded out.
  if (_timeShowText <= kHintShowings) FadeImage(1, kFadeSeconds);
  _tweener = Slide(diablePos, durationSecond);
}

}  // namespace Tovima::UI
