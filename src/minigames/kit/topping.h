// Marks a topping mesh of the blender or the cup, which takes a fruit's colour in a blend.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <vector>

class Topping : public engine::Behaviour<Topping> {};

// The toppings below an object (hidden ones too), and the mesh renderer of each, in one order.
struct ToppingMeshes {
  std::vector<engine::Handle<Topping>> toppings;
  std::vector<engine::Handle<engine::MeshRenderer>> meshes;

  static ToppingMeshes Below(const engine::GameObject& root) {
    ToppingMeshes found;
    for (Topping* topping : root.GetComponentsInChildren<Topping>(true)) {
      found.toppings.emplace_back(topping);
      found.meshes.emplace_back(topping->Owner().GetComponent<engine::MeshRenderer>());
    }
    return found;
  }
};
