/*
 * Pairs a source with a finger number in held_ when its press is accepted, looks that number up
 * for moves, and drops the pair on release. SetViewport has to come first, since presses are
 * tested against the rectangle it stores. An empty optional means there is nothing to pass on.
 */
#include "engine/host/pointer_translator.h"

#include <algorithm>

namespace engine {

// Held sources keep their numbers through a resize; their next move is measured against the new
// rectangle.
void PointerTranslator::SetViewport(const PixelRect& viewport, const glm::ivec2& drawable) {
  viewport_ = viewport;
  drawable_ = drawable;
}

const int* PointerTranslator::FingerOf(const PointerSource& source) const {
  for (const auto& [held, finger] : held_) {
    // Points into the entry in held_ itself, so it is good only until held_ changes.
    if (held == source) return &finger;
  }
  return nullptr;
}

std::optional<PointerEvent> PointerTranslator::Press(const PointerSource& source,
                                                     const Vec2& point) {
  // A repeated press would give one source two entries.
  if (FingerOf(source)) return std::nullopt;
  const Vec2 local = ToViewportPoint(viewport_, drawable_, point);
  const PixelRect inside{0, 0, viewport_.width, viewport_.height};
  if (!inside.Contains(local)) return std::nullopt;
  int finger = 0;
  if (!source.is_mouse) {
    finger = 1;
    // With 1 and 3 held, the search stops at 2.
    const auto taken = [&](int number) {
      return std::any_of(held_.begin(), held_.end(),
                         [&](const auto& h) { return h.second == number; });
    };
    while (taken(finger)) ++finger;
  }
  held_.emplace_back(source, finger);
  return PointerEvent{PointerEvent::Kind::Down, finger, local};
}

std::optional<PointerEvent> PointerTranslator::Move(const PointerSource& source,
                                                    const Vec2& point) {
  const int* finger = FingerOf(source);
  if (!finger) return std::nullopt;
  const Vec2 local = ClampIntoViewport(viewport_, ToViewportPoint(viewport_, drawable_, point));
  return PointerEvent{PointerEvent::Kind::Move, *finger, local};
}

std::optional<PointerEvent> PointerTranslator::Release(const PointerSource& source,
                                                       const Vec2& point) {
  const int* finger = FingerOf(source);
  if (!finger) return std::nullopt;
  const Vec2 local = ClampIntoViewport(viewport_, ToViewportPoint(viewport_, drawable_, point));
  const PointerEvent event{PointerEvent::Kind::Up, *finger, local};
  // Erased last, because finger points into this entry.
  std::erase_if(held_, [&](const auto& held) { return held.first == source; });
  return event;
}

}  // namespace engine
