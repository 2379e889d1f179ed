/*
 * Moves one edible prop and remembers the places its moves need. SetOrgPos or SetOrgDrinkGame1
 * lays it down and stores the resting place and targets, so the matching one must run before
 * MoveToChosePos or MoveBackOriginPos. Both forms of MoveToChosePos also write a game's shared
 * State, one on arrival and the other at the start. A push for the blender is stored first and
 * applied by the physics step.
 */
#include "minigames/kit/fruit.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "minigames/drink_game1/drink_game1.h"
#include "minigames/kit/fx_manager.h"
#include "minigames/player_choose_mini_game/player_choose_mini_game.h"

namespace tween = engine::tween;
using Tovima::Minigame::MiniGameState;

namespace {
constexpr float kSideMoveSeconds = 0.5f;
constexpr float kDrinkGame1Scale = 0.8f;

}  // namespace

void Fruit::PlayFx(const engine::Vec3& offset) {
  // Plain and hot food show no effect.
  if (typeFxFood == ::TypeFxFood::None || typeFxFood == ::TypeFxFood::Hot) return;
  // The handle keeps the latest effect, which is the one StopFx stops.
  fx = FXManager::Instance().PlayFxFood(typeFxFood, GetTransform().Position() + offset, &Owner());
}

void Fruit::StopFx() {
  if (engine::ParticleSystem* effect = fx.TryGet()) effect->Stop();
}

void Fruit::SetOrgPos(bool leftRight, const engine::Vec3& position, const engine::Vec3& leftPos,
                      const engine::Vec3& rightPos) {
  org_pos_ = position;
  origin_pos_ = leftRight;
  GetTransform().SetPosition(position);
  chose_left_pos_ = leftPos;
  chose_right_pos_ = rightPos;
}

void Fruit::SetOrgDrinkGame1(bool leftRight, const engine::Vec3& position,
                             const engine::Vec3& chosePos, bool isScale) {
  GetTransform().SetPosition(position);
  chose_position_ = chosePos;
  org_pos_ = position;
  origin_pos_ = leftRight;
  // The drink rests at 0.8 of full size; the MoveToChosePos without a side brings it back to 1.
  if (isScale) GetTransform().SetLocalScale(engine::Vec3(kDrinkGame1Scale));
}

void Fruit::SetPosToPlayerDrink(bool leftRight, const engine::Vec3& leftPos,
                                const engine::Vec3& rightPos) {
  chose_pos_ = leftRight;
  // Leaves the resting place alone, so MoveBackOriginPos still returns the prop to the table.
  GetTransform().SetPosition(leftRight ? rightPos : leftPos);
}

void Fruit::MoveToChosePos(bool lefRight) {
  chose_pos_ = lefRight;
  // Both side targets come from SetOrgPos and are 0, 0, 0 until it has run.
  pos = lefRight ? chose_right_pos_ : chose_left_pos_;
  // The handle guards only the fruit's own flag. The game's state is written even if the fruit is
  // gone by then, so the game is not left waiting.
  engine::Handle<Fruit> self(this);
  tween::Move(Owner(), pos, kSideMoveSeconds).OnComplete([self] {
    if (Fruit* fruit = self.TryGet()) fruit->player_chose_ = true;
    Tovima::Minigame::PlayerChooseMiniGame::State = MiniGameState::CheckTurn;
  });
}

void Fruit::MoveToChosePos() {
  // Set before the move, so the drag game takes no other drink while this one travels.
  Tovima::Minigame::DrinkGame1::State = MiniGameState::CheckTurn;
  tween::Move(Owner(), chose_position_, kSideMoveSeconds);
  tween::Scale(Owner(), 1.0f, kSideMoveSeconds);
}

void Fruit::MoveBackOriginPos() {
  player_chose_ = false;
  GetTransform().SetPosition(org_pos_);
}

void Fruit::SetupOnHand(engine::GameObject& hand) {
  if (auto* body = Owner().GetComponent<engine::RigidBody>()) {
    // Gravity or leftover speed would carry the body away from the hand.
    body->use_gravity = false;
    body->SetVelocity({0, 0, 0});
  } else {
    engine::log::Error("{} has no rigid body to hold still in a hand", Owner().Path());
  }
  // Parented before the local moves, since zero means the hand's own point only from then on.
  Owner().SetParent(&hand);
  tween::LocalRotate(Owner(), {0, 0, 0}, 0);
  tween::LocalMove(Owner(), {0, 0, 0}, 0);
}

void Fruit::HardFruitToBlender(int turn, const engine::Vec3& mouth, engine::Ease easeX,
                               engine::Ease easeY, float distance, float duration) {
  // With the mouth at height 3, turn 2 and distance 0.5, the target height is 2. Each axis has its
  // own tween, so different eases on x and y bend the path.
  const float drop = static_cast<float>(turn) * distance;
  tween::MoveAxis(Owner(), 0, mouth.x, duration).SetEase(easeX);
  tween::MoveAxis(Owner(), 1, mouth.y - drop, duration).SetEase(easeY);
  tween::MoveAxis(Owner(), 2, mouth.z, duration);
  StopFx();
}

void Fruit::AddForceToBlenderMiniGame1(const engine::Vec3& push) {
  // A second push before the next physics step replaces the first; the two do not add up.
  force = push;
  state = ::State::Fly;
}

void Fruit::FixedUpdate() {
  if (state != ::State::Fly) return;
  // Cleared before the push, so one stored force acts in one step only, and is dropped if there is
  // no body.
  state = ::State::None;
  if (auto* body = Owner().GetComponent<engine::RigidBody>()) {
    body->AddForce(force);
  } else {
    engine::log::Error("{} has no rigid body to push", Owner().Path());
  }
}

void Fruit::OnCloned(const engine::CloneMap& map) { map.Remap(fx); }
