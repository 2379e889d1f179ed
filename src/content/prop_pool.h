// The pool of props the minigames deal from, made from data/props.json: one dormant template a
// prop (its model, its Fruit marks, a body and a collider to fly and land with), sorted into the
// pool's good and bad fruits and drinks, and the cup. Levels name their props by id.
#pragma once

#include "engine/scene/game_object.h"

#include <string>
#include <string_view>
#include <vector>

class Fruit;

namespace content {

std::vector<std::string> PropPoolFiles();

// The pool under `parent`, with its templates kept dormant beside it.
void BuildPropPool(engine::GameObject& parent);

// A template by the prop's id; an unknown id is an AssetError naming `file` and `field`.
engine::Handle<Fruit> PropTemplate(std::string_view id, const std::string& file,
                                   const std::string& field);

}  // namespace content
