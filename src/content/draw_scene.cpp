#include "content/draw_scene.h"

#include "content/kitchen.h"
#include "content/marker_on_finger.h"
#include "content/table_game_parts.h"
#include "content/ui_kit.h"
#include "engine/paint/painter.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/camera_move.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/mini_game5/mini_game5.h"
#include "screens/heads_up/mini_game5_popup.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace content {

namespace {

using Tovima::Minigame::MiniGame5;

// The living room's mark on the rug, where the home girl stands; the sofa is behind it, toward
// -x (away from the home camera), its seat running along z.
constexpr const char* kRugMark = "AnchorHome";
// A pose of the stage, from the rug's mark.
struct Pose {
  engine::Vec3 offset;
  engine::Vec3 euler{0, 0, 0};
};
// She lies along the seat on her back, her head on the arm at -z (the screen's left of the room
// view), her face up about 2.8 toward -x and 1.5 toward -z from the mark.
const Pose kGirl{{-2.75f, 0.93f, 1.9f}, {0, 0, 0}};
// The intro starts on the room and glides nearer; then the camera turns to look down on her face
// from above her brow, so that her face stands upright and fills the width of the screen.
const Pose kStartCamera{{5.0f, 4.2f, 0.3f}, {14, -90, 0}};
const Pose kEndCamera{{1.6f, 3.4f, -0.6f}, {14, -90, 0}};
const Pose kDrawView{{-2.77f, 3.1f, -1.35f}, {89, 180, 0}};
const Pose kEndingView{{1.8f, 3.6f, 0.2f}, {16, -90, 0}};
// The marker comes in from above the sofa and stops over her face.
const Pose kHandStart{{-1.8f, 3.2f, 0.8f}, {0, 0, -30}};
const Pose kHandEnd{{-2.6f, 2.3f, -1.1f}, {0, 0, -30}};
// The prank camera's lens, for a scene that has none yet.
constexpr float kFieldOfView = 40;
const engine::Color kBehindTheRoom = engine::Color::Hex(0xFFE6C2);

// The marker: a dark blue barrel with a black tip, pointing down its -y.
constexpr float kMarkerRadius = 0.07f;
constexpr float kMarkerLength = 0.7f;
constexpr float kTipLength = 0.15f;
constexpr float kHeldMarkerScale = 0.6f;
constexpr int kMarkerSides = 10;
const engine::Vec4 kBarrel{0.12f, 0.2f, 0.55f, 1};
const engine::Vec4 kTip{0.05f, 0.05f, 0.06f, 1};
// The ink: a thick dark stroke on the 512-texel face.
constexpr float kInkRadius = 5;
const engine::Vec4 kInk{0.1f, 0.1f, 0.18f, 1};

// The interface over the scene: under the popups' layer.
constexpr int kHudOrder = -10;
const Placement kBubble{{0.5f, 0.5f}, {0, 560}, {760, 200}};
const Placement kBubbleText{{0.5f, 0.5f}, {0, 8}, {700, 160}};
constexpr float kBubbleFont = 72;
const Placement kDontWake{{0.5f, 1}, {0, -330}, {900, 120}};
constexpr float kDontWakeFont = 80;
constexpr const char* kDontWakeText = "Don't wake her up!";
// The wake bar: 542 units of fill, its line running along it.
const Placement kBarTrack{{0.5f, 1}, {0, -470}, {600, 70}};
const Placement kBarFill{{0.5f, 0.5f}, {0, 0}, {542, 46}};
const Placement kBarLine{{0.5f, 0.5f}, {0, 0}, {16, 90}};
const Placement kConfirm{{0.5f, 0}, {0, 260}, {420, 170}};
// The hint over her face on the tutorial level.
const Placement kHint{{0.5f, 0.5f}, {60, -60}, {200, 240}};
// The popup's faces.
const engine::Vec2 kEmojiSize{90, 90};
const char* const kEmojis[] = {"ui/emoji_joy.svg", "ui/emoji_grin.svg", "ui/emoji_star_eyes.svg",
                               "ui/emoji_joy.svg", "ui/emoji_grin.svg", "ui/emoji_star_eyes.svg"};

engine::GameObject& Spot(engine::GameObject& parent, const char* name, const engine::Vec3& mark,
                         const Pose& pose) {
  engine::GameObject& spot = parent.CreateChild(name);
  spot.GetTransform().SetPosition(mark + pose.offset);
  spot.GetTransform().SetEulerAngles(pose.euler);
  return spot;
}

std::shared_ptr<engine::Mesh> MarkerMesh() {
  auto mesh = std::make_shared<engine::Mesh>();
  const auto ring = [&](float y, float radius, const engine::Vec4& color) {
    const auto first = static_cast<std::uint32_t>(mesh->positions.size());
    for (int side = 0; side < kMarkerSides; ++side) {
      const float angle = 2 * std::numbers::pi_v<float> * side / kMarkerSides;
      const engine::Vec3 out(std::cos(angle), 0, std::sin(angle));
      mesh->positions.push_back(out * radius + engine::Vec3(0, y, 0));
      mesh->normals.push_back(out);
      mesh->colors.push_back(color);
    }
    return first;
  };
  const auto join = [&](std::uint32_t a, std::uint32_t b) {
    for (std::uint32_t side = 0; side < kMarkerSides; ++side) {
      const std::uint32_t next = (side + 1) % kMarkerSides;
      mesh->indices.insert(mesh->indices.end(),
                           {a + side, b + side, a + next, a + next, b + side, b + next});
    }
  };
  const std::uint32_t top = ring(kMarkerLength, kMarkerRadius, kBarrel);
  const std::uint32_t low = ring(0, kMarkerRadius, kBarrel);
  const std::uint32_t collar = ring(0, kMarkerRadius * 0.8f, kTip);
  const std::uint32_t point = ring(-kTipLength, kMarkerRadius * 0.2f, kTip);
  join(top, low);
  join(collar, point);
  mesh->double_sided = true;
  return mesh;
}

engine::Camera& PrankCamera(CameraManager& cameras, engine::GameObject& parent) {
  if (engine::Camera* made = cameras.cameraMiniGame4.TryGet()) return *made;
  engine::GameObject& object = parent.CreateChild("CameraMiniGame4");
  auto& camera = object.AddComponent<engine::Camera>();
  camera.field_of_view = kFieldOfView;
  camera.background = kBehindTheRoom;
  camera.SetEnabled(false);
  object.AddComponent<CameraMove>();
  cameras.cameraMiniGame4 = camera;
  return camera;
}

void PlaceStage(MiniGame5& game, const Kitchen& kitchen, const engine::Vec3& mark) {
  engine::GameObject& stage = game.Owner();
  game.startCameraTransform = Spot(stage, "StartCamera", mark, kStartCamera);
  game.endCameraTransform = Spot(stage, "EndCamera", mark, kEndCamera);
  game.cameraViewDraw = Spot(stage, "DrawView", mark, kDrawView);
  game.cameraWinLoseTransform = Spot(stage, "EndingView", mark, kEndingView);
  game.startWomanTransform = Spot(stage, "GirlPlace", mark, kGirl);
  game.startHandTransform = Spot(stage, "HandStart", mark, kHandStart);
  game.endHandTransform = Spot(stage, "HandEnd", mark, kHandEnd);
  game.womanAnimationController = *kitchen.girl;
  game.mainAnimationController = *kitchen.boy;
  kitchen.LendLights(game);
  // A stroke lands on the skin of her head, the one part whose texture is laid over it; each
  // level paints a fresh copy of that texture. Her eyes, brows and mouth are plain shapes over
  // the skin with no texture to take ink, so a ray passes them to the skin beneath.
  engine::GameObject& face = NodeOf(kitchen.girl->Owner(), "Body");
  face.SetTag(MiniGame5::kFaceTag);
  game.maskFaceWomen = face;
}

void BuildMarker(MiniGame5& game, engine::Camera& camera) {
  engine::GameObject& hand = game.Owner().CreateChild("Marker");
  hand.AddComponent<engine::MeshRenderer>().mesh = MarkerMesh();
  hand.SetActive(false);
  game.hand_for_MiniGame5 = hand;

  // The same pen again, held under the finger while it draws; smaller, as it is seen close.
  engine::GameObject& held = game.Owner().CreateChild("MarkerOnFinger");
  held.AddComponent<engine::MeshRenderer>().mesh = MarkerMesh();
  held.GetTransform().SetLocalScale(engine::Vec3(kHeldMarkerScale));
  auto& follow = held.AddComponent<MarkerOnFinger>();
  follow.camera = camera;
  follow.tip_length = kTipLength * kHeldMarkerScale;
  held.SetActive(false);
  game.marker = held;

  engine::GameObject& paint = game.Owner().CreateChild("Paint");
  auto& painter = paint.AddComponent<engine::Painter>();
  painter.camera = camera;
  painter.brush.color = kInk;
  painter.brush.radius = kInkRadius;
  paint.SetActive(false);
  game.paint = paint;
}

engine::GameObject& Bubble(engine::GameObject& hud, const char* name,
                           engine::Handle<engine::Text>& said) {
  engine::Image& bubble = Sliced(hud, name, "ui/panel.svg", kBubble);
  engine::Text& text = Label(bubble.Owner(), "Said", "", kBubbleFont, kBubbleText);
  text.best_fit = true;
  said = text;
  bubble.Owner().SetActive(false);
  return bubble.Owner();
}

void BuildHud(MiniGame5& game) {
  engine::GameObject& hud = RootCanvas(game.Owner().CreateChild("Hud"), kHudOrder);
  game.chatBoxStart = Bubble(hud, "ChatBoxStart", game.textChatBoxStart);
  game.chatBoxEnd = Bubble(hud, "ChatBoxEnd", game.textChatBoxEnd);

  engine::Text& quiet = Label(hud, "DontWake", kDontWakeText, kDontWakeFont, kDontWake);
  quiet.best_fit = true;
  quiet.Owner().SetActive(false);
  game.textDontWake = quiet;

  engine::Image& track = Sliced(hud, "WakeBar", "ui/bar_track.svg", kBarTrack);
  engine::Image& fill = Sliced(track.Owner(), "Fill", "ui/bar_fill.svg", kBarFill);
  fill.type = engine::Image::Type::Filled;
  fill.fill_method = engine::Image::FillMethod::Horizontal;
  fill.fill_amount = 0;
  engine::Image& line = Picture(track.Owner(), "Line", "ui/bonus_marker.svg", kBarLine);
  line.raycast_target = false;
  track.Owner().SetActive(false);
  game.process_Bar = track.Owner();
  game.bar = fill;
  game.emotionBarProcessLine = line.Owner();

  engine::Button& confirm = MakeButton(hud, "Confirm", "DONE", "ui/button_green.svg", kConfirm);
  MiniGame5* owner = &game;
  confirm.AddListener([owner] { owner->CheckWin(); });
  confirm.Owner().SetActive(false);
  game.btnConfirm = confirm;

  game.tutorial = BuildTutorialHand(hud, "Tutorial", kHint);
}

}  // namespace

