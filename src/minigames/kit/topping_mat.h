// The shared palette of topping materials. A palette material colours every renderer that uses
// it, so recolouring an entry recolours each topping that currently shows it.
#pragma once

#include "engine/math/types.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/handle.h"

#include <memory>
#include <vector>

// One palette entry: a colour and the renderers it tints now.
class ToppingMaterial {
 public:
  const engine::Color& GetColor() const { return color_; }
  void SetColor(const engine::Color& color);

 private:
  friend class ToppingMat;
  engine::Color color_{1, 1, 1, 1};
  std::vector<engine::Handle<engine::MeshRenderer>> users_;
};

class ToppingMat {
 public:
  // The palette last made; nothing reads it, the blender and the cup keep their own reference.
  static inline std::weak_ptr<ToppingMat> instance;

  std::vector<std::shared_ptr<ToppingMaterial>> ToppingMats;

  // A palette of one material a colour.
  static std::shared_ptr<ToppingMat> Make(const std::vector<engine::Color>& colors);

  // Gives entry `index` the colour and answers it; an index outside the palette is a logged
  // error and answers nullptr.
  std::shared_ptr<ToppingMaterial> GetMaterialWithColor(const engine::Color& color, int index);
  // The renderer shows this material from now on, and no other entry of the palette.
  void Assign(engine::MeshRenderer& renderer, ToppingMaterial& material);
  // Gives each mesh the entry of a colour drawn from the list, so entry k carries colour k. An
  // empty list is a logged error and leaves the meshes as they are.
  void PaintToppings(const std::vector<engine::Handle<engine::MeshRenderer>>& meshes,
                     const std::vector<engine::Color>& colors);
};
