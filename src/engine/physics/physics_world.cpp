#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/mouse_over_colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace engine {

namespace {

// Bullet rounds a box's edges by its collision margin; a small box gets a thinner margin so
// that its corners stay near where they are drawn.
constexpr float kDefaultMargin = 0.04f;
constexpr float kMarginShareOfHalfExtent = 0.1f;
// A hull's margin lies outside its points: keep it thin.
constexpr float kHullMargin = 0.001f;
// Where an unlimited ray stops: far beyond any scene, near enough that the fraction Bullet
// returns still places the hit within a millimetre.
constexpr float kUnlimitedRay = 10000;
// How far beyond a moved or removed collider sleeping bodies are woken.
constexpr float kWakeMargin = 0.05f;
constexpr float kMinimumMass = 1e-4f;
constexpr int kLayerCount = 32;

btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

bool InMask(LayerMask mask, int layer) {
  return layer >= 0 && layer < kLayerCount && (mask & LayerBit(layer)) != 0;
}

enum class ShapeKind { None, Box, Sphere, Capsule, Mesh, Hull };

// What a collider's Bullet shape and object are built from; any change rebuilds them.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::None;
  Vec3 dims{0, 0, 0};  // box: half extents; sphere: x radius; capsule: x radius, y straight part
  int axis = 1;
  std::shared_ptr<const Mesh> mesh;
  Vec3 scale{1, 1, 1};   // baked into a mesh's vertices
  Vec3 offset{0, 0, 0};  // the centre, scaled, in the object's rotated frame
  bool trigger = false;
  const RigidBody* body = nullptr;
  bool kinematic = false;
  friend bool operator==(const ShapeDesc&, const ShapeDesc&) = default;
};

// A mesh collider's triangles as Bullet reads them: the mesh's vertices, scaled, and the corners
// of each triangle. They are held here, not copied into Bullet, so that a new pose of the same
// triangles (a skinned face as it moves) is written over the old one in place.
struct TriangleData {
  std::vector<Vec3> vertices;  // one more than the mesh has: the origin, for a missing corner
  std::vector<int> corners;    // three a triangle, turned back where a scale mirrors them
  std::vector<int> used;       // the vertices some triangle names, each once
  btTriangleIndexVertexArray array;
};

// Bullet's tree of triangles, which can be refitted to moved vertices: the tree keeps its shape
// and only its boxes grow or shrink, far quicker than building it again. A ray finds the same
// triangles either way; the boxes only decide which triangles it is tested against. The refit
// waits until something looks inside the shape (a ray whose path meets its bounds, or a shape
// that overlaps them), so a pose that nothing comes near costs none.
class MeshShape : public btBvhTriangleMeshShape {
 public:
  explicit MeshShape(TriangleData& data)
      : btBvhTriangleMeshShape(&data.array, true), data_(&data), tree_(getOptimizedBvh()) {}

  // The vertices have moved within these bounds: the shape's own box is theirs at once.
  void SetBounds(const btVector3& low, const btVector3& high) {
    const btVector3 margin(getMargin(), getMargin(), getMargin());
    m_localAabbMin = low - margin;
    m_localAabbMax = high + margin;
    refit_pending_ = true;
  }

  // The tree's boxes brought to the vertices as Bullet's own refit brings them, reading the
  // triangles straight from their data: each leaf the box of its triangle, then each inner node,
  // children before parents, the box of its two children.
  void RefitIfPending() const {
    if (!refit_pending_) return;
    refit_pending_ = false;
    if (leaves_.empty()) ListNodes();
    tree_->setQuantizationValues(m_localAabbMin, m_localAabbMax);
    QuantizedNodeArray& nodes = tree_->getQuantizedNodeArray();
    const std::vector<Vec3>& vertices = data_->vertices;
    const std::vector<int>& corners = data_->corners;
    for (const Leaf& leaf : leaves_) {
      const int* corner = &corners[leaf.first_corner];
      btVector3 low = ToBullet(vertices[static_cast<size_t>(corner[0])]);
      btVector3 high = low;
      for (int k = 1; k < 3; ++k) {
        const btVector3 point = ToBullet(vertices[static_cast<size_t>(corner[k])]);
        low.setMin(point);
        high.setMax(point);
      }
      btQuantizedBvhNode& node = nodes[leaf.node];
      tree_->quantize(node.m_quantizedAabbMin, low, 0);
      tree_->quantize(node.m_quantizedAabbMax, high, 1);
    }
    for (const Inner& inner : inner_) {
      btQuantizedBvhNode& node = nodes[inner.node];
      const btQuantizedBvhNode& left = nodes[inner.left];
      const btQuantizedBvhNode& right = nodes[inner.right];
      for (int axis = 0; axis < 3; ++axis) {
        node.m_quantizedAabbMin[axis] =
            std::min(left.m_quantizedAabbMin[axis], right.m_quantizedAabbMin[axis]);
        node.m_quantizedAabbMax[axis] =
            std::max(left.m_quantizedAabbMax[axis], right.m_quantizedAabbMax[axis]);
      }
    }
    BvhSubtreeInfoArray& subtrees = tree_->getSubtreeInfoArray();
    for (int i = 0; i < subtrees.size(); ++i) {
      subtrees[i].setAabbFromQuantizeNode(nodes[subtrees[i].m_rootNodeIndex]);
    }
  }

