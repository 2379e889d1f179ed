/*
 * Tests what the physics world answers and what it announces. Ray and sphere queries run against a
 * fixed layout and are compared by object name, distance, normal and point. The trigger tests
 * change objects between steps and compare the log their recorders share, where the order of the
 * lines counts too. Queries need no step before them, while enter and stay calls come from
 * stepping the world.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "physics_scene.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kNear = 1e-3f;
constexpr int kHiddenLayer = 8;

// Lanes along z, one a thing to find, each at its own x.
class RayScene : public PhysicsScene {
 protected:
  // Lanes stand 3 apart and the widest things reach 1 to each side, so a ray down one lane cannot
  // touch another. Unit boxes at z 10 have their front face at 9.5, the distance many cases
  // expect.
  RayScene() {
    wall = &Box("Wall", {0, 0, 10});
    Ball("Zone", {3, 0, 5}, 1, true);
    Box("Backstop", {3, 0, 10});
    Box("Hidden", {6, 0, 10}).SetLayer(kHiddenLayer);
    Box("Ignored", {9, 0, 10}).SetLayer(kIgnoreRaycastLayer);
    // Scaled twice over, and its box set a unit back from its centre: front face at z 7.
    Place("Offset", {15, 0, 10}, [](GameObject& made) {
      made.GetTransform().SetLocalScale({2, 2, 2});
      made.AddComponent<BoxCollider>().center = {0, 0, -1};
    });
    // A square facing -z, towards the rays' origins.
    Place("Sheet", {12, 0, 10}, [](GameObject& made) {
      made.AddComponent<MeshCollider>().SetTriangles(
          {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 3, 1, 1, 3, 2});
    });
  }

  GameObject* wall = nullptr;
};

TEST_F(RayScene, RaysFindTheNearestColliderTheQueryAdmits) {
  RayQuery no_triggers;
  no_triggers.include_triggers = false;
  RayQuery without_hidden;
  without_hidden.layers = kDefaultRaycastLayers & ~LayerBit(kHiddenLayer);
  RayQuery all_layers;
  all_layers.layers = kAllLayers;
  // The two limits lie just either side of the wall's face at 9.5.
  RayQuery short_of_wall;
  short_of_wall.max_distance = 9.4f;
  RayQuery reaching_wall;
  reaching_wall.max_distance = 9.6f;
  RayQuery back_faces;
  back_faces.hit_back_faces = true;

  struct Case {
    const char* what;
    Vec3 origin;
    Vec3 direction;
    RayQuery query;
    std::optional<std::string> hit;
    float distance;
  };
  // The rays at the sheet run at y 0.5 because y 0 would strike the diagonal its two triangles
  // share. The direction of length 4 still gives 9.5, not 2.375: distance is in world units, not
  // in multiples of the direction.
  const Case cases[] = {
      {"straight at a box", {0, 0, 0}, {0, 0, 1}, {}, "Wall", 9.5f},
      {"a direction that is not unit length", {0, 0, 0}, {0, 0, 4}, {}, "Wall", 9.5f},
      {"past everything", {0, 5, 0}, {0, 0, 1}, {}, std::nullopt, 0},
      {"away from everything", {0, 0, 0}, {0, 0, -1}, {}, std::nullopt, 0},
      {"stopping short", {0, 0, 0}, {0, 0, 1}, short_of_wall, std::nullopt, 0},
      {"just reaching", {0, 0, 0}, {0, 0, 1}, reaching_wall, "Wall", 9.5f},
      {"from inside a box", {0, 0, 10}, {0, 0, 1}, {}, std::nullopt, 0},
      {"a trigger in front", {3, 0, 0}, {0, 0, 1}, {}, "Zone", 4},
      {"through a trigger left out", {3, 0, 0}, {0, 0, 1}, no_triggers, "Backstop", 9.5f},
      {"a layer in the mask", {6, 0, 0}, {0, 0, 1}, {}, "Hidden", 9.5f},
      {"a layer out of the mask", {6, 0, 0}, {0, 0, 1}, without_hidden, std::nullopt, 0},
      {"the ignored layer by default", {9, 0, 0}, {0, 0, 1}, {}, std::nullopt, 0},
      {"the ignored layer when asked", {9, 0, 0}, {0, 0, 1}, all_layers, "Ignored", 9.5f},
      {"a scaled box off its object's centre", {15, 0, 0}, {0, 0, 1}, {}, "Offset", 7},
      {"a mesh's front face", {12, 0.5f, 0}, {0, 0, 1}, {}, "Sheet", 10},
      {"a mesh's back face", {12, 0.5f, 20}, {0, 0, -1}, {}, std::nullopt, 0},
      {"a mesh's back face when asked", {12, 0.5f, 20}, {0, 0, -1}, back_faces, "Sheet", 10},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const std::optional<RaycastHit> hit =
        Physics().Raycast({each.origin, each.direction}, each.query);
    ASSERT_EQ(hit.has_value(), each.hit.has_value());
    // The assertion above has settled that a miss was expected, so there is nothing more to
    // compare.
    if (!hit) continue;
    EXPECT_EQ(hit->Object().Name(), *each.hit);
    EXPECT_NEAR(hit->distance, each.distance, kNear);
    // Each ray that hits does so head on, so the normal must point straight back along it. This
    // holds for the sheet's back face too, where the normal faces the ray and not the side the
    // sheet faces.
    const Vec3 toward = -glm::normalize(each.direction);
    EXPECT_NEAR(glm::dot(hit->normal, toward), 1, kNear);
    // Two minus signs cancel here: the point lies the expected distance along the unit direction.
    EXPECT_NEAR(glm::distance(hit->point, each.origin + toward * -each.distance), 0, kNear);
  }
}

TEST_F(RayScene, RaycastAllListsEachColliderOnceNearestFirst) {
  // Made last but nearest, with its face at 1.5, so listing in order of creation would fail.
  Box("Front", {3, 0, 2}, {1, 1, 1});
  const std::vector<RaycastHit> hits = Physics().RaycastAll({{3, 0, 0}, {0, 0, 1}});
  std::vector<std::string> names;
  std::vector<float> distances;
  for (const RaycastHit& hit : hits) {
    names.push_back(hit.Object().Name());
    distances.push_back(hit.distance);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Front", "Zone", "Backstop"}));
  EXPECT_NEAR(distances[0], 1.5f, kNear);
  EXPECT_NEAR(distances[1], 4, kNear);
  EXPECT_NEAR(distances[2], 9.5f, kNear);
}

TEST_F(RayScene, QueriesSeeObjectsWhereTheyStandNowNotAtTheLastStep) {
  wall->GetTransform().SetPosition({0, 0, 4});
  // Doubled along z, the wall reaches 1 in front of its centre at z 4, which puts its face at 3.
  // No step runs before the ray.
  wall->GetTransform().SetLocalScale({1, 1, 2});
  const auto hit = Physics().Raycast({{0, 0, 0}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3, kNear);
  // Switching the collider off must also show at once. Nothing else stands in this lane, so the
  // ray then finds nothing.
  wall->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics().Raycast({{0, 0, 0}, {0, 0, 1}}));
}

TEST_F(PhysicsScene, OverlapSphereReportsSharedVolumeNotNearMisses) {
  Box("Crate", {0, 0, 0});
  Ball("Zone", {10, 0, 0}, 1, true);
  Box("Hidden", {20, 0, 0}).SetLayer(kHiddenLayer);
  OverlapQuery no_triggers;
  no_triggers.include_triggers = false;
  OverlapQuery without_hidden;
  without_hidden.layers = ~LayerBit(kHiddenLayer);

  struct Case {
    const char* what;
    Vec3 center;
    float radius;
    OverlapQuery query;
    std::vector<std::string> found;
  };
  // The crate's faces are 0.5 from its centre. From (0.86, 0.86) its edge is 0.36 away on each
  // axis but 0.509 in a straight line, out of reach for a radius of 0.5; from (0.8, 0.8) it is
  // 0.424. A test of the sphere's bounding box would wrongly accept the first.
  const Case cases[] = {
      {"a face just out of reach", {1.02f, 0, 0}, 0.5f, {}, {}},
      {"a face just within reach", {0.98f, 0, 0}, 0.5f, {}, {"Crate"}},
      {"a corner out of reach", {0.86f, 0.86f, 0}, 0.5f, {}, {}},
      {"a corner within reach", {0.8f, 0.8f, 0}, 0.5f, {}, {"Crate"}},
      {"wholly inside", {0, 0, 0}, 0.1f, {}, {"Crate"}},
      {"two at once", {5, 0, 0}, 5, {}, {"Crate", "Zone"}},
      {"triggers left out", {5, 0, 0}, 5, no_triggers, {"Crate"}},
      {"a layer in the mask", {20, 0, 0}, 1, {}, {"Hidden"}},
      {"a layer out of the mask", {20, 0, 0}, 1, without_hidden, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::vector<std::string> names;
    for (Collider* collider : Physics().OverlapSphere(each.center, each.radius, each.query)) {
      names.push_back(collider->Owner().Name());
    }
    EXPECT_EQ(names, each.found);
  }
}

TEST_F(PhysicsScene, TriggersTellBothSidesOfEnterStayAndExit) {
  GameObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  GameObject& ball = Ball("Ball", {5, 0, 0});
  Handle<GameObject> other;
  const auto move_ball = [&](const Vec3& to) {
    // Copies the target, because the returned function runs long after the argument is gone.
    return [&, to] { ball.GetTransform().SetPosition(to); };
  };
  // Stands inside the ball as well as the zone. Neither of those two is a trigger, so only the
  // zone's pair is heard. The handle is filled when this beat runs, and a later beat destroys the
  // object through it.
  const auto make_other = [&] { other = Ball("Other", {0.5f, 0, 0}); };
  const std::vector<std::string> none;
  const std::vector<std::string> ball_enters{"Zone enter Ball", "Ball enter Zone"};
  const std::vector<std::string> ball_stays{"Zone stay Ball", "Ball stay Zone"};
  const std::vector<std::string> ball_exits{"Zone exit Ball", "Ball exit Zone"};
  const std::vector<std::string> other_enters{"Zone enter Other", "Other enter Zone"};
  const std::vector<std::string> other_stays{"Zone stay Other", "Other stay Zone"};
  const std::vector<std::string> other_exits{"Zone exit Other", "Other exit Zone"};
  // Takes the first list by value, so joining leaves the shared lists as they were.
  const auto then = [](std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  };

  struct Beat {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> heard;  // over the act and the frame after it
  };
  // Order matters, as each beat starts from the state the last one left. The zone reaches x 1 and
  // the ball's radius is 0.5: at 1.52 the ball stops at 1.02, outside, and at 1.2 it reaches 0.7,
  // inside. The step in which a pair begins gives enter alone; stay starts with the next.
  const Beat beats[] = {
      {"apart", [] {}, none},
      {"moved within reach of the edge but not in", move_ball({1.52f, 0, 0}), none},
      {"moved in", move_ball({1.2f, 0, 0}), ball_enters},
      {"staying", [] {}, ball_stays},
      {"moved out", move_ball({5, 0, 0}), ball_exits},
      {"moved back in", move_ball({0, 0, 0}), ball_enters},
      {"the ball's collider disabled",
       [&] { ball.GetComponent<SphereCollider>()->SetEnabled(false); }, ball_exits},
      {"enabled again", [&] { ball.GetComponent<SphereCollider>()->SetEnabled(true); },
       ball_enters},
      {"the zone hidden", [&] { zone.SetActive(false); }, ball_exits},
      {"the zone shown", [&] { zone.SetActive(true); }, ball_enters},
      {"another made inside", make_other, then(ball_stays, other_enters)},
      // Destruction comes at the end of the frame, after its physics step.
      {"the other destroyed", [&] { world.Destroy(*other); },
       then(then(ball_stays, other_stays), other_exits)},
      {"the ball destroyed", [&] { world.Destroy(ball); }, then(ball_stays, ball_exits)},
      {"alone", [] {}, none},
  };
  for (const Beat& beat : beats) {
    SCOPED_TRACE(beat.what);
    beat.act();
    Steps(1);
    // Taking the log here also clears it for the next beat.
    EXPECT_EQ(TakeHeard(), beat.heard);
  }
}

TEST_F(PhysicsScene, DisablingAColliderInsideAnEnterCallEndsThePairOnce) {
  // The zone switches the ball's collider off the moment it enters: the ball must not hear of
  // entering after it heard of leaving.
  class Slammer : public Behaviour<Slammer> {
   public:
    // Ends the pair while its enter calls are still being given out, after the zone's and before
    // the ball's.
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
  };
  GameObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  zone.AddComponent<Slammer>();
  Ball("Ball", {0, 0, 0});
  // The second step would show a pair that was reported again or ended twice.
  Steps(2);
  // The ball hears an exit with no enter before it.
  EXPECT_EQ(TakeHeard(),
            (std::vector<std::string>{"Zone enter Ball", "Zone exit Ball", "Ball exit Zone"}));
}

}  // namespace
}  // namespace engine
