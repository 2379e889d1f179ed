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
void PlayClip(StagedModel& staged, const Staging& staging) {
  if (staging.clip.empty()) return;
  if (!staged.model->Clip(staging.clip)) {
    staged.warnings.push_back("no clip named '" + staging.clip + "'");
    return;
  }
  auto* animation = staged.root->GetComponent<engine::Animation>();
  animation->Play(staging.clip);
  animation->Advance(staging.clip_seconds);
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

bool Hidden(const std::string& name, const Staging& staging) {
  const auto named = [&name](const std::string& shown) { return shown == name; };
  const auto begins = [&name](const std::string& prefix) { return name.starts_with(prefix); };
  return std::any_of(staging.hide.begin(), staging.hide.end(), begins) &&
         std::none_of(staging.show.begin(), staging.show.end(), named);
}

void HideNodes(engine::GameObject& object, const Staging& staging) {
  for (const auto& child : object.Children()) {
    if (Hidden(child->Name(), staging)) {
      child->SetActive(false);
    } else {
      HideNodes(*child, staging);
    }
  }
}

void AddShadow(engine::World& world, const StagedModel& staged, engine::GameObject& parent) {
  if (staged.bounds.empty) return;
  const Box& box = staged.bounds;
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

  HideNodes(*staged.root, staging);
  PlayClip(staged, staging);
  SetMorphs(staged, staging.morphs);
  staged.bounds = MeshBounds(*staged.root);
  if (staging.shadow) AddShadow(world, staged, holder);
  return staged;
}

}  // namespace model_sheet
