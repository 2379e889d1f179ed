/*
 * Casts a fan of rays against the obstacle layers on each LateUpdate and rebuilds one mesh from
 * where they end, so the drawn cone stops at obstacles. DrawFieldOfView drives this: ViewCast
 * sends each ray the way DirFromAngle points it, and FindEdge adds points where two neighbouring
 * rays disagree. Casting also refreshes yRotationAngle and the last player struck, which others
 * read. Apart from the drawing, a routine begun in Start refills visibleTargets at a fixed
 * interval.
 */
#include "minigames/mini_game3/field_of_view.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {

constexpr float kQuarterTurn = 90;
// Below this squared length a point counts as the zero vector: a side the bisection never found.
constexpr float kSameVector = 1e-10f;
// A target nearer than this has no direction.
constexpr float kNoDirection = 1e-5f;

float Radians(float degrees) { return glm::radians(degrees); }

// Compares squared lengths, so the limit of 1e-10 means a length of 1e-5.
bool IsZero(const engine::Vec3& point) { return glm::dot(point, point) < kSameVector; }

}  // namespace

void FieldOfView::OnCloned(const engine::CloneMap& map) {
  map.Remap(viewMeshFilter);
  map.Remap(lastPlayerStruck_);
  for (auto& target : visibleTargets) map.Remap(target);
  // Two cones must not write to one mesh; the clone makes its own in Start.
  viewMesh_.reset();
}

void FieldOfView::Start() {
  viewMesh_ = std::make_shared<engine::Mesh>();
  viewMesh_->double_sided = true;
  // The renderer shares this mesh, so later rebuilds in place reach it without another assignment.
  if (engine::MeshRenderer* filter = viewMeshFilter.TryGet()) filter->mesh = viewMesh_;
  // Started once: after the object has been hidden, the search stays stopped.
  StartRoutine(FindTargetsWithDelay(kTargetSearchDelay));
}

void FieldOfView::LateUpdate() { DrawFieldOfView(); }

engine::Routine FieldOfView::FindTargetsWithDelay(float delay) {
  while (true) {
    co_await engine::WaitSeconds(delay);
    FindVisibleTargets();
  }
}

engine::Vec3 FieldOfView::DirFromAngle(float angleInDegrees, bool angleIsGlobal) {
  if (!angleIsGlobal) angleInDegrees += viewDir + kQuarterTurn;
  yRotationAngle = GetTransform().EulerAngles().z;
  // A fan that lies level at a z angle of 0, tilted as the object turns about z.
  const float a = Radians(angleInDegrees);
  // At a z angle of 0, t is 90 degrees and the result is (-sin a, 0, cos a), which is level; at 90
  // it is (0, -sin a, cos a), which is upright. An angle of 0 gives the world z axis at either
  // tilt.
  const float t = Radians(yRotationAngle + kQuarterTurn);
  return {-std::sin(a) * std::sin(t), std::sin(a) * std::cos(t), std::cos(a)};
}

FieldOfView::ViewCastInfo FieldOfView::ViewCast(float globalAngle) {
  const engine::Vec3 dir = DirFromAngle(globalAngle, true);
  const engine::Vec3 from = GetTransform().Position();
  engine::RayQuery query;
  query.max_distance = viewRadius;
  query.layers = obstacleMask;
  if (auto hit = engine::PhysicsWorld::Of(GetWorld()).Raycast({from, dir}, query)) {
    // A miss does not clear this, so it names the last player struck, not one being struck now.
    if (hit->Object().CompareTag(kPlayerTag)) lastPlayerStruck_ = hit->Object();
    return {true, hit->point, hit->distance, globalAngle};
  }
  // A miss still gives a point, at full radius, so the fan keeps its outer rim.
  return {false, from + dir * viewRadius, viewRadius, globalAngle};
}

// Bisects the gap between two rays that disagree. With rays at 10 and 11 degrees, four steps
// narrow the edge to 1/16 of a degree. A side that no middle ray lands on keeps its zero point,
// which the caller drops.
FieldOfView::EdgeInfo FieldOfView::FindEdge(const ViewCastInfo& minViewCast,
                                            const ViewCastInfo& maxViewCast) {
  float minAngle = minViewCast.angle;
  float maxAngle = maxViewCast.angle;
  EdgeInfo edge;
  for (int step = 0; step < edgeResolveIterations; ++step) {
    const float angle = (minAngle + maxAngle) / 2;
    const ViewCastInfo middle = ViewCast(angle);
    // Always measured against the first ray, not against the latest one on its side.
    const bool sameSide =
        middle.hit == minViewCast.hit && std::abs(minViewCast.dst - middle.dst) <= edgeDstThreshold;
    if (sameSide) {
      minAngle = angle;
      edge.pointA = middle.point;
    } else {
      maxAngle = angle;
      edge.pointB = middle.point;
    }
  }
  return edge;
}

