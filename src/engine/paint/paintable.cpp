/*
 * Swaps a renderer's texture for a copy in memory, blends strokes into its texels and keeps a
 * skinned surface's collider matched to the drawn pose. OnEnable makes the copy once and shows it
 * by name; OnDisable puts the original name back but keeps the copy, so paint survives a disable
 * and enable. PaintLine finds the texels a stroke covers, Blend mixes each one, and the texture is
 * marked changed once at the end. The untouched starting image stays in clean_, which the painted
 * count compares against.
 */
#include "engine/paint/paintable.h"

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/assets/asset_paths.h"
#include "engine/assets/file_cache.h"
#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <any>
#include <cmath>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr float kByte = 255;
// A surface with no texture of its own is painted on white.
constexpr std::uint8_t kBlank = 255;

PixelImage LoadPixels(const std::string& path) {
  if (const auto decoded = FileCache::Instance().Decoded(path)) {
    // any_cast throws if the entry holds another type; MakeTexture catches that as it does a
    // failed load.
    return std::any_cast<PixelImage>(*decoded);
  }
  return DecodeImage(AssetPath(path));
}

// The image scaled by a whole factor with bilinear filtering, so it is at least `side` texels
// across; its look is unchanged and strokes on it are finer than its own texels.
PixelImage ScaledUp(const PixelImage& image, int side) {
  // Doubles until the shorter side reaches `side`: 200 by 300 with side 512 takes factor 4 and
  // becomes 800 by 1200. The image must have texels, since a zero side would never get there.
  int factor = 1;
  while (std::min(image.width, image.height) * factor < side) factor *= 2;
  if (factor == 1) return image;
  PixelImage out{image.width * factor, image.height * factor, {}};
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * kChannels);
  const auto texel = [&](int x, int y, int channel) {
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    return static_cast<float>(
        image.rgba[(static_cast<size_t>(y) * image.width + x) * kChannels + channel]);
  };
  for (int y = 0; y < out.height; ++y) {
    // Maps an output texel's centre back into the source. With factor 4, row 0 gives 0.5 / 4 - 0.5
    // = -0.375, so y0 is -1 and fy 0.625; texel() clamps row -1 to 0. A plain cast would truncate
    // to 0 and make fy negative.
    const float source_y = (y + 0.5f) / factor - 0.5f;
    const int y0 = static_cast<int>(std::floor(source_y));
    const float fy = source_y - y0;
    for (int x = 0; x < out.width; ++x) {
      const float source_x = (x + 0.5f) / factor - 0.5f;
      const int x0 = static_cast<int>(std::floor(source_x));
      const float fx = source_x - x0;
      for (int c = 0; c < kChannels; ++c) {
        const float top = texel(x0, y0, c) * (1 - fx) + texel(x0 + 1, y0, c) * fx;
        const float bottom = texel(x0, y0 + 1, c) * (1 - fx) + texel(x0 + 1, y0 + 1, c) * fx;
        out.rgba[(static_cast<size_t>(y) * out.width + x) * kChannels + c] =
            static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
      }
    }
  }
  return out;
}

void ShowTexture(MeshRenderer& renderer, const std::string& name) {
  if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) {
    skinned->SetTexture(name);
  } else if (renderer.mesh && renderer.mesh->texture != name) {
    // The mesh is held by shared pointer, so a changed copy replaces it and its other holders keep
    // their texture.
    auto changed = std::make_shared<Mesh>(*renderer.mesh);
    changed->texture = name;
    renderer.mesh = std::move(changed);
  }
}

std::string ShownTexture(const MeshRenderer& renderer) {
  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
    return skinned->Texture();
  }
  return renderer.mesh ? renderer.mesh->texture : std::string();
}

}  // namespace

Paintable::Paintable(const Paintable& other)
    : Behaviour<Paintable>(other), resolution(other.resolution) {}

void Paintable::OnEnable() {
  MeshRenderer* renderer = Owner().GetComponent<MeshRenderer>();
  if (renderer) {
    skinned_ = dynamic_cast<SkinnedMeshRenderer*>(renderer) != nullptr;
    const std::string shown = ShownTexture(*renderer);
    // If the renderer already shows the painted copy, its name must not be taken as the original,
    // or OnDisable would have nothing else to go back to.
    if (!texture_ || shown != texture_->Name()) original_texture_ = shown;
  }
  // Comes after the original name is recorded, because MakeTexture loads its starting image by
  // that name.
  if (!texture_) MakeTexture();
  if (renderer) ShowTexture(*renderer, texture_->Name());
  FitCollider();
}

void Paintable::OnDisable() {
  MeshRenderer* renderer = Owner().GetComponent<MeshRenderer>();
  // A texture that other code has set on the renderer meanwhile is left alone.
  if (renderer && texture_ && ShownTexture(*renderer) == texture_->Name()) {
    ShowTexture(*renderer, original_texture_);
  }
}

void Paintable::MakeTexture() {
  PixelImage base;
  if (!original_texture_.empty()) {
    try {
      base = LoadPixels(original_texture_);
    } catch (const std::exception& error) {
      log::Error("A surface to paint on has no texture to start from: {}", error.what());
    }
  }
  // With no texture, or one that failed to load, a single white texel is scaled up: at resolution
  // 512 it becomes 512 by 512.
  if (base.Empty()) base = PixelImage{1, 1, {kBlank, kBlank, kBlank, kBlank}};
  clean_ = ScaledUp(base, resolution);
  texture_ = std::make_unique<MemoryTexture>(clean_);
}

