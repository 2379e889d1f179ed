// Motion utilities for scenes: setting a body's velocity, tweening an object to a target in the
// plane of the screen (x and y; z stays), and a mover that goes back and forth between two
// targets, one leg a call.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

#include <array>
#include <cstdint>

namespace engine {
class GameObject;
}

namespace Tovima::Static::Move {

class Move : public engine::Behaviour<Move> {
 public:
  // The wait that Moving starts, in seconds of game time.
  float delaytime = 0;
  // Which target the next leg goes to.
  int32_t i = 0;
  std::array<engine::Vec2, 2> ChildPos{};

  // Sets the velocity of the object's body; the flat form moves in x and y only. An object
  // without a body is a logged error.
  static void AddVelocity2D(engine::GameObject& gameObject, const engine::Vec2& Force);
  static void AddVelocity3D(engine::GameObject& gameObject, const engine::Vec3& Force);
  // Tweens the object's world x and y to the target's, each with the ease.
  static void MoveToTargetWithEasy(engine::GameObject& gameObject, const engine::GameObject& target,
                                   engine::Ease ease, float duration);
  // Moves this mover's own object towards target1, then target2 on the next call, and so on;
  // `gameObject` is not used.
  void MoveToTargetWithEasy(engine::GameObject& gameObject, const engine::GameObject& target1,
                            const engine::GameObject& target2, engine::Ease ease, float duration,
                            float timedelay);

  void Moving();
  // Waits, and does nothing else.
  engine::Routine DelayBeforeRun(float time);
  void Delay() {}
};

}  // namespace Tovima::Static::Move
