// The cup of the blending games: fills with the blend's colour, colours its toppings like the
// blender's, and plays its take and drop animations.
#pragma once

#include "engine/math/types.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "minigames/kit/juice_vessel.h"

#include <vector>

class CupAnimation : public engine::Behaviour<CupAnimation, JuiceVessel> {
 public:
  engine::Handle<engine::MeshRenderer> juices;  // the juice in the cup

  // 0.3 s later: the juice takes the colour at once, the cup plays "TakeJuice" and its
  // toppings are recoloured from the list.
  void TakeJuice(const engine::Color& color, const std::vector<engine::Color>& colors);
  // Called by the cup's hand trigger.
  void DrinkJuice();
  void OnCloned(const engine::CloneMap& map) override;
};