void Paintable::LateUpdate() {
  // A switched-off collider finds nothing, so it need not follow the pose meanwhile.
  const auto* collider = Owner().GetComponent<MeshCollider>();
  if (skinned_ && collider && collider->IsActiveAndEnabled()) FitCollider();
}

void Paintable::OnDestroy() {
  // OnDisable compares against the copy's name, so it has to run while texture_ still exists.
  OnDisable();
  texture_.reset();
}

void Paintable::FitCollider() {
  auto* collider = Owner().GetComponent<MeshCollider>();
  auto* skinned = Owner().GetComponent<SkinnedMeshRenderer>();
  if (!collider || !skinned || !skinned->Part()) return;
  // The pose is brought up to date before it is read, or the collider would be fitted to an older
  // one.
  skinned->UpdatePose();
  const Mesh& posed = skinned->PosedMesh();
  // A pose that has not moved leaves the collider as it is.
  const Mesh* fitted = collider->mesh.get();
  if (fitted && fitted->positions == posed.positions && fitted->indices == posed.indices &&
      fitted->uvs == posed.uvs) {
    return;
  }
  collider->SetTriangles(posed.positions, posed.indices, posed.uvs);
}

const PixelImage& Paintable::Pixels() const { return texture_ ? texture_->Pixels() : clean_; }

// Counts a texel once however many of its channels differ. Both images have the same size, so one
// offset serves both; with no texture, Pixels() is clean_ itself and the count is 0.
int Paintable::PaintedPixelCount() const {
  const PixelImage& now = Pixels();
  int changed = 0;
  for (size_t i = 0; i + kChannels <= now.rgba.size(); i += kChannels) {
    if (!std::equal(now.rgba.begin() + static_cast<long>(i),
                    now.rgba.begin() + static_cast<long>(i + kChannels),
                    clean_.rgba.begin() + static_cast<long>(i))) {
      ++changed;
    }
  }
  return changed;
}

void Paintable::Blend(int x, int y, const Vec4& color, float coverage) {
  PixelImage& image = texture_->Pixels();
  // C++ remainders keep the sign, so the width is added and the remainder taken again: at width
  // 512, x = -3 becomes 509.
  x = ((x % image.width) + image.width) % image.width;
  y = ((y % image.height) + image.height) % image.height;
  std::uint8_t* texel = &image.rgba[(static_cast<size_t>(y) * image.width + x) * kChannels];
  const float alpha = std::clamp(color.w * coverage, 0.0f, 1.0f);
  // Only the three colour channels are mixed; the surface keeps its own alpha, and the ink's alpha
  // acts as strength.
  for (int c = 0; c < 3; ++c) {
    const float mixed = texel[c] + (color[c] * kByte - texel[c]) * alpha;
    // Rounded away from the old value, so repeated dabs reach the ink's colour exactly.
    texel[c] = static_cast<std::uint8_t>(std::clamp(std::lround(mixed), 0L, 255L));
  }
}

// A dab is a stroke of no length.
void Paintable::PaintAt(const Vec2& uv, const Brush& brush) { PaintLine(uv, uv, brush); }

void Paintable::PaintLine(const Vec2& from, const Vec2& to, const Brush& brush) {
  // There is no texture before the first enable or after OnDestroy.
  if (!texture_) return;
  const PixelImage& image = texture_->Pixels();
  const Vec2 size(static_cast<float>(image.width), static_cast<float>(image.height));
  // In texel units, texel centres at half steps.
  const Vec2 a = from * size;
  const Vec2 b = to * size;
  const Vec2 along = b - a;
  const float length_squared = glm::dot(along, along);
  // Coverage ends half a texel beyond the radius, so one extra texel holds the whole soft edge.
  // The box may run past the image, as Blend wraps coordinates.
  const float reach = brush.radius + 1;
  const int x_min = static_cast<int>(std::floor(std::min(a.x, b.x) - reach));
  const int x_max = static_cast<int>(std::ceil(std::max(a.x, b.x) + reach));
  const int y_min = static_cast<int>(std::floor(std::min(a.y, b.y) - reach));
  const int y_max = static_cast<int>(std::ceil(std::max(a.y, b.y) + reach));
  // Each texel once, by its distance to the segment: a capsule with a soft one-texel edge, so
  // a stroke is even however its dabs would have fallen.
  for (int y = y_min; y <= y_max; ++y) {
    for (int x = x_min; x <= x_max; ++x) {
      const Vec2 centre(x + 0.5f, y + 0.5f);
      // The nearest place on the segment, as a share of its length. Clamping rounds the stroke's
      // ends, and the zero case avoids dividing by zero for a dab.
      const float t = length_squared > 0
                          ? std::clamp(glm::dot(centre - a, along) / length_squared, 0.0f, 1.0f)
                          : 0.0f;
      const float distance = glm::length(centre - (a + along * t));
      // With radius 6, a texel centre 5.5 away is fully covered, 6 away half covered and 6.5 away
      // untouched.
      const float coverage = std::clamp(brush.radius + 0.5f - distance, 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, brush.color, coverage);
    }
  }
  texture_->MarkChanged();
}

}  // namespace engine
