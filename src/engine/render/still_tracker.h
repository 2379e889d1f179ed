// Remembers how each mesh renderer was last drawn and since which frame it has been drawn just
// so. A mesh that has stood still for a while is likely to stand still for many more frames:
// the renderer draws such meshes once into a picture and shows them from it (see StillLayer),
// and draws every frame only what moves.
#pragma once

#include "engine/math/types.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

struct Mesh;

class StillTracker {
 public:
  // How many frames a mesh must be drawn the same before it counts as still: long enough that
  // a mesh pausing between two moves is not drawn into the picture for nothing.
  static constexpr long long kStillFrames = 30;

  // Everything about a draw that shows in its pixels, but for the mesh itself, the view and
  // the light.
  struct Pose {
    Mat4 model{1};
    Color tint;
    friend bool operator==(const Pose&, const Pose&) = default;
  };

  // A still renderer, and the frame since which it has stood so: the pair changes whenever
  // anything the renderer draws changes.
  struct Member {
    const void* renderer = nullptr;
    long long since = 0;
    friend bool operator==(const Member&, const Member&) = default;
  };

  // Notes the pose a renderer is drawn in this frame (a renderer seen by several views is
  // noted once a frame), and answers the frame since which it has been drawn in it.
  long long Observe(const void* renderer, const std::shared_ptr<const Mesh>& mesh, const Pose& pose,
                    long long frame);
  // Lets go of the renderers not drawn since `frame`.
  void ForgetUnseenSince(long long frame);

 private:
  struct Entry {
    // Held weakly, so that a new mesh cannot take the old one's place unnoticed.
    std::weak_ptr<const Mesh> mesh;
    std::uint64_t revision = 0;
    Pose pose;
    long long since = 0;  // the first frame of the pose
    long long seen = 0;   // the last frame it was drawn
  };
  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace engine
