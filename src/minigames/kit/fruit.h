// The component of every edible prop (fruits, drinks, the toothpaste game's fruit items): what
// the games judge it by, and the moves that lay it on the table, send it to a side, bring it
// back, put it in a hand or throw it into the blender.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/math/types.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "minigames/kit/fruit_types.h"

#include <cstdint>

class Fruit : public engine::Behaviour<Fruit> {
 public:
  // Only hard fruit is thrown into the blender; a taken juice fruit stays where it is.
  enum class TypeFruit : int32_t { Hard = 0, Juice = 1 };

  // --- authored
  bool quality = false;  // true: good food
  engine::Color color{1, 1, 1, 1};
  TypeFruit typeFruit = TypeFruit::Hard;
  engine::Sprite icon;
  ::TypeFxFood typeFxFood = ::TypeFxFood::None;
  ::GoodOrBad goodOrBad = ::GoodOrBad::None;

  // --- kept by the moves
  engine::Handle<engine::ParticleSystem> fx;  // the food effect now attached, if any
  engine::Vec3 pos{0, 0, 0};                  // the target of the last side move
  ::State state = ::State::None;
  engine::Vec3 force{0, 0, 0};

  bool Quality() const { return quality; }
  const engine::Color& Color() const { return color; }
  TypeFruit Type() const { return typeFruit; }
  const engine::Sprite& Icon() const { return icon; }
  ::TypeFxFood TypeFxFood() const { return typeFxFood; }
  ::GoodOrBad GoodOrBad() const { return goodOrBad; }

  bool PlayerChose() const { return player_chose_; }
  bool OriginPos() const { return origin_pos_; }  // the side it was laid on, true = right
  bool ChosePos() const { return chose_pos_; }    // the side it was sent to, true = right
  const engine::Vec3& OrgPos() const { return org_pos_; }
  const engine::Vec3& ChoseLeftPos() const { return chose_left_pos_; }
  const engine::Vec3& ChoseRightPos() const { return chose_right_pos_; }
  const engine::Vec3& ChosePosition() const { return chose_position_; }

  // The food effect of its type at its position plus the offset, as its child.
  void PlayFx(const engine::Vec3& offset);
  // Stops the attached effect; the effect object stays.
  void StopFx();

  void SetOrgPos(bool leftRight, const engine::Vec3& position, const engine::Vec3& leftPos,
                 const engine::Vec3& rightPos);
  void SetOrgDrinkGame1(bool leftRight, const engine::Vec3& position, const engine::Vec3& chosePos,
                        bool isScale);
  void SetPosToPlayerDrink(bool leftRight, const engine::Vec3& leftPos,
                           const engine::Vec3& rightPos);
  // Sends it to a side in 0.5 s; on arrival the side-choosing game carries out the choice.
  void MoveToChosePos(bool lefRight);
  // Presents a dragged drink; the drag game takes no further drag from now on.
  void MoveToChosePos();
  // An immediate jump back to where it was laid.
  void MoveBackOriginPos();
  // Holds it still in the hand, at the hand's own point.
  void SetupOnHand(engine::GameObject& hand);
  // Throws it at the blender's mouth: the vertical target lies turn times distance below it.
  void HardFruitToBlender(int turn, const engine::Vec3& mouth, engine::Ease easeX,
                          engine::Ease easeY, float distance, float duration);
  // Stores a force that the next physics step applies once.
  void AddForceToBlenderMiniGame1(const engine::Vec3& push);

  void FixedUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool player_chose_ = false;
  bool origin_pos_ = false;
  bool chose_pos_ = false;
  engine::Vec3 org_pos_{0, 0, 0};
  engine::Vec3 chose_left_pos_{0, 0, 0};
  engine::Vec3 chose_right_pos_{0, 0, 0};
  engine::Vec3 chose_position_{0, 0, 0};
};
