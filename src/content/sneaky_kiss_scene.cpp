#include "content/sneaky_kiss_scene.h"

#include "content/cast.h"
#include "content/kitchen.h"
#include "content/table_game_parts.h"
#include "content/ui_kit.h"
#include "engine/particles/particle_preset.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/camera_extra.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/camera_move.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/mini_game3/field_of_view.h"
#include "minigames/mini_game3/mini_game3.h"

#include <memory>

namespace content {

namespace {

using Tovima::Minigame::MiniGame3;

// Places are given from the girl's mark on the living room's rug, in world axes: +x toward the
// cameras (which look along -x), +z to the screen's right.
constexpr const char* kRugMark = "AnchorHome";

struct Pose {
  engine::Vec3 offset;
  engine::Vec3 euler;
};
// The couple face each other side-on to the camera; to kiss they close the gap.
const Pose kGirlPlace{{0, 0, 1.15f}, {0, 180, 0}};
const Pose kBoyPlace{{0, 0, -1.15f}, {0, 0, 0}};
const engine::Vec3 kGirlKiss{0, 0, 0.95f};
const engine::Vec3 kBoyKiss{0, 0, -0.95f};
// In the intro she sits on the sofa at the back, facing the camera (the figures face +z, so a
// quarter turn faces them along +x).
const Pose kGirlIntro{{-2.95f, 0, 0}, {0, 90, 0}};
// The father stands behind the couple, clear of them on the right, turned to them; the cone's
// origin is at his eyes so that the warning mark, a unit above it, floats over his head.
const Pose kFatherPlace{{-3.6f, 0, 3.0f}, {0, 130, 0}};
const engine::Vec3 kConeAbove{0, 1.9f, 0};
// The fan's heading: its middle ray points from the father to the couple.
constexpr float kConeHeading = -130;
// The door is on the back wall, left of the plant: the knock sounds on it, the intro's mark
// hangs over it and the camera turns to it. It stands just proud of the wainscot's rail, which
// would otherwise run across it.
const engine::Vec3 kDoorAt{-3.92f, 0, -5.0f};
const engine::Vec3 kDoorSize{0.12f, 3.3f, 1.5f};
const engine::Vec3 kKnockAt{0.1f, 1.9f, 0};
const engine::Vec3 kDoorMark{0.2f, 3.9f, 0};
const engine::Vec3 kKnobAt{0.1f, 1.6f, 0.55f};
const engine::Vec3 kKnobSize{0.12f, 0.14f, 0.14f};
const engine::Color kDoorColour = engine::Color::Hex(0xC98A55);
const engine::Color kKnobColour = engine::Color::Hex(0xFFD04A);
constexpr float kKnockHeading = -116;
struct CameraPose {
  engine::Vec3 offset;
  engine::Vec3 euler;
  float fieldOfView;
};
const CameraPose kIntroCamera{{6.0f, 3.2f, 0}, {10, -90, 0}, 36};
const CameraPose kPlayCamera{{12.6f, 5.2f, 0.85f}, {12, -90, 0}, 38};
const engine::Color kBehindTheRoom = engine::Color::Hex(0xFFE6C2);

// The cone's rays stop on this layer: the floor and the couple.
constexpr int kObstacleLayer = 9;
const engine::Vec3 kFloorSize{30, 0.1f, 30};
const engine::Vec3 kCoupleSize{0.7f, 2.2f, 2.6f};
const engine::Vec3 kCoupleMiddle{0, 1.1f, 0};
const engine::Color kConeColour{1.0f, 0.9f, 0.2f, 0.6f};

// The newspaper, held open before his chest.
const engine::Vec3 kPaperSize{0.9f, 0.65f, 0.03f};
const engine::Vec3 kPaperAt{0, 1.55f, 0.45f};
const engine::Color kPaperColour = engine::Color::Hex(0xF4F1E8);

// The layer over the scene, under the popups.
constexpr int kHudOrder = -10;
const Placement kBubble{{0.5f, 0.5f}, {-120, 430}, {620, 190}};
const Placement kBubbleText{{0.5f, 0.5f}, {0, 8}, {560, 150}};
constexpr float kBubbleFont = 70;
// The heart meter sits on a cream plate in the top right corner, clear of the couple's heads
// and of the pictures on the wall.
const Placement kMeterPlate{{1, 1}, {-170, -190}, {260, 300}};
const Placement kMeter{{0.5f, 0.5f}, {0, 30}, {190, 172}};
const Placement kMeterText{{0.5f, 0.5f}, {0, -118}, {240, 80}};
const engine::Color kMeterInk = engine::Color::Hex(0x6B3550);
constexpr float kEmptyHeartAlpha = 0.25f;
constexpr float kMeterFont = 62;
const Placement kHint{{0.5f, 0}, {0, 420}, {900, 140}};
constexpr float kHintFont = 90;
const Placement kHand{{0.5f, 0}, {60, 260}, {200, 240}};

engine::ParticleSettings WarningMark() {
  return engine::ParticlePreset::Stream(3)
      .Shape(engine::ParticleShape::Sparkle)
      .Colors(engine::Color::Hex(0xFF3B30), engine::Color::Hex(0xFFD04A))
      .Lifetime(0.5f, 0.7f)
      .Speed(0.1f, 0.2f)
      .Size(0.5f, 0.6f)
      .PlayOnAwake(false)
      .Settings();
}

// Hearts rising between their faces while they kiss.
const engine::Vec3 kKissFace{0.7f, 2.6f, 0};
engine::ParticleSettings KissHearts() {
  return engine::ParticlePreset::Stream(5)
      .Shape(engine::ParticleShape::Heart)
      .Colors(engine::Color::Hex(0xFF3D7F), engine::Color::Hex(0xFF7AA8))
      .Lifetime(1.0f, 1.4f)
      .Speed(0.5f, 0.8f)
      .Size(0.45f, 0.65f)
      .Rotation(-15, 15)
      .Cone(30, 0.15f)
      .FadeInOut(0.12f, 0.35f)
      .PlayOnAwake(false)
      .Settings();
}

engine::ParticleSettings KnockRings() {
  return engine::ParticlePreset::Stream(6)
      .Shape(engine::ParticleShape::Star)
      .Colors(engine::Color::Hex(0xFFFFFF), engine::Color::Hex(0xFFD04A))
      .Lifetime(0.4f, 0.6f)
      .Speed(0.8f, 1.2f)
      .Size(0.2f, 0.35f)
      .Sphere(0.2f)
      .PlayOnAwake(false)
      .Settings();
}

engine::GameObject& Spot(engine::GameObject& parent, const char* name, const engine::Vec3& at,
                         const engine::Vec3& euler = {0, 0, 0}) {
  engine::GameObject& spot = parent.CreateChild(name);
  spot.GetTransform().SetPosition(at);
  spot.GetTransform().SetEulerAngles(euler);
  return spot;
}

// A plain box, white: its renderer's tint colours it.
std::shared_ptr<engine::Mesh> BoxMesh(const engine::Vec3& size) {
  auto mesh = std::make_shared<engine::Mesh>();
  const engine::Vec3 half = size / 2.0f;
  // Each face: its normal and two axes across it, wound to face outward.
  const engine::Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      const engine::Vec3 normal = axes[axis] * side;
      const engine::Vec3 u = axes[(axis + 1) % 3] * side;
      const engine::Vec3 v = axes[(axis + 2) % 3];
      const auto base = static_cast<uint32_t>(mesh->positions.size());
      for (const auto& [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        mesh->positions.push_back((normal + u * float(a) + v * float(b)) * half);
        mesh->normals.push_back(normal);
      }
      mesh->indices.insert(mesh->indices.end(),
                           {base, base + 2, base + 1, base, base + 3, base + 2});
    }
  }
  mesh->double_sided = true;
  return mesh;
}

// A child placed in its parent's frame.
engine::GameObject& LocalSpot(engine::GameObject& parent, const char* name,
                              const engine::Vec3& at) {
  engine::GameObject& spot = parent.CreateChild(name);
  spot.GetTransform().SetLocalPosition(at);
  return spot;
}

engine::GameObject& LivingRoomMark(const Kitchen& kitchen) {
  auto* cameras = kitchen.set->Parent()->GetComponentInChildren<CameraManager>(true);
  engine::GameObject* room = cameras->cameraMain->Owner().Parent();
  return *room->FindDescendant(kRugMark);
}

engine::Camera& BuildCamera(engine::GameObject& parent, const engine::Vec3& mark) {
  engine::GameObject& object =
      Spot(parent, "CameraMiniGame3", mark + kPlayCamera.offset, kPlayCamera.euler);
  auto& camera = object.AddComponent<engine::Camera>();
  camera.field_of_view = kPlayCamera.fieldOfView;
  camera.background = kBehindTheRoom;
  // Set for 9:16: narrower screens keep the sides and see more above and below.
  object.AddComponent<Quillary::Utils::CameraExtra>();
  camera.SetEnabled(false);
  return camera;
}

void PlaceStage(MiniGame3& game, const Kitchen& kitchen, const engine::Vec3& mark) {
  engine::GameObject& stage = game.Owner();
  game.womanTranform = Spot(stage, "GirlPlace", mark + kGirlPlace.offset, kGirlPlace.euler);
  game.manTranform = Spot(stage, "BoyPlace", mark + kBoyPlace.offset, kBoyPlace.euler);
  game.womanTranformKiss = Spot(stage, "GirlKiss", mark + kGirlKiss);
  game.manTranformKiss = Spot(stage, "BoyKiss", mark + kBoyKiss);
  game.womanTranformIntro = Spot(stage, "GirlIntro", mark + kGirlIntro.offset, kGirlIntro.euler);
  game.cameraTranformIntro =
      Spot(stage, "CameraIntro", mark + kIntroCamera.offset, kIntroCamera.euler);
  game.cameraTranform = Spot(stage, "CameraPlay", mark + kPlayCamera.offset, kPlayCamera.euler);
  game.cameraTranformKnock = Spot(stage, "KnockHeading", {}, {0, kKnockHeading, 0});
  game.womanAnimationController = *kitchen.girl;
  game.manAnimationController = *kitchen.boy;
  kitchen.LendLights(game);
  // The intro's sofa is the living room's own, which stays in the room through the play.
}

void BuildObstacles(engine::GameObject& stage, const engine::Vec3& mark) {
  engine::GameObject& floor = Spot(stage, "ConeFloor", mark - engine::Vec3(0, kFloorSize.y, 0));
  floor.SetLayer(kObstacleLayer);
  floor.AddComponent<engine::BoxCollider>().size = kFloorSize;
  engine::GameObject& couple = Spot(stage, "CoupleInSight", mark + kCoupleMiddle);
  couple.SetLayer(kObstacleLayer);
  couple.SetTag(FieldOfView::kPlayerTag);
  couple.AddComponent<engine::BoxCollider>().size = kCoupleSize;
}

void BuildFather(MiniGame3& game, const engine::Vec3& mark) {
  engine::GameObject& place =
      Spot(game.Owner(), "FatherPlace", mark + kFatherPlace.offset, kFatherPlace.euler);
  MainAnimationController& father = BuildCharacter(place, CastMember::Father);
  game.old_Men = father;
  engine::GameObject& paper = place.CreateChild("Newspaper");
  paper.GetTransform().SetLocalPosition(kPaperAt);
  auto& sheet = paper.AddComponent<engine::MeshRenderer>();
  sheet.mesh = BoxMesh(kPaperSize);
  sheet.tint = kPaperColour;
  father.Owner().SetActive(false);

  engine::GameObject& cone =
      Spot(game.Owner(), "FieldOfView", place.GetTransform().Position() + kConeAbove,
           {0, kConeHeading, MiniGame3::kAwayAngle});
  auto& fan = cone.AddComponent<engine::MeshRenderer>();
  fan.tint = kConeColour;
  auto& view = cone.AddComponent<FieldOfView>();
  view.viewRadius = 5;
  view.viewAngle = 40;
  view.meshResolution = 1;
  view.edgeResolveIterations = 6;
  view.edgeDstThreshold = 0.5f;
  view.obstacleMask = engine::LayerBit(kObstacleLayer);
  view.targetMask = engine::LayerBit(kObstacleLayer);
  view.viewMeshFilter = fan;
  cone.SetActive(false);
  game.fieldOfView = cone;

  engine::GameObject& warning = cone.CreateChild("Mark");
  game.mark = warning.AddComponent<engine::ParticleSystem>(WarningMark());
  engine::GameObject& kiss = Spot(game.Owner(), "KissHearts", mark + kKissFace);
  game.hearts = kiss.AddComponent<engine::ParticleSystem>(KissHearts());
}

void BuildDoor(MiniGame3& game, const engine::Vec3& mark) {
  engine::GameObject& door = Spot(game.Owner(), "Door", mark + kDoorAt);
  engine::GameObject& leaf = LocalSpot(door, "Leaf", {0, kDoorSize.y / 2, 0});
  auto& wood = leaf.AddComponent<engine::MeshRenderer>();
  wood.mesh = BoxMesh(kDoorSize);
  wood.tint = kDoorColour;
  auto& knob = LocalSpot(door, "Knob", kKnobAt).AddComponent<engine::MeshRenderer>();
  knob.mesh = BoxMesh(kKnobSize);
  knob.tint = kKnobColour;
  game.markIntroTranform = LocalSpot(door, "DoorMark", kDoorMark);
  game.knock =
      LocalSpot(door, "Knock", kKnockAt).AddComponent<engine::ParticleSystem>(KnockRings());
}

engine::GameObject& Bubble(engine::GameObject& hud, const char* name, const char* said) {
  engine::Image& bubble = Sliced(hud, name, "ui/panel.svg", kBubble);
  Label(bubble.Owner(), "Said", said, kBubbleFont, kBubbleText).best_fit = true;
  bubble.Owner().SetActive(false);
  return bubble.Owner();
}

void BuildHud(MiniGame3& game) {
  engine::GameObject& hud = RootCanvas(game.Owner().CreateChild("Hud"), kHudOrder);
  game.chatBox1 = Bubble(hud, "ChatBox1", "I want a kiss!");
  game.chatBox2 = Bubble(hud, "ChatBox2", "Oh no, it's Dad!");
  game.chatBox4 = Bubble(hud, "ChatBox4", "What are you two doing?!");

  engine::Image& plate = Sliced(hud, "Heart", "ui/pill_cream.svg", kMeterPlate);
  plate.raycast_target = false;
  engine::Image& outline = Picture(plate.Owner(), "Empty", "ui/icon_heart.svg", kMeter);
  outline.color = kMeterInk.WithAlpha(kEmptyHeartAlpha);
  outline.raycast_target = false;
  engine::Image& fill = Picture(outline.Owner(), "HeartProcess", "ui/icon_heart.svg",
                                {{0.5f, 0.5f}, {0, 0}, kMeter.size});
  fill.type = engine::Image::Type::Filled;
  fill.fill_method = engine::Image::FillMethod::Vertical;
  fill.fill_amount = 0;
  fill.raycast_target = false;
  game.heartProcess = fill;
  engine::Text& percent = Label(plate.Owner(), "Percent", "0%", kMeterFont, kMeterText);
  percent.color = kMeterInk;
  percent.outline_width = 0;
  game.textPer = percent;
  plate.Owner().SetActive(false);
  game.heart = plate.Owner();

  engine::Text& hint = Label(hud, "HoldToKiss", "Hold to kiss!", kHintFont, kHint);
  hint.Owner().SetActive(false);
  game.textHoldToKiss = hint;

  game.handTutorial = BuildTutorialHand(hud, "HandTutorial", kHand);

  // A plain black sheet well past the screen's edges: a picture there would be drawn thousands
  // of pixels wide for a fill of one colour.
  engine::Image& black = Box(Cover(hud, "Fade"), "Panel", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}})
                             .AddComponent<engine::Image>();
  black.color = engine::Color{0, 0, 0, 1};
  black.raycast_target = false;
  auto& fade = black.Owner().Parent()->AddComponent<engine::CanvasGroup>();
  fade.alpha = 0;
  fade.interactable = false;
  game.plane = fade;
}

}  // namespace

void BuildSneakyKiss(const Kitchen& kitchen, engine::GameObject& parent) {
  engine::GameObject& object = parent.CreateChild("MiniGame3");
  auto& game = object.AddComponent<MiniGame3>();
  game.miniGameType = Tovima::Minigame::MiniGameType::SneakyKiss;
  const engine::Vec3 mark = LivingRoomMark(kitchen).GetTransform().Position();
  auto* cameras = kitchen.set->Parent()->GetComponentInChildren<CameraManager>(true);
  cameras->cameraMiniGame3 = BuildCamera(*kitchen.set->Parent(), mark);
  PlaceStage(game, kitchen, mark);
  BuildObstacles(object, mark);
  BuildFather(game, mark);
  BuildDoor(game, mark);
  BuildHud(game);
}

}  // namespace content
