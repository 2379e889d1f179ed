#include "minigames/kit/back_ground.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <glm/common.hpp>

void BackGround::Start() {
  offset = {0, speed};
  engine::MeshRenderer* renderer = Owner().GetComponent<engine::MeshRenderer>();
  if (!renderer || !renderer->mesh || renderer->mesh->uvs.empty()) return;
  renderer_ = renderer;
  material = std::make_shared<engine::Mesh>(*renderer->mesh);
  restingUvs_ = material->uvs;
  renderer->mesh = material;
}

void BackGround::Update() {
  engine::MeshRenderer* renderer = renderer_.TryGet();
  if (!renderer || !material) return;
  // The texture repeats, so only the fraction of the scroll shows; keeping it small keeps the
  // coordinates exact however long the background runs.
  mainTextureOffset_ = glm::fract(mainTextureOffset_ + offset * GetWorld().Time().DeltaTime());
  // A new mesh rather than new coordinates in the drawn one: the renderer sends a mesh's
  // texture coordinates once, when it first sees it.
  auto scrolled = std::make_shared<engine::Mesh>(*material);
  for (size_t i = 0; i < scrolled->uvs.size(); ++i) {
    scrolled->uvs[i] = restingUvs_[i] + mainTextureOffset_;
  }
  material = scrolled;
  renderer->mesh = material;
}
