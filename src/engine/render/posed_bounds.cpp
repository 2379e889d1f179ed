#include "engine/render/posed_bounds.h"

#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

namespace {
// A vertex whose weights sum below this stays at rest, as the skinned program draws it.
constexpr float kLeastBoundWeight = 0.5f;
}  // namespace

PosedBounds::PosedBounds(const Mesh& mesh) {
  const size_t count = std::min(mesh.joints.size(), mesh.weights.size());
  for (size_t vertex = 0; vertex < count && vertex < mesh.positions.size(); ++vertex) {
    const Vec3& at = mesh.positions[vertex];
    const Vec4& weights = mesh.weights[vertex];
    if (weights.x + weights.y + weights.z + weights.w < kLeastBoundWeight) {
      unbound_.Add(at);
      continue;
    }
    for (int slot = 0; slot < 4; ++slot) {
      if (weights[slot] <= 0) continue;
      const size_t joint = mesh.joints[vertex][slot];
      if (joint >= by_joint_.size()) by_joint_.resize(joint + 1);
      by_joint_[joint].Add(at);
    }
  }
}

std::optional<Bounds> PosedBounds::Posed(std::span<const Mat4> joints, const Vec3& room) const {
  Bounds posed;
  const auto widened = [&room](Bounds box) {
    box.min -= room;
    box.max += room;
    return box;
  };
  if (!unbound_.empty) posed.Add(widened(unbound_));
  for (size_t joint = 0; joint < by_joint_.size(); ++joint) {
    if (by_joint_[joint].empty) continue;
    // A joint the renderer does not hand over leaves its vertices wherever the GPU puts them.
    if (joint >= joints.size()) return std::nullopt;
    posed.AddCarried(widened(by_joint_[joint]), joints[joint]);
  }
  return posed;
}

}  // namespace engine
