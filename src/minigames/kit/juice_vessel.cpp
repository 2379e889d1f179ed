/*
 * Gathers the animator and toppings below a vessel once, then plays triggers, fades the juice and
 * paints the toppings through them. A missing animator, juice or toppingMat makes the matching
 * call do nothing.
 */
#include "minigames/kit/juice_vessel.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

void JuiceVessel::SetUp() {
  if (set_up_) return;
  set_up_ = true;
  _animator = Owner().GetComponentInChildren<engine::Animator>(true);
  ToppingMeshes found = ToppingMeshes::Below(Owner());
  _toppings = std::move(found.toppings);
  _meshTopping = std::move(found.meshes);
}

void JuiceVessel::Trigger(std::string_view name) {
  if (engine::Animator* animator = _animator.TryGet()) animator->SetTrigger(name);
}

void JuiceVessel::Tint(engine::MeshRenderer* juice, const engine::Color& color, float seconds) {
  if (!juice) return;
  // The lambdas hold a bare pointer, so the renderer must live as long as the fade; the tween is
  // targeted at the renderer's own object.
  engine::tween::To<engine::Color>([juice] { return juice->tint; },
                                   [juice](engine::Color at) { juice->tint = at; }, color, seconds)
      .SetTarget(juice->Owner());
}

void JuiceVessel::PaintToppings(const std::vector<engine::Color>& colors) {
  if (toppingMat) toppingMat->PaintToppings(_meshTopping, colors);
}

// set_up_ is not reset here, so a copy of a prepared vessel does not search again and depends on
// these handles being moved to its own parts.
void JuiceVessel::OnCloned(const engine::CloneMap& map) {
  map.Remap(_animator);
  for (auto& topping : _toppings) map.Remap(topping);
  for (auto& mesh : _meshTopping) map.Remap(mesh);
}
