/*
 * Builds a hidden stage with the girl and a camera that draws only the stage's layer, and hands
 * back references to all three, valid only while the stage exists.
 */
#include "content/preview_stage.h"

#include "content/cast.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "minigames/kit/charactor_anim.h"

namespace content {

// Each ancestor without a RectTransform overwrites the last, so the topmost wins; the result is
// null when there is none.
engine::GameObject* SceneGround(engine::GameObject& popups) {
  engine::GameObject* ground = nullptr;
  for (engine::GameObject* up = popups.Parent(); up; up = up->Parent()) {
    if (!up->GetComponent<engine::RectTransform>()) ground = up;
  }
  return ground;
}

void OnLayer(engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (const auto& child : object.Children()) OnLayer(*child, layer);
}

Preview BuildPreviewStage(engine::GameObject& popups, std::string name, const PreviewLook& look) {
  engine::GameObject& stage =
      engine::World::Current().CreateObject(std::move(name), SceneGround(popups));
  stage.GetTransform().SetPosition(look.stage);
  MainAnimationController& girl = BuildCharacter(stage, CastMember::Girl);
  // Must follow BuildCharacter, since it reaches only children that already exist.
  OnLayer(stage, look.layer);

  engine::GameObject& eye = stage.CreateChild("PreviewCamera");
  eye.GetTransform().SetLocalPosition(look.eye);
  eye.GetTransform().LookAt(look.stage + look.look_at);
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.offscreen = look.offscreen;
  camera.clear_color = false;
  camera.field_of_view = look.field_of_view;
  // One bit per layer: layer 5 gives 32. The layer must lie within 0 to 31.
  camera.culling_mask = 1u << look.layer;
  stage.SetActive(false);
  return {stage, girl, camera};
}

}  // namespace content
