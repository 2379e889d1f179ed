/*
 * Maps clip channels to tracks, and tracks to stretches of one flat array of floats that makes up
 * a pose. After Reset, every clip is bound first, since Bind may add tracks and so lengthen the
 * array. Then Rest sizes a pose, Sample fills it, Overlay and Blend combine poses, and Apply
 * writes the result to the objects. Poses, masks and ClipTracks are all indexed by track, so they
 * fit only the set of tracks they were made for.
 */
#include "engine/animation/pose_binding.h"

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr int kVectorWidth = 3;
constexpr int kRotationWidth = 4;

void Collect(GameObject& object, std::unordered_map<std::string, Handle<GameObject>>& nodes) {
  // Keeps the first object of a name. A parent goes in before its children, so it wins over a
  // descendant of the same name.
  nodes.try_emplace(object.Name(), object);
  for (const auto& child : object.Children()) Collect(*child, nodes);
}

// Values are stored x, y, z, w, but the constructor takes w first. No rotation is stored as 0, 0,
// 0, 1.
Quat QuatAt(const float* values) { return Quat(values[3], values[0], values[1], values[2]); }

void Store(const Quat& rotation, float* values) {
  values[0] = rotation.x;
  values[1] = rotation.y;
  values[2] = rotation.z;
  values[3] = rotation.w;
}

void Store(const Vec3& vector, float* values) {
  values[0] = vector.x;
  values[1] = vector.y;
  values[2] = vector.z;
}

// Tests the object itself and then each parent up to the top of the scene tree, not just up to the
// bound root. A null object is below nothing.
bool Below(const GameObject* object, const std::vector<std::string>& names) {
  for (; object; object = object->Parent()) {
    if (std::find(names.begin(), names.end(), object->Name()) != names.end()) return true;
  }
  return false;
}

}  // namespace

// Dropping the tracks makes the indices in earlier ClipTracks meaningless, so clips have to be
// bound again afterwards.
void PoseBinding::Reset(GameObject& root) {
  root_ = Handle<GameObject>(root);
  nodes_.clear();
  tracks_.clear();
  keys_.clear();
  rest_.clear();
  Collect(root, nodes_);
}

ClipTracks PoseBinding::Bind(const AnimationClip& clip) {
  ClipTracks bound;
  bound.channels.reserve(clip.channels.size());
  for (const ClipChannel& channel : clip.channels) bound.channels.push_back(TrackFor(channel));
  return bound;
}

int PoseBinding::TrackFor(const ClipChannel& channel) {
  const auto found = nodes_.find(channel.node);
  if (found == nodes_.end()) return -1;
  GameObject* object = found->second.TryGet();
  if (!object) return -1;
  const auto key = std::make_pair(static_cast<const GameObject*>(object), channel.target);
  // Two clips that move the same property of the same object share one track, which is what lets
  // their poses be blended.
  const auto known = std::find(keys_.begin(), keys_.end(), key);
  if (known != keys_.end()) return static_cast<int>(known - keys_.begin());

  // The offset is the length of the rest values so far. A translation bound first takes 0 to 2, a
  // rotation after it starts at 3, and the next track starts at 7.
  Track track{channel.target, Handle<GameObject>(object), {}, rest_.size(), kVectorWidth};
  const Transform& transform = object->GetTransform();
  std::vector<float> rest;
  switch (channel.target) {
    case ClipTarget::Translation:
      rest.resize(kVectorWidth);
      Store(transform.LocalPosition(), rest.data());
      break;
    case ClipTarget::Rotation:
      track.width = kRotationWidth;
      rest.resize(kRotationWidth);
      Store(transform.LocalRotation(), rest.data());
      break;
    case ClipTarget::Scale:
      rest.resize(kVectorWidth);
      Store(transform.LocalScale(), rest.data());
      break;
    case ClipTarget::Weights: {
      int width = 0;
      for (const auto& component : object->Components()) {
        auto* renderer = dynamic_cast<SkinnedMeshRenderer*>(component.get());
        if (!renderer) continue;
        track.renderers.emplace_back(renderer);
        // The track is as wide as the renderer with the most shapes; the others take the leading
        // weights they have room for.
        width = std::max(width, renderer->BlendShapeCount());
      }
      if (width == 0) return -1;  // nothing there to morph
      track.width = width;
      const SkinnedMeshRenderer& first = *track.renderers.front();
      // Rest weights come from the first renderer, with zeros for shapes it lacks.
      for (int i = 0; i < width; ++i) {
        rest.push_back(i < first.BlendShapeCount() ? first.BlendShapeWeight(i) : 0.0f);
      }
      break;
    }
  }
  // The three vectors grow together and only here, after the last early return, so that a track,
  // its key and its rest values stay in step.
  rest_.insert(rest_.end(), rest.begin(), rest.end());
  tracks_.push_back(std::move(track));
  keys_.push_back(key);
  return static_cast<int>(tracks_.size() - 1);
}

