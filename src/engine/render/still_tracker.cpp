#include "engine/render/still_tracker.h"

#include "engine/render/mesh.h"

namespace engine {

long long StillTracker::Observe(const void* renderer, const std::shared_ptr<const Mesh>& mesh,
                                const Pose& pose, long long frame) {
  const auto [at, added] = entries_.try_emplace(renderer);
  Entry& entry = at->second;
  // Missing a frame breaks the run: unseen, the renderer may have changed and changed back.
  const bool same = !added && entry.seen >= frame - 1 && entry.mesh.lock() == mesh &&
                    entry.revision == mesh->revision && entry.pose == pose;
  if (!same) entry = Entry{mesh, mesh->revision, pose, frame, frame};
  entry.seen = frame;
  return entry.since;
}

void StillTracker::ForgetUnseenSince(long long frame) {
  std::erase_if(entries_, [frame](const auto& entry) { return entry.second.seen < frame; });
}

}  // namespace engine
