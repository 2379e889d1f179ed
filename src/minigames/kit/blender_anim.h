// The blender of the blending games: mixes the chosen fruits, fading its juice to the blend's
// colour and giving each floating topping a fruit's colour, then pours a stream of that colour.
#pragma once

#include "engine/math/types.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "minigames/kit/juice_vessel.h"

#include <vector>

class BlenderAnim : public engine::Behaviour<BlenderAnim, JuiceVessel> {
 public:
  engine::Handle<engine::MeshRenderer> _juices;   // the juice in the jar
  engine::Handle<engine::GameObject> warterFlow;  // the spout
  engine::Color _warterColor{0, 0, 0, 0};         // the last blend's colour

  // Plays "Blending", fades the juice to the colour over 1 s and recolours the toppings.
  void Blending(const engine::Color& color, const std::vector<engine::Color>& colors);
  // Plays "Pouring"; 1.3 s later a stream of the last blend's colour runs from the spout.
  void Pouring();
  void OnCloned(const engine::CloneMap& map) override;
};
