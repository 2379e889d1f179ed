// A surface that can be painted on: its object's mesh renderer shows a texture held in memory,
// made from the texture the renderer had (scaled up to at least `resolution` texels a side, so
// strokes stay smooth), and its mesh collider gives a ray the texture point under it. A skinned
// surface refits its enabled collider to the drawn pose after each frame's animation (when the
// pose has moved), so a ray finds the point that is shown while the character moves. The paint
// shows while the component is enabled; disabling or removing it gives the renderer its own
// texture back, and a new Paintable starts clean.
#pragma once

#include "engine/math/types.h"
#include "engine/paint/brush.h"
#include "engine/render/memory_texture.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace engine {

class Paintable : public Behaviour<Paintable> {
 public:
  int resolution = 512;

  Paintable() = default;
  // A copy paints on a clean texture of its own.
  Paintable(const Paintable& other);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // A round dab of ink centred at a texture coordinate (u right, v down the image, wrapping).
  void PaintAt(const Vec2& uv, const Brush& brush);
  // An unbroken stroke from one texture point to another: dabs close enough to leave no gap.
  void PaintLine(const Vec2& from, const Vec2& to, const Brush& brush);

  const PixelImage& Pixels() const;
  // How many pixels differ from the texture the surface started with.
  int PaintedPixelCount() const;

 private:
  void MakeTexture();
  void FitCollider();
  // Blends the brush's colour over the texel at (x, y), by coverage 0..1.
  void Blend(int x, int y, const Vec4& color, float coverage);

  std::unique_ptr<MemoryTexture> texture_;
  PixelImage clean_;
  std::string original_texture_;
  bool skinned_ = false;
};

}  // namespace engine
