#include "model_sheet/staging.h"

#include "engine/animation/animation.h"
#include "engine/animation/model_instance.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/assets/model_loader.h"
#include "engine/render/blob_shadow.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace model_sheet {

namespace {

// The shadow's radius as a share of the model's half-width on the ground: a little inside its
// outline, as a light from above casts it.
constexpr float kShadowShare = 0.9f;

// Plays the clip from its start up to the time and holds the pose there.
void PlayClip(StagedModel& staged, const Look& look) {
  if (look.clip.empty()) return;
  if (!staged.model->Clip(look.clip)) {
    staged.warnings.push_back("no clip named '" + look.clip + "'");
    return;
  }
  auto* animation = staged.root->GetComponent<engine::Animation>();
  animation->Play(look.clip);
  animation->Advance(look.clip_seconds);
}

void SetMorphs(StagedModel& staged, const std::vector<Morph>& morphs) {
  const auto renderers = staged.root->GetComponentsInChildren<engine::SkinnedMeshRenderer>();
  for (const Morph& morph : morphs) {
    bool found = false;
    for (engine::SkinnedMeshRenderer* renderer : renderers) {
      if (renderer->BlendShapeIndex(morph.name) < 0) continue;
      renderer->SetBlendShapeWeight(morph.name, morph.weight);
      found = true;
    }
    if (!found) staged.warnings.push_back("no morph target named '" + morph.name + "'");
  }
}

// Lays each swap's picture on the skinned meshes of the nodes of its name, as the game does.
void SwapTextures(StagedModel& staged, const std::vector<TextureSwap>& swaps) {
  const auto renderers = staged.root->GetComponentsInChildren<engine::SkinnedMeshRenderer>();
  for (const TextureSwap& swap : swaps) {
    bool found = false;
    for (engine::SkinnedMeshRenderer* renderer : renderers) {
      if (renderer->Owner().Name() != swap.node) continue;
      renderer->SetTexture(swap.path);
      found = true;
    }
    if (!found) staged.warnings.push_back("no skinned mesh named '" + swap.node + "'");
  }
}

bool Hidden(const std::string& name, const Look& look) {
  const auto named = [&name](const std::string& shown) { return shown == name; };
  const auto begins = [&name](const std::string& prefix) { return name.starts_with(prefix); };
  return std::any_of(look.hide.begin(), look.hide.end(), begins) &&
         std::none_of(look.show.begin(), look.show.end(), named);
}

void HideNodes(engine::GameObject& object, const Look& look) {
  for (const auto& child : object.Children()) {
    if (Hidden(child->Name(), look)) {
      child->SetActive(false);
    } else {
      HideNodes(*child, look);
    }
  }
}

// The bounds of the named node's meshes, or of the whole model when it names none.
engine::Bounds FramedBounds(StagedModel& staged, const std::string& node) {
  if (node.empty()) return staged.bounds;
  const engine::GameObject* found = staged.root->FindDescendant(node);
  if (!found) {
    staged.warnings.push_back("no node named '" + node + "' to frame");
    return staged.bounds;
  }
  return engine::MeshBounds(*found);
}

void AddShadow(engine::World& world, const StagedModel& staged, engine::GameObject& parent) {
  if (staged.bounds.empty) return;
  const engine::Bounds& box = staged.bounds;
  world.Spawn("shadow", &parent, [&box](engine::GameObject& object) {
    const engine::Vec3 center = box.Center();
    object.GetTransform().SetPosition({center.x, box.min.y, center.z});
    object.AddComponent<engine::BlobShadow>().radius =
        0.5f * kShadowShare * std::max(box.Size().x, box.Size().z);
  });
}

}  // namespace

StagedModel StageModel(engine::World& world, const std::string& path, const Staging& staging) {
  StagedModel staged;
  staged.model = engine::LoadModel(path);
  // The holder stays dormant while the model is built, so its animation wakes already told
  // not to play by itself.
  engine::GameObject& holder = world.CreateObject(staged.model->name + " (staged)");
  holder.GetTransform().SetPosition(staging.place);
  staged.root = &engine::InstantiateModel(world, *staged.model, &holder);
  auto& animation = staged.root->AddComponent<engine::Animation>();
  animation.clips = staged.model->clips;
  animation.play_automatically = false;
  animation.loop = false;
  world.Wake(holder);

  HideNodes(*staged.root, staging.look);
  PlayClip(staged, staging.look);
  SetMorphs(staged, staging.look.morphs);
  SwapTextures(staged, staging.look.textures);
  staged.bounds = engine::MeshBounds(*staged.root);
  staged.framed = FramedBounds(staged, staging.look.frame);
  if (staging.shadow) AddShadow(world, staged, holder);
  return staged;
}

}  // namespace model_sheet
