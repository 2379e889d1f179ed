// A sliding panel for choice bars and hints: hidden at one anchored position, shown at another,
// with an optional hint picture that fades out while the panel shows and comes back after the
// first two showings of a level only.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tovima::UI {

class UIAnimationItem : public engine::Behaviour<UIAnimationItem> {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kShowOvershoot = 0.75f;
  // The hint comes back after this many showings since the last Set, and not after more.
  static constexpr int kHintShowings = 2;

  engine::Handle<engine::RectTransform> rTrans;
  engine::Vec2 diablePos{0, 0};
  engine::Vec2 enablePos{0, 0};
  float durationSecond = 0.5f;
  engine::Handle<engine::Image> image;

  void OnCloned(const engine::CloneMap& map) override;

  // Hidden at once, the show count restarted: for a level's start.
  void Set();
  void Show();
  void Hide();

 private:
  bool At(const engine::Vec2& place) const;
  engine::TweenHandle Slide(const engine::Vec2& to, float seconds);
  void FadeImage(float alpha, float delay);

  engine::TweenHandle _tweener;
  int _timeShowText = 0;
};

}  // namespace Tovima::UI
