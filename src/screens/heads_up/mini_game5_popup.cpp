/*
 * Throws a burst of emoji faces out from the middle of the canvas before the popup shows, then
 * lets the shared heads-up step hide the home screen. Each face gets a random direction and
 * distance and moves in two chained tweens, an instant jump and a slower glide.
 */
#include "screens/heads_up/mini_game5_popup.h"

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "minigames/kit/canvas_place.h"

#include <cmath>
#include <numbers>

namespace Tovima::UI::Popups {

void MiniGame5Popup::OnCloned(const engine::CloneMap& map) {
  // The base remaps the tutorial hand, so it must still be called.
  HeadsUpPopupOf::OnCloned(map);
  for (auto& emoji : LstEmoji) map.Remap(emoji);
}

void MiniGame5Popup::BeforeShow(const std::any& data) {
  for (const auto& emoji : LstEmoji) {
    engine::GameObject* face = emoji.TryGet();
    if (!face) continue;
    // An earlier burst leaves the faces far out and switched off, so each is reset before it is
    // thrown.
    face->SetActive(true);
    face->GetTransform().SetLocalScale(engine::Vec3(kBurstScale));
    CanvasPlace::Set(*face, {0, 0});
    Throw(*face);
  }
  engine::tween::Sequence()
      .At(kHideAfter,
          [this] {
            for (const auto& emoji : LstEmoji) {
              if (emoji) emoji->SetActive(false);
            }
          })
      .SetTarget(Owner());
  HeadsUpPopup::BeforeShow(data);
}

void MiniGame5Popup::Throw(engine::GameObject& emoji) {
  // A point inside the unit circle, spread evenly over its area.
  engine::Random& random = GetWorld().Rng();
  const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
  // The square root evens out the spread: a draw of 0.25 gives radius 0.5, and that inner circle
  // holds a quarter of the area. Without it the points would crowd the middle.
  const float radius = std::sqrt(random.Value());
  const engine::Vec2 d = engine::Vec2(std::cos(angle), std::sin(angle)) * radius * kThrowRadius;
  const engine::Handle<engine::GameObject> thrown(emoji);
  // With d at (150, 0) the face jumps to 300, then glides 1200 further to 1500. The glide keeps a
  // handle, so a face gone by then is skipped.
  MoveBy(emoji, d * kJump, 0, [this, thrown, d] {
    if (thrown) MoveBy(*thrown, d * kGlide, durationNear);
  });
}

void MiniGame5Popup::MoveBy(engine::GameObject& emoji, const engine::Vec2& offset, float seconds,
                            std::function<void()> done) {
  engine::GameObject* moved = &emoji;
  // The end point is worked out from the place at the time of the call, which is why the glide
  // starts only when the jump has completed.
  auto tween =
      engine::tween::To<engine::Vec2>([moved] { return CanvasPlace::Get(*moved); },
                                      [moved](engine::Vec2 at) { CanvasPlace::Set(*moved, at); },
                                      CanvasPlace::Get(emoji) + offset, seconds);
  tween.SetEase(easeNear).SetTarget(emoji);
  if (done) tween.OnComplete(std::move(done));
}

}  // namespace Tovima::UI::Popups
