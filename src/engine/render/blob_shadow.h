// A soft round shadow on the ground under an object: a dark disc that grounds a character or a
// prop without a shadow map. It lies on the plane at the object's own height, or at a given
// ground height, where it fades and spreads as the object rises above the ground.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace engine {

class BlobShadow : public Behaviour<BlobShadow> {
 public:
  float radius = 0.5f;                 // world units, on the ground
  float strength = 0.45f;              // how dark the middle is, 0 to 1
  Color color = Color::Hex(0x2A1530);  // a deep plum reads warmer than black
  // The ground's height in the world; none: the object's own height (its feet at its origin).
  std::optional<float> ground_height;
  // With a ground height: the height above it at which the shadow is gone.
  float fade_height = 2;

  void OnEnable() override;
  void OnDisable() override;

  // Where the middle of the shadow lies, how wide it is and how dark, after the object's height
  // above its ground.
  struct Footprint {
    Vec3 center{0, 0, 0};
    float radius = 0;
    float strength = 0;
  };
  Footprint Place() const;

  // Every enabled shadow, in the order they were enabled.
  static const std::vector<BlobShadow*>& AllEnabled();
};

}  // namespace engine
