// The room shop: the room camera glides to the decoration pose, a list sells each item's next
// level, and one finger pans over the room.
#pragma once

#include "engine/input/input.h"
#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "foundation/popups/base_popup.h"

namespace Tovima::UI::Popups {

// A plane given by its normal and its signed distance from the origin: the points p with
// dot(normal, p) + distance = 0.
struct PanPlane {
  engine::Vec3 normal{0, 1, 0};
  float distance = 0;

  static PanPlane Through(const engine::Vec3& point, const engine::Vec3& normal);
  // Where a ray meets the plane ahead of its origin; false when it runs beside or away from it.
  bool Raycast(const engine::Ray& ray, float& enter) const;
};

class RoomPopup : public engine::Behaviour<RoomPopup, BasePopup> {
 public:
  // A finger that moves d on the plane moves the camera by d times the frame's step times this.
  static constexpr float kPanSpeed = 30;

  // Set by the scene: the home's controls, hidden while the shop is open.
  engine::Handle<engine::GameObject> mainPopup;
  // The row template (it carries an ItemRoomShop), the list and the rows' parent.
  engine::Handle<engine::GameObject> itemRoomShopPrefabs;
  engine::Handle<engine::GameObject> scrollview;
  engine::Handle<engine::GameObject> content;
  // Where the panning plane lies: the plane passes through this object's position with its up
  // direction as the normal. Set it on the room's floor, which the room camera's rays meet; left
  // empty it is the popup's own object.
  engine::Handle<engine::GameObject> planeAnchor;
  // The item offered for a rewarded ad.
  int idRandomAds = 0;
  // While a drag on the list is under way the camera does not pan.
  bool check = false;
  bool Rotate = false;
  PanPlane Plane;

  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Rebuilds the rows for the current room.
  void SetUpRoomShop();
  // Shows the list unless the room is finished.
  void SetUpScrollView();
  bool CheckFullItemMax() const;
  void GetIDRandomAds();
  // Draws the ad item again and refreshes every row still on show.
  void ResfreshUIListItemRoomShop();
  void VisitRoom();
  void ClearRoomShop() {}
  // The finger's movement since the last frame, measured on the plane; zero unless it moved
  // and both its old and new positions lie over the plane.
  engine::Vec3 PlanePositionDelta(const engine::Touch& touch) const;
  engine::Vec3 PlanePosition(const engine::Vec2& screen) const;

 protected:
  void BeforeShow(const std::any& data) override;
  void BeforeDismiss() override;
  void AfterDismissed() override;

 private:
  void DestroyRows();
  // One frame of panning by touch 0.
  void Pan(const engine::Vec3& delta);

  engine::Handle<engine::Camera> _camera;
};

}  // namespace Tovima::UI::Popups
