#include "engine/render/posed_bounds.h"

#include "engine/render/mesh.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace engine {
namespace {

// Three vertices: one on joint 0, one shared half and half by joints 0 and 1, one unbound.
Mesh ThreeVertices() {
  Mesh mesh;
  mesh.positions = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  mesh.joints = {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}};
  mesh.weights = {{1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {0, 0, 0, 0}};
  return mesh;
}

TEST(PosedBoundsTest, APoseIsBoundedByEachJointsOwnVerticesCarriedByIt) {
  const PosedBounds bounds(ThreeVertices());
  const std::vector<Mat4> joints = {glm::translate(Mat4(1), Vec3(10, 0, 0)), Mat4(1)};
  const std::optional<Bounds> posed = bounds.Posed(joints, Vec3(0));
  ASSERT_TRUE(posed);
  // Joint 0 carries (1, 0, 0) and (0, 1, 0) to x 10 and 11; joint 1 keeps (0, 1, 0); the
  // unbound vertex stays at (0, 0, 1). The whole rest box carried by both would reach x 11 at
  // every height and depth, as this one does only where the vertices are.
  EXPECT_EQ(posed->min, Vec3(0, 0, 0));
  EXPECT_EQ(posed->max, Vec3(11, 1, 1));
  // The shared vertex, blended, lies halfway: inside.
  const Vec3 blended = 0.5f * Vec3(joints[0] * Vec4(0, 1, 0, 1)) + 0.5f * Vec3(0, 1, 0);
  EXPECT_TRUE(glm::all(glm::greaterThanEqual(blended, posed->min)));
  EXPECT_TRUE(glm::all(glm::lessThanEqual(blended, posed->max)));

  const std::optional<Bounds> roomy = bounds.Posed(joints, Vec3(0.5f));
  ASSERT_TRUE(roomy);
  EXPECT_EQ(roomy->min, Vec3(-0.5f, -0.5f, -0.5f));
  EXPECT_EQ(roomy->max, Vec3(11.5f, 1.5f, 1.5f));
}

TEST(PosedBoundsTest, JointsMissingFromThePoseLeaveNoBound) {
  const PosedBounds bounds(ThreeVertices());
  const std::vector<Mat4> one_joint = {Mat4(1)};
  EXPECT_FALSE(bounds.Posed(one_joint, Vec3(0)));
}

}  // namespace
}  // namespace engine