void BuildDrawGame(const Kitchen& kitchen, engine::GameObject& parent) {
  engine::GameObject& object = parent.CreateChild("MiniGame5");
  auto& game = object.AddComponent<MiniGame5>();
  game.miniGameType = Tovima::Minigame::MiniGameType::Draw;
  auto* cameras = kitchen.set->Parent()->GetComponentInChildren<CameraManager>(true);
  engine::GameObject* room = cameras->cameraMain->Owner().Parent();
  const engine::Vec3 mark = NodeOf(*room, kRugMark).GetTransform().Position();
  engine::Camera& camera = PrankCamera(*cameras, *kitchen.set->Parent());
  PlaceStage(game, kitchen, mark);
  BuildMarker(game, camera);
  BuildHud(game);
}

void BuildDrawGameBurst(Tovima::UI::Popups::MiniGame5Popup& popup) {
  engine::GameObject& burst =
      Box(*popup.animatedGroup, "EmojiBurst", {{0.5f, 0.5f}, {0, 0}, kEmojiSize});
  for (const char* sprite : kEmojis) {
    engine::Image& face = Picture(burst, "Emoji" + std::to_string(popup.LstEmoji.size()), sprite,
                                  {{0.5f, 0.5f}, {0, 0}, kEmojiSize});
    face.raycast_target = false;
    face.Owner().SetActive(false);
    popup.LstEmoji.push_back(face.Owner());
  }
}

}  // namespace content
