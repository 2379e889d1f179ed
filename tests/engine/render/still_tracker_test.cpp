/*
 * Feeds a fresh StillTracker three unchanged frames per case, then one more after a single change,
 * and checks the frame number at which Observe says the current run began.
 */
#include "engine/render/still_tracker.h"

#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <string>

namespace engine {
namespace {

TEST(StillTrackerTest, ARenderersRunOfFramesBreaksWhenAnythingItDrawsChanges) {
  struct Case {
    const char* change;
    bool keeps_run;
  };
  const Case cases[] = {{"nothing", true},   {"moved", false},      {"tinted", false},
                        {"reshaped", false}, {"other mesh", false}, {"a frame unseen", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    StillTracker tracker;
    const int renderer = 0;  // only its address counts
    auto mesh = std::make_shared<Mesh>();
    StillTracker::Pose pose;
    for (long long frame = 1; frame <= 3; ++frame) {
      EXPECT_EQ(tracker.Observe(&renderer, mesh, pose, frame), 1);
    }
    long long next = 4;
    const std::string change = c.change;
    if (change == "moved") pose.model = glm::translate(Mat4(1), Vec3(0, 0.01f, 0));
    if (change == "tinted") pose.tint = Color::Hex(0xFFEEEE);
    if (change == "reshaped") ++mesh->revision;
    // Both meshes are empty, so only their identity differs.
    if (change == "other mesh") mesh = std::make_shared<Mesh>();
    if (change == "a frame unseen") next = 5;
    // An unbroken run still answers 1. A change starts a new run at the frame observed, 4, and
    // skipping frame 4 starts one at 5 though nothing else changed.
    EXPECT_EQ(tracker.Observe(&renderer, mesh, pose, next), c.keeps_run ? 1 : next);
  }
}

}  // namespace
}  // namespace engine
