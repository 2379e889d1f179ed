// The father's view cone in the sneaky kiss game: a flat fan of rays drawn as a mesh, each ray
// cut where it meets an obstacle, and the z angle of its own object, read back every rebuild,
// which the game compares with the watching angle to tell whether the father sees the couple.
#pragma once

#include "engine/math/types.h"
#include "engine/physics/physics_query.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

namespace engine {
class MeshRenderer;
}

class FieldOfView : public engine::Behaviour<FieldOfView> {
 public:
  static constexpr const char* kPlayerTag = "Player";
  static constexpr float kTargetSearchDelay = 0.2f;

  // One ray of the fan: whether it struck an obstacle, where it ends, its length, and its
  // global angle in degrees.
  struct ViewCastInfo {
    bool hit = false;
    engine::Vec3 point{0, 0, 0};
    float dst = 0;
    float angle = 0;
  };
  // The last points found on either side of an edge between two rays.
  struct EdgeInfo {
    engine::Vec3 pointA{0, 0, 0};
    engine::Vec3 pointB{0, 0, 0};
  };

  // --- authored
  float viewRadius = 5;
  float viewAngle = 60;
  float viewDir = 0;
  engine::LayerMask targetMask = 0;
  engine::LayerMask obstacleMask = 0;
  float meshResolution = 1;
  int edgeResolveIterations = 4;
  float edgeDstThreshold = 0.5f;
  engine::Handle<engine::MeshRenderer> viewMeshFilter;

  // --- outputs
  // The z angle of the object's world rotation, 0 to 360, as last read by DirFromAngle.
  float yRotationAngle = 0;
  std::vector<engine::Handle<engine::GameObject>> visibleTargets;

  engine::GameObject* objObtacleMak() const { return lastPlayerStruck_.TryGet(); }
  void SetObjObtacleMak(engine::GameObject* object) { lastPlayerStruck_ = object; }
  const std::shared_ptr<engine::Mesh>& ViewMesh() const { return viewMesh_; }

  void Start() override;
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

  engine::Vec3 DirFromAngle(float angleInDegrees, bool angleIsGlobal);
  ViewCastInfo ViewCast(float globalAngle);
  EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast);
  void DrawFieldOfView();
  void FindVisibleTargets();
  engine::Routine FindTargetsWithDelay(float delay);

 private:
  std::shared_ptr<engine::Mesh> viewMesh_;
  engine::Handle<engine::GameObject> lastPlayerStruck_;
};
