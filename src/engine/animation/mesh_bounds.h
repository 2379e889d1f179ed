// The box a tree's meshes fill in the world, as drawn now: each renderer's vertices through its
// object's transform, a posed mesh in its pose. It frames a model and sizes its collider or
// shadow.
#pragma once

#include "engine/math/bounds.h"

namespace engine {

class GameObject;

// Every enabled, visible mesh renderer at and below `root`.
Bounds MeshBounds(const GameObject& root);

}  // namespace engine
