// What one camera sees in one picture, worked out once for every pass that draws it: the
// matrices for the picture's shape, where the eye is and which way it looks, and the layers it
// takes.
#pragma once

#include "engine/math/types.h"

namespace engine {

class Camera;
class GameObject;

struct SceneView {
  Mat4 view{1};
  Mat4 projection{1};
  Mat4 view_projection{1};
  Vec3 eye{0, 0, 0};
  Vec3 forward = kForward;
  Vec3 right = kRight;  // across the picture, for pictures that face the camera
  Vec3 up = kUp;
  unsigned culling_mask = ~0u;

  // The camera's view of a picture `aspect` (width / height) in shape.
  static SceneView Of(const Camera& camera, float aspect);

  // Whether the camera takes the object's layer.
  bool Sees(const GameObject& object) const;
  // Whether any of a box in an object's space (placed by `model`) can lie in the picture: false
  // only when all its corners lie beyond one side of the view.
  bool MayShow(const Mat4& model, const Vec3& min, const Vec3& max) const;
  // How far ahead of the eye a point lies, along the view: larger is farther.
  float Depth(const Vec3& world) const { return glm::dot(world - eye, forward); }
};

}  // namespace engine