  // How collisions and overlap tests reach the triangles near a box. Before a refit each
  // triangle's own box is tested instead, which for one small box costs far less than a refit;
  // the tree would add only triangles whose boxes miss this one, so nothing in it touches them.
  void processAllTriangles(btTriangleCallback* callback, const btVector3& low,
                           const btVector3& high) const override {
    if (!refit_pending_) {
      btBvhTriangleMeshShape::processAllTriangles(callback, low, high);
      return;
    }
    const TriangleData& data = *data_;
    for (size_t first = 0; first + 2 < data.corners.size(); first += 3) {
      btVector3 corners[3];
      for (size_t k = 0; k < 3; ++k) {
        corners[k] = ToBullet(data.vertices[static_cast<size_t>(data.corners[first + k])]);
      }
      if (TestTriangleAgainstAabb2(corners, low, high)) {
        callback->processTriangle(corners, 0, static_cast<int>(first / 3));
      }
    }
  }

 private:
  struct Leaf {
    int node;
    size_t first_corner;  // of its triangle, in the data's corners
  };
  struct Inner {
    int node, left, right;
  };

  // The tree's nodes in the order a refit visits them, listed once: it never changes shape. A
  // tree of n triangles has n leaves and n - 1 inner nodes, each after its parent.
  void ListNodes() const {
    const QuantizedNodeArray& nodes = tree_->getQuantizedNodeArray();
    const int triangles = static_cast<int>(data_->corners.size() / 3);
    const int count = std::min(2 * triangles - 1, nodes.size());
    for (int i = count - 1; i >= 0; --i) {
      const btQuantizedBvhNode& node = nodes[i];
      if (node.isLeafNode()) {
        leaves_.push_back({i, static_cast<size_t>(node.getTriangleIndex()) * 3});
      } else {
        const bool left_is_leaf = nodes[i + 1].isLeafNode();
        inner_.push_back({i, i + 1, left_is_leaf ? i + 2 : i + 1 + nodes[i + 1].getEscapeIndex()});
      }
    }
  }

  const TriangleData* data_;
  btOptimizedBvh* tree_;
  mutable bool refit_pending_ = false;
  mutable std::vector<Leaf> leaves_;
  mutable std::vector<Inner> inner_;
};

// One enabled collider and the Bullet objects that stand for it.
struct Entry {
  Handle<Collider> collider;
  const GameObject* owner = nullptr;
  // What kind of collider it is, cast once as it joins: describing it again each step is then
  // cheap.
  const BoxCollider* box = nullptr;
  const SphereCollider* sphere = nullptr;
  const CapsuleCollider* capsule = nullptr;
  const MeshCollider* mesh_collider = nullptr;
  ShapeDesc desc;
  bool built = false;
  Mat4 synced{0};  // the object's matrix when the Bullet object was last placed or read
  // Declared in the order they are made: destroyed object first, then shape, then triangles.
  std::unique_ptr<TriangleData> triangles;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;
  btRigidBody* body = nullptr;  // the object, when it is a body
  Handle<RigidBody> body_component;
  float applied_mass = 0;
  MeshShape* mesh_shape = nullptr;  // the shape, when it is a surface's

  bool Dynamic() const { return body && !desc.kinematic; }
  bool Solid() const { return object && !desc.trigger; }
};

const Entry* EntryOf(const btCollisionObject* object) {
  return object ? static_cast<const Entry*>(object->getUserPointer()) : nullptr;
}

const Entry* EntryOf(const btBroadphaseProxy* proxy) {
  return EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Keeps Bullet from colliding the colliders of one object with each other.
struct SameObjectFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const bool collides = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                          (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    if (!collides) return false;
    const Entry* first = EntryOf(a);
    const Entry* second = EntryOf(b);
    return !first || !second || first->owner != second->owner;
  }
};

// ---------------------------------------------------------------- describing a collider

