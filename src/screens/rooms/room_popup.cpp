/*
 * Runs the room shop from opening until it has closed: it fills the list with a row per item of
 * the current room and turns one finger's drag into camera movement. The rows are kept in
 * RoomManager's listItemRoom, so without a room view none are built. Opening loads the catalogue
 * first, because the ad draw, the rows and the finished check all read it. While a finger is down,
 * LateUpdate measures its movement on a plane and Pan applies it within the configured bounds,
 * unless the list has set check.
 */
#include "screens/rooms/room_popup.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "foundation/popups/base_popup_controller.h"
#include "minigames/kit/camera_manager.h"
#include "screens/daily/daily_popup.h"
#include "screens/rooms/item_room_shop.h"
#include "screens/rooms/room_decor_config.h"
#include "screens/rooms/room_manager.h"
#include "screens/rooms/visit_room_popup.h"
#include "screens/shop/shop_popup.h"
#include "screens/skins/skin_popup.h"

#include <cmath>

namespace Tovima::UI::Popups {

namespace {

// Rays closer to parallel than this never meet the plane.
constexpr float kParallel = 1e-6f;
// Position 2 of an item's levels is its third level, the last the room needs.
constexpr size_t kLastLevelPosition = 2;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::vector<engine::Handle<engine::GameObject>>* Rows() {
  return RoomManager::instance ? &RoomManager::instance->listItemRoom : nullptr;
}

}  // namespace

// The normal may have any length except zero, as it is made a unit vector here. A plane through
// (0, 1, 0) facing up gets distance -1, so that dot(normal, p) + distance is 0 at height 1.
PanPlane PanPlane::Through(const engine::Vec3& point, const engine::Vec3& normal) {
  const engine::Vec3 unit = glm::normalize(normal);
  return {unit, -glm::dot(unit, point)};
}

// Solves for how far along the ray the plane lies. From (0, 5, 0) straight down onto the plane at
// height 1, along is -1 and enter is -(5 - 1) / -1 = 4. For a plane behind the origin enter is
// written but negative, so callers use it only on true.
bool PanPlane::Raycast(const engine::Ray& ray, float& enter) const {
  const float along = glm::dot(ray.direction, normal);
  if (std::abs(along) < kParallel) return false;
  enter = -(glm::dot(ray.origin, normal) + distance) / along;
  return enter > 0;
}

void RoomPopup::OnCloned(const engine::CloneMap& map) {
  for (auto* object : {&mainPopup, &itemRoomShopPrefabs, &scrollview, &content, &planeAnchor}) {
    map.Remap(*object);
  }
}

void RoomPopup::BeforeShow(const std::any& data) {
  // Opened again while it is still closing: let the close finish now, so that it takes away the
  // old rows and not the ones built below.
  GetWorld().Tweens().KillTarget(this, true);
  BasePopup::BeforeShow(data);
  _camera = CameraManager::Instance().cameraRoomDecor;
  if (RoomManager::instance) RoomManager::instance->MoveCameraToRoom();
  SetShown(mainPopup, false);
  RoomDecorConfig::Instance().LoadData();
  GetIDRandomAds();
  SetUpRoomShop();
  SetUpScrollView();
  Controller().Dismiss<SkinPopup>(false);
  Controller().Dismiss<DailyPopup>(false);
  Controller().Dismiss<ShopPopup>(false);
}

void RoomPopup::BeforeDismiss() {
  BasePopup::BeforeDismiss();
  if (RoomManager::instance) RoomManager::instance->MoveCameraBackRoom();
}

// The rows stay until the close has ended, so the list does not empty while the popup is still
// closing.
void RoomPopup::AfterDismissed() {
  SetShown(mainPopup, true);
  DestroyRows();
}

void RoomPopup::DestroyRows() {
  std::vector<engine::Handle<engine::GameObject>>* rows = Rows();
  if (!rows) return;
  for (const auto& row : *rows) {
    if (!row) continue;
    // Hidden at once: the list lays out and refreshes only the rows it keeps.
    row->SetActive(false);
    GetWorld().Destroy(*row);
  }
  rows->clear();
}

void RoomPopup::SetUpRoomShop() {
  DestroyRows();
  std::vector<engine::Handle<engine::GameObject>>* rows = Rows();
  if (!rows || !itemRoomShopPrefabs || !content) return;
  for (const ItemRoom& item : RoomDecorConfig::Instance().GetCurrentRoom().listItemRooms) {
    engine::GameObject& made = GetWorld().Instantiate(*itemRoomShopPrefabs, &*content);
    rows->emplace_back(made);
    if (auto* row = made.GetComponent<ItemRoomShop>()) {
      row->roomPopup = this;
      row->Init(item);
    }
  }
}

void RoomPopup::SetUpScrollView() { SetShown(scrollview, !CheckFullItemMax()); }

// One unfinished item is enough for false, and a room with no items counts as finished. With three
// or more levels only the third decides, so an item with four levels is done once level 3 is
// bought; shorter ladders are left to CheckUpdateItemFullLevel.
bool RoomPopup::CheckFullItemMax() const {
  for (const ItemRoom& item : RoomDecorConfig::Instance().GetCurrentRoom().listItemRooms) {
    const auto& levels = item.listLevelItem;
    const bool finished = levels.size() > kLastLevelPosition
                              ? levels[kLastLevelPosition].bought
                              : RoomDecorConfig::CheckUpdateItemFullLevel(item);
    if (!finished) return false;
  }
  return true;
}

// With nothing left to offer, idRandomAds keeps its earlier value and only the list's visibility
// is brought up to date.
void RoomPopup::GetIDRandomAds() {
  RoomDecorConfig& config = RoomDecorConfig::Instance();
  if (config.GetIDItemRandomMaxMoney() == RoomDecorConfig::kNothingToOffer) {
    SetUpScrollView();
    return;
  }
  idRandomAds = config.GetIDItemRandomMaxMoney();
}

void RoomPopup::ResfreshUIListItemRoomShop() {
  GetIDRandomAds();
  if (!content) return;
  for (const auto& child : content->Children()) {
    // Rows that DestroyRows has just hidden may still be children here, and must not be set up
    // again.
    if (!child->ActiveSelf()) continue;
    if (auto* row = child->GetComponent<ItemRoomShop>()) row->Setup();
  }
}

void RoomPopup::VisitRoom() { Controller().Show<VisitRoomPopup>(false); }

void RoomPopup::LateUpdate() {
  const engine::Input& input = GetWorld().GetInput();
  if (input.TouchCount() > 0) {
    const engine::GameObject& anchor = planeAnchor ? *planeAnchor : Owner();
    Plane = PanPlane::Through(anchor.GetTransform().Position(), anchor.GetTransform().Up());
  }
  // A hidden list cannot be under a drag, so a block it left behind is dropped.
  if (!scrollview || !scrollview->ActiveInHierarchy()) check = false;
  if (input.TouchCount() == 0) return;
  const engine::Touch& touch = input.GetTouch(0);
  const engine::Vec3 delta = PlanePositionDelta(touch);
  if (touch.phase != engine::TouchPhase::Moved || check) return;
  // A drag on a screen opened over the shop (the visit screen) is not meant for the room.
  if (Controller().Current() != this) return;
  Pan(delta);
}

// At 60 frames a second step is 30 / 60 = 0.5, so a movement of 0.4 on the plane shifts the camera
// by 0.2. X is tested before z, and y changes only when both stay strictly inside their bounds.
void RoomPopup::Pan(const engine::Vec3& delta) {
  engine::Camera* camera = _camera.TryGet();
  if (!camera) return;
  const RoomDecorConfig& bounds = RoomDecorConfig::Instance();
  engine::Transform& eye = camera->GetTransform();
  const engine::Vec3 at = eye.Position();
  const float step = GetWorld().Time().DeltaTime() * kPanSpeed;
  const float x = at.x + delta.x * step;
  engine::Vec3 next = at;
  // An axis that reaches its bound moves onto it alone in that frame.
  if (x >= bounds.boundXRoomMax) {
    next.x = bounds.boundXRoomMax;
  } else if (x <= bounds.boundXRoomMin) {
    next.x = bounds.boundXRoomMin;
  } else {
    const float z = at.z + delta.z * step;
    if (z >= bounds.boundZRoomMax) {
      next.z = bounds.boundZRoomMax;
    } else if (z <= bounds.boundZRoomMin) {
      next.z = bounds.boundZRoomMin;
    } else {
      next = {x, at.y + delta.y * step, z};
    }
  }
  eye.SetPosition(next);
}

engine::Vec3 RoomPopup::PlanePositionDelta(const engine::Touch& touch) const {
  const engine::Camera* camera = _camera.TryGet();
  if (touch.phase != engine::TouchPhase::Moved || !camera) return {0, 0, 0};
  const engine::Ray from = camera->ScreenPointToRay(touch.position - touch.delta);
  const engine::Ray to = camera->ScreenPointToRay(touch.position);
  float from_distance = 0;
  float to_distance = 0;
  if (!Plane.Raycast(from, from_distance) || !Plane.Raycast(to, to_distance)) return {0, 0, 0};
  // Old point minus new point, so the camera moves against the finger and the room seems to follow
  // it: a finger going from x = 1 to x = 3 gives -2.
  return from.At(from_distance) - to.At(to_distance);
}

// A miss returns the origin, which a caller cannot tell from a real hit there.
engine::Vec3 RoomPopup::PlanePosition(const engine::Vec2& screen) const {
  const engine::Camera* camera = _camera.TryGet();
  if (!camera) return {0, 0, 0};
  const engine::Ray ray = camera->ScreenPointToRay(screen);
  float distance = 0;
  return Plane.Raycast(ray, distance) ? ray.At(distance) : engine::Vec3{0, 0, 0};
}

}  // namespace Tovima::UI::Popups
