// The blender of the blending games: mixes the chosen fruits, fading its juice to the blend's
// colour and giving each floating topping a fruit's colour, then pours a stream of that colour.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "minigames/kit/topping.h"
#include "minigames/kit/topping_mat.h"

#include <memory>
#include <vector>

class BlenderAnim : public engine::Behaviour<BlenderAnim> {
 public:
  engine::Handle<engine::MeshRenderer> _juices;  // the juice in the jar
  std::shared_ptr<ToppingMat> toppingMat;
  engine::Handle<engine::GameObject> warterFlow;  // the spout
  std::vector<engine::Handle<Topping>> _toppings;
  std::vector<engine::Handle<engine::MeshRenderer>> _meshTopping;
  engine::Handle<engine::Animator> _animator;
  engine::Color _warterColor{0, 0, 0, 0};  // the last blend's colour

  void Start() override { SetUp(); }
  // Plays "Blending", fades the juice to the colour over 1 s and recolours the toppings.
  void Blending(const engine::Color& color, const std::vector<engine::Color>& colors);
  // Plays "Pouring"; 1.3 s later a stream of the last blend's colour runs from the spout.
  void Pouring();
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Finds the animator and the toppings below; safe to call before the first frame.
  void SetUp();
  bool set_up_ = false;
};