// The component as a collider, or nullptr: the usual kinds (and a body) are told by their exact
// type, cheaper than a cast, which is left for the rest.
const Collider* AsCollider(const Component& component) {
  const std::type_info& type = typeid(component);
  if (type == typeid(BoxCollider)) return static_cast<const BoxCollider*>(&component);
  if (type == typeid(SphereCollider)) return static_cast<const SphereCollider*>(&component);
  if (type == typeid(CapsuleCollider)) return static_cast<const CapsuleCollider*>(&component);
  if (type == typeid(MeshCollider)) return static_cast<const MeshCollider*>(&component);
  if (type == typeid(RigidBody)) return nullptr;
  return dynamic_cast<const Collider*>(&component);
}

// The body a collider stands for: the object's enabled body takes its shape from the first
// enabled collider that is not a trigger, else the first enabled one.
const RigidBody* BodyFor(const Collider& collider) {
  const RigidBody* body = collider.AttachedRigidBody();
  if (!body) return nullptr;
  const Collider* first = nullptr;
  const Collider* first_solid = nullptr;
  for (const auto& component : collider.Owner().Components()) {
    const Collider* each = AsCollider(*component);
    if (!each || !each->Enabled()) continue;
    if (!first) first = each;
    if (!first_solid && !each->is_trigger) first_solid = each;
  }
  return (first_solid ? first_solid : first) == &collider ? body : nullptr;
}

float Largest(const Vec3& v) { return std::max({v.x, v.y, v.z}); }

void DescribeMesh(const MeshCollider& collider, const Vec3& scale, ShapeDesc& desc) {
  desc.mesh = collider.mesh;
  desc.scale = scale;
  if (!collider.mesh) return;
  if (collider.convex && !collider.mesh->positions.empty()) desc.kind = ShapeKind::Hull;
  if (!collider.convex && collider.mesh->TriangleCount() > 0) desc.kind = ShapeKind::Mesh;
}

ShapeDesc Describe(const Collider& collider, const Entry& entry) {
  ShapeDesc desc;
  const Vec3 signed_scale = collider.GetTransform().LossyScale();
  const Vec3 scale = glm::abs(signed_scale);
  desc.offset = collider.center * signed_scale;
  desc.trigger = collider.is_trigger;
  desc.body = BodyFor(collider);
  desc.kinematic = desc.body && desc.body->is_kinematic;
  if (const BoxCollider* box = entry.box) {
    desc.kind = ShapeKind::Box;
    desc.dims = glm::abs(box->size) * scale * 0.5f;
  } else if (const SphereCollider* sphere = entry.sphere) {
    desc.kind = ShapeKind::Sphere;
    desc.dims.x = std::abs(sphere->radius) * Largest(scale);
  } else if (const CapsuleCollider* capsule = entry.capsule) {
    desc.kind = ShapeKind::Capsule;
    desc.axis = std::clamp(capsule->direction, 0, 2);
    const float across = std::max(scale[(desc.axis + 1) % 3], scale[(desc.axis + 2) % 3]);
    desc.dims.x = std::abs(capsule->radius) * across;
    desc.dims.y = std::max(0.0f, std::abs(capsule->height) * scale[desc.axis] - 2 * desc.dims.x);
  } else if (const MeshCollider* mesh = entry.mesh_collider) {
    DescribeMesh(*mesh, signed_scale, desc);
  }
  return desc;
}

btTransform PoseOf(const Collider& collider, const Vec3& offset) {
  const Transform& transform = collider.GetTransform();
  const Quat rotation = transform.Rotation();
  return btTransform(ToBullet(rotation), ToBullet(transform.Position() + rotation * offset));
}

// ---------------------------------------------------------------- building shapes

