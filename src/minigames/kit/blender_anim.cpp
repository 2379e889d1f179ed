#include "minigames/kit/blender_anim.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "minigames/kit/fx_manager.h"

namespace {
constexpr float kFadeSeconds = 1;
constexpr float kPourDelay = 1.3f;  // the jar tips before the stream starts
constexpr float kStreamSeconds = 1.6f;
}  // namespace

void BlenderAnim::SetUp() {
  if (set_up_) return;
  set_up_ = true;
  _animator = Owner().GetComponentInChildren<engine::Animator>(true);
  ToppingMeshes found = ToppingMeshes::Below(Owner());
  _toppings = std::move(found.toppings);
  _meshTopping = std::move(found.meshes);
}

void BlenderAnim::Blending(const engine::Color& color, const std::vector<engine::Color>& colors) {
  SetUp();
  _warterColor = color;
  if (engine::Animator* animator = _animator.TryGet()) animator->SetTrigger("Blending");
  if (engine::MeshRenderer* juice = _juices.TryGet()) {
    engine::tween::To<engine::Color>([juice] { return juice->tint; },
                                     [juice](engine::Color at) { juice->tint = at; }, color,
                                     kFadeSeconds)
        .SetTarget(juice->Owner());
  }
  if (toppingMat) toppingMat->PaintToppings(_meshTopping, colors);
}

void BlenderAnim::Pouring() {
  SetUp();
  if (engine::Animator* animator = _animator.TryGet()) animator->SetTrigger("Pouring");
  engine::tween::Sequence()
      .At(kPourDelay,
          [this] {
            engine::GameObject* spout = warterFlow.TryGet();
            if (!spout) {
              engine::log::Error("{} has no spout to pour from", Owner().Path());
              return;
            }
            // The effects' owner removes the stream when its time is up.
            FXManager::Instance().PlayWaterFlowFX(_warterColor, spout->GetTransform().Position(),
                                                  spout, kStreamSeconds);
          })
      .SetTarget(Owner());
}

void BlenderAnim::OnCloned(const engine::CloneMap& map) {
  map.Remap(_juices);
  map.Remap(warterFlow);
  map.Remap(_animator);
  for (auto& topping : _toppings) map.Remap(topping);
  for (auto& mesh : _meshTopping) map.Remap(mesh);
}
