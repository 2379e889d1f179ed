#include "minigames/kit/cup_animation.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kFillDelay = 0.3f;
}  // namespace

void CupAnimation::SetUp() {
  if (set_up_) return;
  set_up_ = true;
  _animator = Owner().GetComponentInChildren<engine::Animator>(true);
  ToppingMeshes found = ToppingMeshes::Below(Owner());
  _toppings = std::move(found.toppings);
  _meshTopping = std::move(found.meshes);
}

void CupAnimation::TakeJuice(const engine::Color& color, const std::vector<engine::Color>& colors) {
  SetUp();
  engine::tween::Sequence()
      .At(kFillDelay,
          [this, color, colors] {
            if (engine::MeshRenderer* juice = juices.TryGet()) {
              engine::tween::To<engine::Color>([juice] { return juice->tint; },
                                               [juice](engine::Color at) { juice->tint = at; },
                                               color, 0)
                  .SetTarget(juice->Owner());
            }
            if (engine::Animator* animator = _animator.TryGet()) animator->SetTrigger("TakeJuice");
            if (toppingMat) toppingMat->PaintToppings(_meshTopping, colors);
          })
      .SetTarget(Owner());
}

void CupAnimation::DrinkJuice() {
  SetUp();
  if (engine::Animator* animator = _animator.TryGet()) animator->SetTrigger("DropJuice");
}

void CupAnimation::OnCloned(const engine::CloneMap& map) {
  map.Remap(juices);
  map.Remap(_animator);
  for (auto& topping : _toppings) map.Remap(topping);
  for (auto& mesh : _meshTopping) map.Remap(mesh);
}