std::unique_ptr<btCollisionShape> MakeCapsule(const ShapeDesc& desc) {
  const float radius = desc.dims.x;
  const float straight = desc.dims.y;
  if (desc.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
  if (desc.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
  return std::make_unique<btCapsuleShape>(radius, straight);
}

// Writes the mesh's vertices, scaled, over the data's; answers their bounds (those some triangle
// names), for the shape's box.
std::pair<btVector3, btVector3> WriteVertices(TriangleData& data, const Mesh& mesh,
                                              const Vec3& scale) {
  for (size_t i = 0; i < mesh.positions.size(); ++i) data.vertices[i] = mesh.positions[i] * scale;
  btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 high = -low;
  for (const int index : data.used) {
    const btVector3 vertex = ToBullet(data.vertices[static_cast<size_t>(index)]);
    low.setMin(vertex);
    high.setMax(vertex);
  }
  return {low, high};
}

// Bakes the scale into the vertices. A triangle that names a missing vertex has that corner at
// the origin, so that the triangle numbers Bullet reports stay the mesh's own.
std::unique_ptr<TriangleData> MakeTriangles(const Mesh& mesh, const Vec3& scale,
                                            const Collider& collider) {
  auto data = std::make_unique<TriangleData>();
  const int missing = static_cast<int>(mesh.positions.size());
  data->vertices.assign(mesh.positions.size() + 1, Vec3(0));
  // A mirroring scale turns the faces around; swapping two corners turns them back.
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  bool reported = false;
  for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    int corners[3];
    for (size_t k = 0; k < 3; ++k) {
      const std::uint32_t index = mesh.indices[first + k];
      corners[k] = index < mesh.positions.size() ? static_cast<int>(index) : missing;
      if (corners[k] == missing && !reported) {
        log::Error("{}: a mesh collider's triangle names a missing vertex",
                   collider.Owner().Path());
        reported = true;
      }
    }
    if (mirrored) std::swap(corners[1], corners[2]);
    data->corners.insert(data->corners.end(), corners, corners + 3);
  }
  data->used = data->corners;
  std::sort(data->used.begin(), data->used.end());
  data->used.erase(std::unique(data->used.begin(), data->used.end()), data->used.end());
  WriteVertices(*data, mesh, scale);

  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(data->corners.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->corners.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(data->vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
  part.m_vertexStride = sizeof(Vec3);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  data->array.addIndexedMesh(part, PHY_INTEGER);
  return data;
}

// Whether a new mesh is the same triangles as the built one, its vertices perhaps moved.
bool SameTriangles(const Mesh& built, const Mesh& next) {
  return built.positions.size() == next.positions.size() && built.indices == next.indices;
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& desc, Entry& entry,
                                            const Collider& collider) {
  switch (desc.kind) {
    case ShapeKind::Box: {
      auto box = std::make_unique<btBoxShape>(ToBullet(desc.dims));
      const float smallest = std::min({desc.dims.x, desc.dims.y, desc.dims.z});
      box->setMargin(std::min(kDefaultMargin, smallest * kMarginShareOfHalfExtent));
      return box;
    }
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(desc.dims.x);
    case ShapeKind::Capsule:
      return MakeCapsule(desc);
    case ShapeKind::Mesh: {
      entry.triangles = MakeTriangles(*desc.mesh, desc.scale, collider);
      auto mesh = std::make_unique<MeshShape>(*entry.triangles);
      entry.mesh_shape = mesh.get();
      return mesh;
    }
    case ShapeKind::Hull: {
      auto hull = std::make_unique<btConvexHullShape>();
      for (const Vec3& point : desc.mesh->positions)
        hull->addPoint(ToBullet(point * desc.scale), false);
      hull->recalcLocalAabb();
      hull->setMargin(kHullMargin);
      return hull;
    }
    case ShapeKind::None:
      break;
  }
  return nullptr;
}

// A surface has no inertia of its own: a body shaped by one turns like its bounding box.
btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
  btVector3 inertia(0, 0, 0);
  if (!shape.isConcave()) {
    shape.calculateLocalInertia(mass, inertia);
    return inertia;
  }
  btVector3 low;
  btVector3 high;
  btTransform identity;
  identity.setIdentity();
  shape.getAabb(identity, low, high);
  const btVector3 extent = high - low;
  const btVector3 squared = extent * extent;
  constexpr float kBoxInertiaShare = 1.0f / 12;
  return btVector3(squared.y() + squared.z(), squared.x() + squared.z(),
                   squared.x() + squared.y()) *
         (mass * kBoxInertiaShare);
}

float BulletMass(const RigidBody& body) { return std::max(body.mass, kMinimumMass); }

// ---------------------------------------------------------------- query callbacks

bool Admits(const Entry* entry, LayerMask layers, bool include_triggers) {
  if (!entry) return false;
  const Collider* collider = entry->collider.TryGet();
  if (!collider || !InMask(layers, collider->Owner().Layer())) return false;
  return include_triggers || !entry->desc.trigger;
}

struct RayFound {
  const Entry* entry;
  float fraction;
  btVector3 normal;
  int triangle;
};

// Keeps the nearest hit, or with `all` the nearest hit of each collider. Overrides
// addSingleResult to learn which triangle of a mesh was struck.
struct RayCallback : btCollisionWorld::RayResultCallback {
  RayCallback(const RayQuery& query, bool all) : query(query), all(all) {
    if (!query.hit_back_faces) m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
  }

  // Asked once the ray's path meets the collider's bounds, just before its shape is tested.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Entry* entry = EntryOf(proxy);
    if (!Admits(entry, query.layers, query.include_triggers)) return false;
    if (entry->mesh_shape) entry->mesh_shape->RefitIfPending();
    return true;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normal_in_world) override {
    const btCollisionObject* object = result.m_collisionObject;
    const btVector3 normal = normal_in_world
                                 ? result.m_hitNormalLocal
                                 : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    const int triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const RayFound hit{EntryOf(object), static_cast<float>(result.m_hitFraction), normal, triangle};
    m_collisionObject = object;
    if (!all) {
      if (found.empty() || hit.fraction < found.front().fraction) found = {hit};
      m_closestHitFraction = found.front().fraction;
      return m_closestHitFraction;
    }
    auto same = std::find_if(found.begin(), found.end(),
                             [&](const RayFound& each) { return each.entry == hit.entry; });
    if (same == found.end()) {
      found.push_back(hit);
    } else if (hit.fraction < same->fraction) {
      *same = hit;
    }
    return m_closestHitFraction;
  }

  const RayQuery& query;
  bool all;
  std::vector<RayFound> found;
};

// Collects the colliders that truly share volume with an object: Bullet also reports pairs
// that are merely near (within the margins), with a positive distance.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
  TouchCallback(const btCollisionObject& self, LayerMask layers, bool include_triggers)
      : self(self), layers(layers), include_triggers(include_triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Admits(EntryOf(proxy), layers, include_triggers);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > 0) return 0;
    const btCollisionObject* other =
        a->getCollisionObject() == &self ? b->getCollisionObject() : a->getCollisionObject();
    const Entry* entry = EntryOf(other);
    if (entry && std::find(found.begin(), found.end(), entry) == found.end()) {
      found.push_back(entry);
    }
    return 0;
  }

  const btCollisionObject& self;
  LayerMask layers;
  bool include_triggers;
  std::vector<const Entry*> found;
};

