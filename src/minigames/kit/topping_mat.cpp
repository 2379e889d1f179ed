/*
 * Keeps a palette of shared colours in step with the renderers that show them. Assign enters a
 * renderer in one material's user list and tints it, and SetColor later repaints whoever is on
 * that list. PaintToppings joins the two, drawing a colour for each mesh.
 */
#include "minigames/kit/topping_mat.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <algorithm>

void ToppingMaterial::SetColor(const engine::Color& color) {
  color_ = color;
  // Handles that have gone empty are dropped first, because the loop below dereferences each one
  // left.
  std::erase_if(users_, [](const auto& user) { return user.IsEmpty(); });
  for (const auto& user : users_) user->tint = color;
}

std::shared_ptr<ToppingMat> ToppingMat::Make(const std::vector<engine::Color>& colors) {
  auto palette = std::make_shared<ToppingMat>();
  for (const engine::Color& color : colors) {
    auto material = std::make_shared<ToppingMaterial>();
    material->color_ = color;
    palette->ToppingMats.push_back(std::move(material));
  }
  // A weak reference, so the palette lives only as long as a caller keeps the returned pointer.
  instance = palette;
  return palette;
}

std::shared_ptr<ToppingMaterial> ToppingMat::GetMaterialWithColor(const engine::Color& color,
                                                                  int index) {
  if (index < 0 || index >= static_cast<int>(ToppingMats.size())) {
    engine::log::Error("ToppingMat has no material {} (it has {})", index, ToppingMats.size());
    return nullptr;
  }
  const auto& material = ToppingMats[static_cast<size_t>(index)];
  material->SetColor(color);
  return material;
}

void ToppingMat::Assign(engine::MeshRenderer& renderer, ToppingMaterial& material) {
  // The renderer leaves its old entry, or recolouring that entry would still tint it; this also
  // keeps it from being listed twice when it is given the same material again.
  for (const auto& entry : ToppingMats) {
    std::erase_if(entry->users_, [&renderer](const auto& user) {
      return user.IsEmpty() || user.TryGet() == &renderer;
    });
  }
  material.users_.emplace_back(renderer);
  renderer.tint = material.color_;
}

void ToppingMat::PaintToppings(const std::vector<engine::Handle<engine::MeshRenderer>>& meshes,
                               const std::vector<engine::Color>& colors) {
  if (meshes.empty()) return;
  if (colors.empty()) {
    engine::log::Error("ToppingMat has no colours to paint {} toppings with", meshes.size());
    return;
  }
  engine::Random& random = engine::World::Current().Rng();
  for (const auto& mesh : meshes) {
    const int index = random.Range(0, static_cast<int>(colors.size()));
    const auto material = GetMaterialWithColor(colors[static_cast<size_t>(index)], index);
    // An index beyond the palette gave no material, so that mesh keeps its tint.
    if (material && mesh) Assign(*mesh, *material);
  }
}
