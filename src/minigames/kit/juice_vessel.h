// What the blender and the cup of the blending games share: the toppings below them, coloured
// from the shared palette, the animator their moves are triggered on, and the juice whose colour
// fades to a blend's.
#pragma once

#include "engine/animation/animator.h"
#include "engine/math/types.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "minigames/kit/topping.h"
#include "minigames/kit/topping_mat.h"

#include <memory>
#include <string_view>
#include <vector>

class JuiceVessel : public engine::Component {
 public:
  std::shared_ptr<ToppingMat> toppingMat;
  std::vector<engine::Handle<Topping>> _toppings;
  std::vector<engine::Handle<engine::MeshRenderer>> _meshTopping;
  engine::Handle<engine::Animator> _animator;

  void Start() override { SetUp(); }
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // Finds the animator and the toppings below; safe to call before the first frame.
  void SetUp();
  void Trigger(std::string_view name);
  // Fades a juice to the colour over `seconds` (at once for 0).
  static void Tint(engine::MeshRenderer* juice, const engine::Color& color, float seconds);
  // Gives each topping a colour of the list.
  void PaintToppings(const std::vector<engine::Color>& colors);

 private:
  bool set_up_ = false;
};
