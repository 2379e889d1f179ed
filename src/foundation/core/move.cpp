/*
 * Sets body velocities and starts tweens that cover x and y. The two-target form keeps its place
 * in a public index between calls. Each tween takes its target's position once, when it starts, so
 * a target that moves later is not followed.
 */
#include "foundation/core/move.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace Tovima::Static::Move {

namespace {
// Returns null after logging when there is no body; both velocity setters then leave the object
// alone.
engine::RigidBody* BodyOf(engine::GameObject& gameObject) {
  auto* body = gameObject.GetComponent<engine::RigidBody>();
  if (!body) engine::log::Error("{} has no body to set the velocity of", gameObject.Path());
  return body;
}

void TweenFlat(engine::GameObject& object, const engine::Vec2& to, engine::Ease ease,
               float duration) {
  engine::tween::MoveAxis(object, 0, to.x, duration).SetEase(ease);
  engine::tween::MoveAxis(object, 1, to.y, duration).SetEase(ease);
}
}  // namespace

void Move::AddVelocity2D(engine::GameObject& gameObject, const engine::Vec2& Force) {
  // Replaces the whole velocity, so any movement along z stops.
  if (engine::RigidBody* body = BodyOf(gameObject)) body->SetVelocity({Force, 0});
}

void Move::AddVelocity3D(engine::GameObject& gameObject, const engine::Vec3& Force) {
  if (engine::RigidBody* body = BodyOf(gameObject)) body->SetVelocity(Force);
}

void Move::MoveToTargetWithEasy(engine::GameObject& gameObject, const engine::GameObject& target,
                                engine::Ease ease, float duration) {
  TweenFlat(gameObject, engine::Vec2(target.GetTransform().Position()), ease, duration);
}

void Move::MoveToTargetWithEasy(engine::GameObject&, const engine::GameObject& target1,
                                const engine::GameObject& target2, engine::Ease ease,
                                float duration, float timedelay) {
  ChildPos[0] = engine::Vec2(target1.GetTransform().Position());
  ChildPos[1] = engine::Vec2(target2.GetTransform().Position());
  // The index goes 0, 1, then 2 after the second leg, which wraps to 0 here. A negative value is
  // not wrapped and makes at() throw.
  if (i > 1) i = 0;
  TweenFlat(Owner(), ChildPos.at(static_cast<size_t>(i)), ease, duration);
  StartRoutine(DelayBeforeRun(timedelay));
  i += 1;
}

void Move::Moving() { StartRoutine(DelayBeforeRun(delaytime)); }

engine::Routine Move::DelayBeforeRun(float time) { co_await engine::WaitSeconds(time); }

}  // namespace Tovima::Static::Move
