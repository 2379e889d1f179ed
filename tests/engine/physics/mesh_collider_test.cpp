#include "engine/physics/mesh_collider.h"

#include "physics_scene.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr float kNear = 1e-3f;

// A unit square facing -z, its texture spread over it, in two triangles: 0 below the diagonal
// from (-1, 1) to (1, -1), 1 above it.
const std::vector<Vec3> kSquare{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
const std::vector<std::uint32_t> kSquareTriangles{0, 3, 1, 1, 3, 2};
const std::vector<Vec2> kSquareUvs{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

class MeshScene : public PhysicsScene {
 protected:
  MeshScene() {
    face = &Place("Face", {0, 0, 5}, [](GameObject& made) {
      made.GetTransform().SetLocalScale({2, 3, 1});
      made.GetTransform().SetLocalEulerAngles({0, 0, 30});
      made.AddComponent<MeshCollider>().SetTriangles(kSquare, kSquareTriangles, kSquareUvs);
    });
  }
  std::optional<RaycastHit> RayAt(const Vec2& xy) {
    return Physics().Raycast(Ray{Vec3(xy, 0), kForward});
  }

  GameObject* face = nullptr;
};

TEST_F(MeshScene, AHitNamesItsTriangleAndTheTextureCoordinateThere) {
  // Points of the square in its own units, and where they are on its texture.
  struct Case {
    Vec2 local;
    int triangle;
    Vec2 uv;
  };
  const Case cases[] = {
      {{-0.5f, -0.75f}, 0, {0.25f, 0.125f}},
      {{0.5f, 0.5f}, 1, {0.75f, 0.75f}},
      {{0.7f, -0.8f}, 0, {0.85f, 0.1f}},
      {{-0.8f, 0.9f}, 1, {0.1f, 0.95f}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.local.x << ", " << each.local.y);
    const Vec3 world_point = face->GetTransform().TransformPoint({each.local, 0});
    const auto hit = RayAt(Vec2(world_point));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->triangle_index, each.triangle);
    EXPECT_NEAR(hit->texture_coord.x, each.uv.x, kNear);
    EXPECT_NEAR(hit->texture_coord.y, each.uv.y, kNear);
    EXPECT_NEAR(hit->distance, 5, kNear);
  }
  EXPECT_FALSE(RayAt(Vec2(face->GetTransform().TransformPoint({1.2f, 0, 0}))));
}

TEST_F(MeshScene, ANewMeshIsSeenByTheNextQuery) {
  const Vec2 beside{5.5f, -0.5f};
  ASSERT_FALSE(RayAt(beside));
  auto& collider = *face->GetComponent<MeshCollider>();
  face->GetTransform().SetLocalEulerAngles({0, 0, 0});
  face->GetTransform().SetLocalScale({1, 1, 1});
  collider.SetTriangles({{5, -1, 0}, {5, 1, 0}, {7, -1, 0}}, {0, 1, 2});
  const auto hit = RayAt(beside);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->triangle_index, 0);
  EXPECT_EQ(hit->texture_coord, Vec2(0, 0));
  EXPECT_FALSE(RayAt({0, 0}));
  // Emptied, it is found by nothing.
  collider.SetTriangles({}, {});
  EXPECT_FALSE(RayAt(beside));
}

// The same triangles moved, as a skinned face's are each frame: every query sees where they are
// now, whichever comes first after the move, a ray or an overlap test.
TEST_F(MeshScene, MovedTrianglesAreFoundWhereTheyAreNow) {
  auto& collider = *face->GetComponent<MeshCollider>();
  face->GetTransform().SetLocalEulerAngles({0, 0, 0});
  face->GetTransform().SetLocalScale({1, 1, 1});
  for (const bool ray_first : {true, false}) {
    for (const Vec3& shift : {Vec3(4, 0, 0), Vec3(-3, 2, 1)}) {
      std::vector<Vec3> moved = kSquare;
      for (Vec3& corner : moved) corner += shift;
      collider.SetTriangles(moved, kSquareTriangles, kSquareUvs);
      const Vec3 centre = face->GetTransform().TransformPoint(shift);
      if (!ray_first) {
        EXPECT_EQ(Physics().OverlapSphere(centre, 0.1f).size(), 1u) << shift.x;
        EXPECT_TRUE(Physics().OverlapSphere(centre + Vec3(0, 3, 0), 0.1f).empty()) << shift.x;
      }
      // A quarter of the way across the square: below its diagonal, at u 0.25, v 0.5.
      const auto hit = RayAt(Vec2(centre) + Vec2(-0.5f, 0));
      ASSERT_TRUE(hit) << shift.x;
      EXPECT_EQ(hit->triangle_index, 0);
      EXPECT_NEAR(hit->texture_coord.x, 0.25f, kNear);
      EXPECT_NEAR(hit->texture_coord.y, 0.5f, kNear);
      EXPECT_NEAR(hit->distance, centre.z, kNear);
      EXPECT_FALSE(RayAt(Vec2(centre) + Vec2(1.5f, 0))) << shift.x;
    }
  }
}

TEST(MeshColliderTriangles, MalformedTrianglesAreRefused) {
  MeshCollider collider;
  EXPECT_THROW(collider.SetTriangles(kSquare, {0, 1}), std::invalid_argument);
  EXPECT_THROW(collider.SetTriangles(kSquare, {0, 1, 4}), std::out_of_range);
  EXPECT_THROW(collider.SetTriangles(kSquare, kSquareTriangles, {{0, 0}}), std::invalid_argument);
}

TEST_F(PhysicsScene, AConvexMeshHoldsWhatIsInsideIt) {
  Place("Cone", {0, 0, 0}, [](GameObject& made) {
    auto& collider = made.AddComponent<MeshCollider>();
    collider.SetTriangles({{0, 0, 0}, {-2, 0, 4}, {2, 0, 4}, {0, 2, 4}},
                          {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2});
    collider.convex = true;
    collider.is_trigger = true;
  });
  Ball("Player", {0, 0.5f, 3}, 0.1f);
  Steps(1);
  EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"Cone enter Player", "Player enter Cone"}));
}

}  // namespace
}  // namespace engine