void PoseBinding::Rest(Pose& pose) const {
  pose.values = rest_;
  pose.written.assign(tracks_.size(), 0);
}

void PoseBinding::Sample(const AnimationClip& clip, const ClipTracks& tracks, float time,
                         Pose& pose) const {
  const size_t count = std::min(clip.channels.size(), tracks.channels.size());
  for (size_t i = 0; i < count; ++i) {
    const int index = tracks.channels[i];
    if (index < 0) continue;
    const ClipChannel& channel = clip.channels[i];
    const Track& track = tracks_[static_cast<size_t>(index)];
    // Sized for the wider of the two, so the channel has room for all its values even when the
    // track is narrower.
    scratch_.resize(static_cast<size_t>(std::max(channel.width, track.width)));
    std::fill(scratch_.begin(), scratch_.end(), 0.0f);
    channel.Sample(time, scratch_.data());
    // A weights channel may name fewer or more targets than the renderers have.
    const size_t width = static_cast<size_t>(std::min(channel.width, track.width));
    // With 2 weights in the channel and 5 in the track, the last 3 keep what the pose already
    // held.
    std::memcpy(pose.values.data() + track.offset, scratch_.data(), width * sizeof(float));
    pose.written[static_cast<size_t>(index)] = 1;
  }
}

void PoseBinding::Overlay(Pose& under, const Pose& over) const {
  for (size_t i = 0; i < tracks_.size(); ++i) {
    if (!over.written[i]) continue;
    const Track& track = tracks_[i];
    std::memcpy(under.values.data() + track.offset, over.values.data() + track.offset,
                static_cast<size_t>(track.width) * sizeof(float));
    under.written[i] = 1;
  }
}

// A weight of zero or less changes nothing and leaves the written flags alone. A mask must have
// been made after the last track was added, as it is read at every track's index.
void PoseBinding::Blend(Pose& under, const Pose& over, float weight,
                        const std::vector<std::uint8_t>* mask) const {
  if (weight <= 0) return;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    if (!over.written[i] || (mask && !(*mask)[i])) continue;
    const Track& track = tracks_[i];
    BlendTrack(track, under.values.data() + track.offset, over.values.data() + track.offset,
               weight);
    under.written[i] = 1;
  }
}

void PoseBinding::BlendTrack(const Track& track, float* into, const float* toward,
                             float weight) const {
  const size_t width = static_cast<size_t>(track.width);
  // Copies the target exactly, without rounding, and keeps weights above 1 from overshooting.
  if (weight >= 1) {
    std::memcpy(into, toward, width * sizeof(float));
    return;
  }
  if (track.target == ClipTarget::Rotation) {
    Store(glm::normalize(glm::slerp(QuatAt(into), QuatAt(toward), weight)), into);
    return;
  }
  // Moves part of the way: from 2 toward 6 at weight 0.25 gives 3.
  for (size_t i = 0; i < width; ++i) into[i] += (toward[i] - into[i]) * weight;
}

// Holds one flag for each track known now; binding a clip that adds tracks calls for a new mask.
std::vector<std::uint8_t> PoseBinding::Mask(const std::vector<std::string>& names) const {
  std::vector<std::uint8_t> mask(tracks_.size(), 0);
  for (size_t i = 0; i < tracks_.size(); ++i) {
    mask[i] = Below(tracks_[i].object.TryGet(), names) ? 1 : 0;
  }
  return mask;
}

// Writes tracks that no clip set as well. They carry their rest values, so a property returns to
// rest once nothing animates it.
void PoseBinding::Apply(const Pose& pose) const {
  for (const Track& track : tracks_) {
    GameObject* object = track.object.TryGet();
    if (!object) continue;
    const float* values = pose.values.data() + track.offset;
    Transform& transform = object->GetTransform();
    switch (track.target) {
      case ClipTarget::Translation:
        transform.SetLocalPosition({values[0], values[1], values[2]});
        break;
      case ClipTarget::Rotation:
        transform.SetLocalRotation(QuatAt(values));
        break;
      case ClipTarget::Scale:
        transform.SetLocalScale({values[0], values[1], values[2]});
        break;
      case ClipTarget::Weights:
        for (const auto& renderer : track.renderers) {
          if (auto* live = renderer.TryGet()) live->SetAnimatedWeights(values, track.width);
        }
        break;
    }
  }
}

}  // namespace engine
