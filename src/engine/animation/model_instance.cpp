/*
 * Builds the object tree of a model in two passes and then wakes it. The first pass makes an
 * object for each node reached from the scene's roots and records it by node index; the second
 * adds the renderers. They are separate because a skin may name joints anywhere in the tree, and
 * their objects must exist before a renderer can hold handles to them.
 */
#include "engine/animation/model_instance.h"

#include "engine/animation/model.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

class Builder {
 public:
  explicit Builder(const Model& model) : model_(model), objects_(model.nodes.size(), nullptr) {}

  void Build(GameObject& root) {
    for (const int node : model_.roots) Make(node, root);
    for (size_t node = 0; node < objects_.size(); ++node) {
      if (objects_[node]) AddRenderers(node);
    }
  }

 private:
  void Make(int index, GameObject& parent) {
    const auto at = static_cast<size_t>(index);
    if (objects_[at]) return;  // a node reached twice (a malformed file) is made once
    const ModelNode& node = model_.nodes[at];
    GameObject& object = parent.CreateChild(node.name);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    // Recorded before the children are made, so that a node listed among its own descendants is
    // found here and the recursion ends.
    objects_[at] = &object;
    for (const int child : node.children) Make(child, object);
  }

  void AddRenderers(size_t index) {
    const ModelNode& node = model_.nodes[index];
    if (node.mesh < 0) return;
    GameObject& object = *objects_[index];
    for (const auto& part : model_.meshes[static_cast<size_t>(node.mesh)].parts) {
      // Joints in the part are not enough: without a skin on the node there are no bones, and a
      // part with no morphs then gets a plain renderer.
      const bool skinned = part->Skinned() && node.skin >= 0;
      if (!skinned && part->morphs.empty()) {
        object.AddComponent<MeshRenderer>().mesh = part->mesh;
        continue;
      }
      auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
      if (skinned) {
        const ModelSkin& skin = model_.skins[static_cast<size_t>(node.skin)];
        std::vector<Handle<GameObject>> bones;
        for (const int joint : skin.joints) {
          // A joint outside the scene still adds an entry, from a null pointer, so bone i keeps
          // matching inverse bind i.
          bones.emplace_back(objects_[static_cast<size_t>(joint)]);
        }
        renderer.SetSource(part, std::move(bones), skin.inverse_binds);
      } else {
        renderer.SetSource(part);
      }
      // Must follow SetSource, which sets the weights back to the part's defaults.
      if (!node.morph_weights.empty()) {
        renderer.SetAnimatedWeights(node.morph_weights.data(),
                                    static_cast<int>(node.morph_weights.size()));
      }
    }
  }

  const Model& model_;
  std::vector<GameObject*> objects_;  // one a node; null for a node outside the scene
};

}  // namespace

GameObject& InstantiateModel(World& world, const Model& model, GameObject* parent) {
  GameObject& root = world.CreateObject(model.name, parent);
  Builder(model).Build(root);
  // Comes last, so the objects and their renderers are complete when they wake.
  if (!parent || !parent->Dormant()) world.Wake(root);
  return root;
}

}  // namespace engine
