/*
 * Throws a burst of faces by reusing the object's children. Init collects and hides them, Setup
 * gives them pictures and puts them at the centre, and MoveCoin sends each off in a random
 * direction. LstEmoji links these steps: ClearListEmoji empties it, so the next burst has to start
 * from Init again.
 */
#include "minigames/kit/emoji_generation.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "minigames/kit/canvas_place.h"
#include "state/emoji_config.h"

#include <cmath>
#include <numbers>

void EmojiGeneration::OnCloned(const engine::CloneMap& map) {
  for (auto& face : LstEmoji) map.Remap(face);
}

void EmojiGeneration::Init(bool status, bool verrybad) {
  // Emptied first, so a repeated Init does not list a child twice.
  LstEmoji.clear();
  for (const auto& child : Owner().Children()) {
    child->SetActive(false);
    LstEmoji.emplace_back(*child);
  }
  init = true;
  Setup(status, verrybad);
}

void EmojiGeneration::Setup(bool status, bool verrybad) {
  if (!emojiConfig) {
    engine::log::Error("{}: no emoji catalogue", Owner().Path());
    return;
  }
  const std::vector<engine::Sprite> pictures =
      verrybad ? emojiConfig->GetEmojiVerryBad() : emojiConfig->GetRandomEmoji(status);
  // Too few faces or pictures is only logged; the loop below throws as many as it can.
  if (LstEmoji.size() < kFaces) {
    engine::log::Error("{}: {} faces for a burst of {}", Owner().Path(), LstEmoji.size(), kFaces);
  }
  if (pictures.size() * kFacesPerPicture < kFaces) {
    engine::log::Error("{}: {} pictures for a burst of {}", Owner().Path(), pictures.size(),
                       kFaces / kFacesPerPicture);
  }
  for (size_t i = 0; i < kFaces && i < LstEmoji.size(); ++i) {
    engine::GameObject* face = LstEmoji[i].TryGet();
    // Faces 0 and 1 take picture 0, faces 2 and 3 picture 1, faces 4 and 5 picture 2.
    const size_t picture = i / kFacesPerPicture;
    // A face without a picture stays hidden rather than showing a stale one.
    if (!face || picture >= pictures.size()) continue;
    face->SetActive(true);
    // Throws are offsets from the present place, so a face left out by an earlier burst must
    // return to the centre first.
    CanvasPlace::Set(*face, {0, 0});
    if (auto* image = face->GetComponent<engine::Image>()) image->sprite = pictures[picture];
    MoveCoin(*face);
  }
}

void EmojiGeneration::MoveCoin(engine::GameObject& face) {
  // A point inside the unit circle, spread evenly over its area.
  engine::Random& random = GetWorld().Rng();
  const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
  // Without the root the faces would crowd the centre: a quarter of the circle's area lies within
  // half its radius, and a value of 0.25 gives just that half.
  const float radius = std::sqrt(random.Value());
  const engine::Vec2 d = engine::Vec2(std::cos(angle), std::sin(angle)) * radius * kThrowRadius;
  const engine::Handle<engine::GameObject> thrown(face);
  // The first leg takes no time. A d 50 units long puts the face 100 out, and the glide adds 400
  // to end at 500.
  MoveToNear(face, d * kJump, 0, [this, thrown, d] {
    if (thrown) MoveToNear(*thrown, d * kGlide, durationNear);
  });
}

// The end point is fixed at the call from where the face stands, which is why the glide waits for
// the jump to complete.
void EmojiGeneration::MoveToNear(engine::GameObject& face, const engine::Vec2& offset,
                                 float seconds, std::function<void()> done) {
  engine::GameObject* moved = &face;
  auto tween =
      engine::tween::To<engine::Vec2>([moved] { return CanvasPlace::Get(*moved); },
                                      [moved](engine::Vec2 at) { CanvasPlace::Set(*moved, at); },
                                      CanvasPlace::Get(face) + offset, seconds);
  tween.SetEase(easeNear).SetTarget(face);
  if (done) tween.OnComplete(std::move(done));
}

void EmojiGeneration::ClearListEmoji() {
  for (const auto& face : LstEmoji) {
    if (face) face->SetActive(false);
  }
  LstEmoji.clear();
}
