// Makes scene objects from a model: under one root named after the model, one object a node,
// named and placed as in the file, so the places of a set can be found by name. A mesh that a
// skin bends or morph targets reshape gets a SkinnedMeshRenderer, any other a MeshRenderer; a
// mesh of several textures gets one renderer a texture, all on its node's object.
#pragma once

namespace engine {

class GameObject;
class World;
struct Model;

// The new root, under `parent` (or a root of the active scene). It is woken at once unless its
// parent is still dormant, in which case it wakes with the parent.
GameObject& InstantiateModel(World& world, const Model& model, GameObject* parent = nullptr);

}  // namespace engine