// Where on a mesh's triangle a point lies, as weights of its three corners.
Vec3 Barycentric(const Vec3& point, const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 ab = b - a;
  const Vec3 ac = c - a;
  const Vec3 ap = point - a;
  const float d00 = glm::dot(ab, ab);
  const float d01 = glm::dot(ab, ac);
  const float d11 = glm::dot(ac, ac);
  const float d20 = glm::dot(ap, ab);
  const float d21 = glm::dot(ap, ac);
  const float denominator = d00 * d11 - d01 * d01;
  if (denominator == 0) return {1, 0, 0};
  const float v = (d11 * d20 - d01 * d21) / denominator;
  const float w = (d00 * d21 - d01 * d20) / denominator;
  return {1 - v - w, v, w};
}

Vec2 TextureCoordAt(const Entry& entry, int triangle, const btVector3& world_point) {
  const Mesh& mesh = *entry.desc.mesh;
  const size_t first = static_cast<size_t>(triangle) * 3;
  if (mesh.uvs.size() != mesh.positions.size() || first + 2 >= mesh.indices.size()) return {0, 0};
  Vec3 corners[3];
  Vec2 uvs[3];
  for (size_t k = 0; k < 3; ++k) {
    const std::uint32_t index = mesh.indices[first + k];
    if (index >= mesh.positions.size()) return {0, 0};
    corners[k] = mesh.positions[index] * entry.desc.scale;
    uvs[k] = mesh.uvs[index];
  }
  const Vec3 local = FromBullet(entry.object->getWorldTransform().invXform(world_point));
  const Vec3 weights = Barycentric(local, corners[0], corners[1], corners[2]);
  return uvs[0] * weights.x + uvs[1] * weights.y + uvs[2] * weights.z;
}

// ---------------------------------------------------------------- the one a world

struct Slot {
  const World* world = nullptr;
  std::unique_ptr<PhysicsWorld> physics;
};

Slot& TheSlot() {
  static Slot slot;
  static const bool reset_registered = [] {
    World::OnTearDown([] {
      slot.physics.reset();
      slot.world = nullptr;
    });
    return true;
  }();
  (void)reset_registered;
  return slot;
}

}  // namespace

