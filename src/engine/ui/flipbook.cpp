/*
 * Turns the time since the component was enabled into a frame index and writes that frame's sprite
 * to the Image beside it.
 */
#include "engine/ui/flipbook.h"

#include "engine/scene/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <cmath>

namespace engine {

void Flipbook::OnEnable() {
  elapsed_ = 0;
  Show(0);
}

void Flipbook::Update() {
  if (frames.empty() || frames_per_second <= 0) return;
  elapsed_ += GetWorld().Time().DeltaTime();
  // At 8 frames a second, 0.5 s gives frame 4, which wraps to 1 when there are three.
  const auto frame = static_cast<size_t>(std::floor(elapsed_ * frames_per_second));
  Show(frame % frames.size());
}

void Flipbook::Show(size_t frame) {
  if (frame >= frames.size()) return;
  if (auto* image = Owner().GetComponent<Image>()) image->sprite = frames[frame];
}

}  // namespace engine
