// Functions on canvas rectangles: anchoring a rectangle to one of nine places of its parent,
// carrying a position from one rectangle's view to another's, and keeping a rectangle on the
// screen.
#pragma once

#include "engine/math/types.h"
#include "foundation/core/text_anchor.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Tovima::Utils {

class RectTransformUtils {
 public:
  RectTransformUtils() = delete;

  // Both anchors at the corner's point; a value outside the nine changes nothing.
  static void SetAnchorCorner(engine::RectTransform& rTrans, TextAnchor corner);
  // The place both anchors stand at; the centre when they differ or stand elsewhere.
  static TextAnchor GetAnchorCorner(const engine::RectTransform& rTrans);
  // The corner's point in the parent, 0 to 1 each way; the centre for a value outside the nine.
  static engine::Vec2 GetAnchorMinMaxByCorner(TextAnchor corner);

  // Where `to`'s plane, seen through `toCam`, meets the screen point on which `fromCam` shows
  // `from`; the origin when that plane is not hit. A camera left empty is the canvas's own view.
  static engine::Vec3 ConvertPositionBetweenTwoRectTransform(const engine::RectTransform& from,
                                                             const engine::Camera* fromCam,
                                                             const engine::RectTransform& to,
                                                             const engine::Camera* toCam);

  // `newPos` limited so that a rectangle of `rTrans`'s size stays within `rTransCanvas`, both
  // measured by their size deltas; z is kept.
  static engine::Vec3 KeepFullyOnScreen(const engine::RectTransform& rTrans,
                                        const engine::RectTransform& rTransCanvas,
                                        const engine::Vec3& newPos);
};

}  // namespace Tovima::Utils