// ---------------------------------------------------------------- the Bullet side

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  SameObjectFilter filter;
  std::vector<std::unique_ptr<Entry>> entries;  // in the order the colliders were enabled

  Impl() { world.getPairCache()->setOverlapFilterCallback(&filter); }
  ~Impl() {
    for (auto& entry : entries) Unlink(*entry, false);
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  void Add(Collider& collider) {
    auto entry = std::make_unique<Entry>();
    entry->collider = Handle<Collider>(collider);
    entry->owner = &collider.Owner();
    entry->box = dynamic_cast<const BoxCollider*>(&collider);
    entry->sphere = dynamic_cast<const SphereCollider*>(&collider);
    entry->capsule = dynamic_cast<const CapsuleCollider*>(&collider);
    entry->mesh_collider = dynamic_cast<const MeshCollider*>(&collider);
    entries.push_back(std::move(entry));
  }

  void Remove(const Collider& collider) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
      return entry->collider.TryGet() == &collider;
    });
    if (found == entries.end()) return;
    std::unique_ptr<Entry> gone = std::move(*found);
    entries.erase(found);
    Unlink(*gone, true);
  }

  // --- keeping Bullet where the objects are

  // Brings one collider to its object. `full` also looks for changed sizes, flags and bodies;
  // otherwise only moves and new meshes are seen.
  void Sync(Entry& entry, bool full) {
    const Collider* collider = entry.collider.TryGet();
    if (!collider) return;
    const Mat4& matrix = collider->GetTransform().LocalToWorld();
    const bool moved = matrix != entry.synced;
    const bool new_mesh = entry.mesh_collider && entry.mesh_collider->mesh != entry.desc.mesh;
    if (full || !entry.built || moved || new_mesh) {
      const ShapeDesc desc = Describe(*collider, entry);
      if (Reposes(entry, desc)) {
        Repose(entry, desc);
      } else if (!entry.built || !(desc == entry.desc)) {
        Rebuild(entry, desc);
        return;
      }
    }
    if (moved) Place(entry);
  }

  void SyncAll(bool full) {
    for (auto& entry : entries) Sync(*entry, full);
  }

  // A new mesh of the same triangles on a plain surface (no body) moves the built shape's
  // vertices in place of building it again.
  static bool Reposes(const Entry& entry, const ShapeDesc& desc) {
    if (!entry.built || !entry.mesh_shape || desc.kind != ShapeKind::Mesh || desc.body) {
      return false;
    }
    if (desc.mesh == entry.desc.mesh || !SameTriangles(*entry.desc.mesh, *desc.mesh)) return false;
    ShapeDesc same_mesh = desc;
    same_mesh.mesh = entry.desc.mesh;
    return same_mesh == entry.desc;
  }

  void Repose(Entry& entry, const ShapeDesc& desc) {
    const auto before = Bounds(entry);
    entry.desc = desc;
    const auto [low, high] = WriteVertices(*entry.triangles, *desc.mesh, desc.scale);
    entry.mesh_shape->SetBounds(low, high);
    world.updateSingleAabb(entry.object.get());
    if (!entry.Solid()) return;
    WakeAround(entry, before);
    WakeAround(entry, Bounds(entry));
  }

  void Rebuild(Entry& entry, const ShapeDesc& desc) {
    Unlink(entry, true);
    entry.object.reset();
    entry.shape.reset();
    entry.triangles.reset();
    entry.mesh_shape = nullptr;
    entry.body = nullptr;
    entry.body_component.Reset();
    entry.desc = desc;
    entry.built = true;
    const Collider& collider = *entry.collider;
    entry.synced = collider.GetTransform().LocalToWorld();
    entry.shape = MakeShape(desc, entry, collider);
    if (!entry.shape) return;
    const btTransform pose = PoseOf(collider, desc.offset);
    if (desc.body) {
      MakeBody(entry, pose);
    } else {
      entry.object = std::make_unique<btCollisionObject>();
      entry.object->setCollisionShape(entry.shape.get());
      entry.object->setWorldTransform(pose);
      entry.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    if (desc.trigger) {
      entry.object->setCollisionFlags(entry.object->getCollisionFlags() |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    entry.object->setUserPointer(&entry);
    Link(entry);
  }

  void MakeBody(Entry& entry, const btTransform& pose) {
    RigidBody* component = entry.collider->AttachedRigidBody();
    const bool kinematic = entry.desc.kinematic;
    const float mass = kinematic ? 0 : BulletMass(*component);
    const btVector3 inertia = kinematic ? btVector3(0, 0, 0) : InertiaOf(*entry.shape, mass);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, entry.shape.get(), inertia);
    info.m_startWorldTransform = pose;
    auto body = std::make_unique<btRigidBody>(info);
    if (kinematic) {
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body->setActivationState(DISABLE_DEACTIVATION);
    } else {
      body->setLinearVelocity(ToBullet(component->Velocity()));
      body->setAngularVelocity(ToBullet(component->AngularVelocity()));
    }
    entry.body = body.get();
    entry.body_component = Handle<RigidBody>(component);
    entry.applied_mass = mass;
    entry.object = std::move(body);
  }

  void Link(Entry& entry) {
    if (entry.Dynamic()) {
      world.addRigidBody(entry.body, btBroadphaseProxy::DefaultFilter,
                         btBroadphaseProxy::AllFilter);
    } else if (entry.body) {
      world.addRigidBody(entry.body, btBroadphaseProxy::StaticFilter,
                         btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    } else {
      world.addCollisionObject(entry.object.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    world.updateSingleAabb(entry.object.get());
    if (entry.Solid()) WakeAround(entry, Bounds(entry));
  }

  // Takes the collider's Bullet object out of the world; bodies that may rest on it wake.
  void Unlink(Entry& entry, bool wake) {
    if (!entry.object || !entry.object->getBroadphaseHandle()) return;
    const auto bounds = Bounds(entry);
    world.removeCollisionObject(entry.object.get());
    if (wake && entry.Solid()) WakeAround(entry, bounds);
  }

  void Place(Entry& entry) {
    const Collider& collider = *entry.collider;
    entry.synced = collider.GetTransform().LocalToWorld();
    if (!entry.object) return;
    const auto before = Bounds(entry);
    const btTransform pose = PoseOf(collider, entry.desc.offset);
    entry.object->setWorldTransform(pose);
    if (entry.Dynamic()) {
      // Moved by hand: the body jumps there and goes on from its new place.
      entry.body->setInterpolationWorldTransform(pose);
      entry.body->activate(true);
    }
    world.updateSingleAabb(entry.object.get());
    if (!entry.Solid()) return;
    WakeAround(entry, before);
    WakeAround(entry, Bounds(entry));
  }

  static std::pair<btVector3, btVector3> Bounds(const Entry& entry) {
    btVector3 low;
    btVector3 high;
    entry.shape->getAabb(entry.object->getWorldTransform(), low, high);
    return {low, high};
  }

  // Bullet does not wake a sleeping body when what it rests on moves or goes; this does.
  void WakeAround(const Entry& moved, const std::pair<btVector3, btVector3>& bounds) {
    const btVector3 margin(kWakeMargin, kWakeMargin, kWakeMargin);
    const btVector3 low = bounds.first - margin;
    const btVector3 high = bounds.second + margin;
    for (const auto& entry : entries) {
      if (!entry->Dynamic() || entry.get() == &moved || entry->owner == moved.owner) continue;
      btVector3 body_low;
      btVector3 body_high;
      entry->body->getAabb(body_low, body_high);
      if (TestAabbAgainstAabb2(low, high, body_low, body_high)) entry->body->activate(true);
    }
  }

  // --- stepping

  void ApplyRequests(Entry& entry, const Vec3& gravity) {
    RigidBody* component = entry.body_component.TryGet();
    if (!component) return;
    RigidBody::Requests requests = component->TakeRequests();
    btRigidBody& body = *entry.body;
    body.setDamping(std::clamp(component->linear_damping, 0.0f, 1.0f),
                    std::clamp(component->angular_damping, 0.0f, 1.0f));
    body.setAngularFactor(component->freeze_rotation ? 0 : 1);
    if (component->use_gravity) {
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(ToBullet(gravity));
    } else {
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(btVector3(0, 0, 0));
    }
    const float mass = BulletMass(*component);
    if (mass != entry.applied_mass) {
      body.setMassProps(mass, InertiaOf(*entry.shape, mass));
      body.updateInertiaTensor();
      entry.applied_mass = mass;
    }
    if (requests.velocity) body.setLinearVelocity(ToBullet(*requests.velocity));
    if (requests.angular_velocity) body.setAngularVelocity(ToBullet(*requests.angular_velocity));
    body.applyCentralImpulse(ToBullet(requests.impulse));
    body.applyCentralForce(ToBullet(requests.force));
    if (requests.sleep) {
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.setActivationState(ISLAND_SLEEPING);
    } else if (requests.wake) {
      body.activate(true);
    }
  }

  void WriteBack(Entry& entry) {
    RigidBody* component = entry.body_component.TryGet();
    if (!component) return;
    const btRigidBody& body = *entry.body;
    const bool sleeping = body.getActivationState() == ISLAND_SLEEPING;
    component->Report(FromBullet(body.getLinearVelocity()), FromBullet(body.getAngularVelocity()),
                      sleeping);
    if (sleeping) return;
    const btTransform& pose = body.getWorldTransform();
    const Quat rotation = FromBullet(pose.getRotation());
    Transform& transform = component->GetTransform();
    transform.SetPosition(FromBullet(pose.getOrigin()) - rotation * entry.desc.offset);
    transform.SetRotation(rotation);
    entry.synced = transform.LocalToWorld();
  }

  void Step(float seconds, const Vec3& gravity) {
    SyncAll(true);
    for (auto& entry : entries) {
      if (entry->Dynamic()) ApplyRequests(*entry, gravity);
    }
    world.stepSimulation(seconds, 0);
    for (auto& entry : entries) {
      if (entry->Dynamic()) WriteBack(*entry);
    }
    // Colliders carried by a body's object (or its children) follow it.
    SyncAll(false);
    world.updateAabbs();
  }

  // --- queries

  // Bullet finds pairs in the order of its tree; the game hears of them in a repeatable one.
  void InEnabledOrder(std::vector<const Entry*>& found) const {
    std::vector<const Entry*> ordered;
    for (const auto& entry : entries) {
      if (std::find(found.begin(), found.end(), entry.get()) != found.end()) {
        ordered.push_back(entry.get());
      }
    }
    found = std::move(ordered);
  }

  std::vector<std::pair<Collider*, Collider*>> TouchingTriggers() {
    std::vector<std::pair<Collider*, Collider*>> touching;
    for (const auto& entry : entries) {
      if (!entry->object || !entry->desc.trigger) continue;
      TouchCallback touches(*entry->object, kAllLayers, true);
      world.contactTest(entry->object.get(), touches);
      InEnabledOrder(touches.found);
      for (const Entry* other : touches.found) {
        if (other->owner == entry->owner) continue;
        Collider* a = entry->collider.TryGet();
        Collider* b = other->collider.TryGet();
        const bool listed = std::any_of(touching.begin(), touching.end(), [&](const auto& pair) {
          return pair.first == b && pair.second == a;
        });
        if (a && b && !listed) touching.emplace_back(a, b);
      }
    }
    return touching;
  }

  std::vector<RaycastHit> Cast(const Ray& ray, const RayQuery& query, bool all) {
    const float length = std::min(query.max_distance, kUnlimitedRay);
    const float direction_length = glm::length(ray.direction);
    if (!(length > 0) || !(direction_length > 0)) return {};
    SyncAll(false);
    const Vec3 direction = ray.direction / direction_length;
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.origin + direction * length);
    RayCallback callback(query, all);
    world.rayTest(from, to, callback);
    std::vector<RaycastHit> hits;
    for (const RayFound& found : callback.found) {
      RaycastHit hit;
      hit.collider = found.entry->collider.TryGet();
      if (!hit.collider) continue;
      const btVector3 point = from.lerp(to, found.fraction);
      hit.point = FromBullet(point);
      hit.distance = found.fraction * length;
      hit.normal = glm::normalize(FromBullet(found.normal));
      if (found.entry->desc.kind == ShapeKind::Mesh && found.triangle >= 0) {
        hit.triangle_index = found.triangle;
        hit.texture_coord = TextureCoordAt(*found.entry, found.triangle, point);
      }
      hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
      return a.distance < b.distance;
    });
    return hits;
  }

  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                       const OverlapQuery& query) {
    if (!(radius > 0)) return {};
    SyncAll(false);
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    TouchCallback touches(probe, query.layers, query.include_triggers);
    world.contactTest(&probe, touches);
    InEnabledOrder(touches.found);
    std::vector<Collider*> found;
    for (const Entry* entry : touches.found) {
      if (Collider* collider = entry->collider.TryGet()) found.push_back(collider);
    }
    return found;
  }
};

// ---------------------------------------------------------------- the world's physics

PhysicsWorld& PhysicsWorld::Of(World& world) {
  Slot& slot = TheSlot();
  if (slot.world != &world || !slot.physics) {
    slot.physics = std::make_unique<PhysicsWorld>(world, Key{});
    slot.world = &world;
  }
  return *slot.physics;
}

PhysicsWorld* PhysicsWorld::Find(const World& world) {
  Slot& slot = TheSlot();
  return slot.world == &world ? slot.physics.get() : nullptr;
}

PhysicsWorld::PhysicsWorld(World& world, Key)
    : world_(world),
      impl_(std::make_unique<Impl>()),
      triggers_(world, {{&Component::OnTriggerEnter, "OnTriggerEnter"},
                        {&Component::OnTriggerStay, "OnTriggerStay"},
                        {&Component::OnTriggerExit, "OnTriggerExit"}}),
      triggers_2d_(world),
      mouse_(std::make_unique<MouseOverColliders>(world, *this)) {
  const std::weak_ptr<bool> alive = alive_;
  world_.OnPhase(FramePhase::Input, [this, alive](float) {
    if (!alive.expired()) mouse_->Frame();
  });
  world_.OnPhase(FramePhase::Physics, [this, alive](float seconds) {
    if (!alive.expired()) Step(seconds);
  });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) { impl_->Add(collider); }

void PhysicsWorld::Remove(Collider& collider) {
  impl_->Remove(collider);
  triggers_.Forget(collider);
}

void PhysicsWorld::SyncTransforms() { impl_->SyncAll(false); }

void PhysicsWorld::Step(float seconds) {
  impl_->Step(seconds, gravity_);
  triggers_.Update(impl_->TouchingTriggers());
  triggers_2d_.Check();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, const RayQuery& query) {
  std::vector<RaycastHit> hits = impl_->Cast(ray, query, false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, const RayQuery& query) {
  return impl_->Cast(ray, query, true);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius,
                                                   const OverlapQuery& query) {
  return impl_->OverlapSphere(center, radius, query);
}

}  // namespace engine
