// The link between clips and the scene objects they move. Each property a clip moves (a node's
// translation, rotation or scale, or the morph weights of the skinned renderers on a node) is a
// track, found by node name at or below a root. A pose is the tracks' values side by side:
// clips are sampled into poses, poses are blended layer over layer, and the result is written
// to the objects once a frame.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/handle.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class SkinnedMeshRenderer;

struct Pose {
  std::vector<float> values;
  std::vector<std::uint8_t> written;  // one a track: whether anything set it
};

// Which track each channel of a clip feeds; -1 for a channel whose node is not there.
struct ClipTracks {
  std::vector<int> channels;
};

class PoseBinding {
 public:
  // Forgets every track and looks for nodes at or below `root` from now on (the first of a
  // name, depth first).
  void Reset(GameObject& root);
  bool IsBound() const { return root_.TryGet() != nullptr; }

  // The tracks of a clip's channels, adding the ones not seen yet. A new track starts from the
  // value its object has now: the rest value of the pose.
  ClipTracks Bind(const AnimationClip& clip);

  // A pose of the rest values with nothing written.
  void Rest(Pose& pose) const;
  // Writes a clip's values at a time into `pose`, marking the tracks it set.
  void Sample(const AnimationClip& clip, const ClipTracks& tracks, float time, Pose& pose) const;
  // Every track written in `over` replaces the one in `under`.
  void Overlay(Pose& under, const Pose& over) const;
  // Every track written in `over` (and allowed by `mask`, one flag a track, when given) moves
  // from its value in `under` toward the one in `over` by `weight`, 0 to 1.
  void Blend(Pose& under, const Pose& over, float weight,
             const std::vector<std::uint8_t>* mask = nullptr) const;
  // The tracks of the named nodes and of everything below them: one flag a track.
  std::vector<std::uint8_t> Mask(const std::vector<std::string>& names) const;
  // Writes every track to its object.
  void Apply(const Pose& pose) const;

 private:
  struct Track {
    ClipTarget target;
    Handle<GameObject> object;
    std::vector<Handle<SkinnedMeshRenderer>> renderers;  // for weights
    size_t offset;
    int width;
  };

  int TrackFor(const ClipChannel& channel);
  void BlendTrack(const Track& track, float* into, const float* toward, float weight) const;

  Handle<GameObject> root_;
  std::unordered_map<std::string, Handle<GameObject>> nodes_;
  std::vector<Track> tracks_;
  std::vector<std::pair<const GameObject*, ClipTarget>> keys_;  // one a track
  std::vector<float> rest_;
  mutable std::vector<float> scratch_;
};

}  // namespace engine