void FieldOfView::DrawFieldOfView() {
  // An angle of 60 at resolution 1 gives 60 steps of 1 degree, so 61 rays; with a heading of 0
  // they run from -30 to 30.
  const int stepCount = static_cast<int>(std::nearbyint(viewAngle * meshResolution));
  if (stepCount < 1) return;  // authored values that give no fan
  const float stepAngleSize = viewAngle / static_cast<float>(stepCount);
  const float heading = GetTransform().EulerAngles().y;
  std::vector<engine::Vec3> points;
  ViewCastInfo previous;
  for (int i = 0; i <= stepCount; ++i) {
    const float angle = heading - viewAngle / 2 + stepAngleSize * static_cast<float>(i);
    const ViewCastInfo cast = ViewCast(angle);
    if (i > 0) {
      const bool lengthsDiffer = std::abs(previous.dst - cast.dst) > edgeDstThreshold;
      // Lengths are compared only between two hits, where a jump means two obstacles at different
      // depths.
      if (previous.hit != cast.hit || (previous.hit && cast.hit && lengthsDiffer)) {
        // Near point, far point, then the ray's own end: the triangles below need the points in
        // sweep order.
        const EdgeInfo edge = FindEdge(previous, cast);
        if (!IsZero(edge.pointA)) points.push_back(edge.pointA);
        if (!IsZero(edge.pointB)) points.push_back(edge.pointB);
      }
    }
    points.push_back(cast.point);
    previous = cast;
  }
  // Tested after the casts, so the angle and the struck player are refreshed even with no mesh to
  // fill.
  if (!viewMesh_) return;
  engine::Mesh& mesh = *viewMesh_;
  // Vertex 0 is the tip of the fan, at this object's own origin; the rim follows in local space.
  mesh.positions.assign(1, engine::Vec3(0, 0, 0));
  for (const engine::Vec3& point : points) {
    mesh.positions.push_back(GetTransform().InverseTransformPoint(point));
  }
  mesh.indices.clear();
  // Each triangle joins the tip to two neighbouring rim points: three points give (0,1,2) and
  // (0,2,3).
  for (uint32_t k = 0; k + 1 < points.size(); ++k) {
    mesh.indices.insert(mesh.indices.end(), {0, k + 1, k + 2});
  }
  // A flat fan: one normal for all, the plane's, facing up when it lies level.
  engine::Vec3 normal{0, 1, 0};
  if (mesh.positions.size() >= 3) {
    const engine::Vec3 across = glm::cross(mesh.positions[1], mesh.positions.back());
    if (!IsZero(across)) normal = glm::normalize(across);
  }
  mesh.normals.assign(mesh.positions.size(), normal);
  // Keeps one colour per vertex as the point count changes, filling new places with the first
  // colour.
  if (!mesh.colors.empty()) mesh.colors.resize(mesh.positions.size(), mesh.colors.front());
  ++mesh.revision;
}

void FieldOfView::FindVisibleTargets() {
  visibleTargets.clear();
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(GetWorld());
  const engine::Vec3 from = GetTransform().Position();
  engine::OverlapQuery query;
  query.layers = targetMask;
  for (engine::Collider* collider : physics.OverlapSphere(from, viewRadius, query)) {
    engine::Transform& target = collider->GetTransform();
    const engine::Vec3 offset = target.Position() - from;
    const float distance = glm::length(offset);
    // A target at the cone's own position gets a zero direction, which reads as 90 degrees off and
    // passes only when viewAngle is above 180.
    const engine::Vec3 dir = distance > kNoDirection ? offset / distance : engine::Vec3(0);
    // Rounding can push the dot product just past 1, where acos gives NaN; the clamp prevents
    // that.
    const float apart =
        glm::degrees(std::acos(glm::clamp(glm::dot(GetTransform().Forward(), dir), -1.0f, 1.0f)));
    if (apart >= viewAngle / 2) continue;
    engine::RayQuery blocked;
    // The ray ends at the target, so an obstacle behind it does not hide it.
    blocked.max_distance = distance;
    blocked.layers = obstacleMask;
    if (!physics.Raycast({from, dir}, blocked)) visibleTargets.push_back(target.Owner());
  }
}
