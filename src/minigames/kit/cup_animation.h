// The cup of the blending games: fills with the blend's colour, colours its toppings like the
// blender's, and plays its take and drop animations.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "minigames/kit/topping.h"
#include "minigames/kit/topping_mat.h"

#include <memory>
#include <vector>

class CupAnimation : public engine::Behaviour<CupAnimation> {
 public:
  engine::Handle<engine::MeshRenderer> juices;  // the juice in the cup
  std::shared_ptr<ToppingMat> toppingMat;
  std::vector<engine::Handle<Topping>> _toppings;
  std::vector<engine::Handle<engine::MeshRenderer>> _meshTopping;
  engine::Handle<engine::Animator> _animator;

  void Start() override { SetUp(); }
  // 0.3 s later: the juice takes the colour at once, the cup plays "TakeJuice" and its
  // toppings are recoloured from the list.
  void TakeJuice(const engine::Color& color, const std::vector<engine::Color>& colors);
  // Called by the cup's hand trigger.
  void DrinkJuice();
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Finds the animator and the toppings below; safe to call before the first frame.
  void SetUp();
  bool set_up_ = false;
};
