#include "content/toothpaste_scene.h"

#include "content/kitchen.h"
#include "content/table_game_parts.h"
#include "content/ui_kit.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/model_instance.h"
#include "engine/assets/model_loader.h"
#include "engine/particles/particle_preset.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/kit/arrow_controller.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/fx_effects.h"
#include "minigames/kit/game_assets.h"
#include "minigames/kit/pos_item_on_hand.h"
#include "minigames/mini_game4/mini_game4.h"

#include <memory>
#include <string>

namespace content {

namespace {

using Tovima::Minigame::MiniGame4;
using namespace toothpaste;

constexpr const char* kTube = "models/props/toothpaste.glb";

// The kitchen's big table, where the figures' reach, squeeze and rest are made for: its top, and
// the line along it where the prizes lie (world x), behind the line the paste flies along. The
// kitchen's cameras look along -x, so the table runs across the screen, its world +z to the
// right.
constexpr float kTableTop = 2.0f;
constexpr float kPrizeLine = -8.6f;
constexpr float kPasteLine = -8.3f;
const engine::Vec3 kTopCentre{-8.0f, kTableTop - 0.1f, 0};
const engine::Vec3 kTopSize{1.95f, 0.2f, 5.8f};
// The prizes are laid a little above the top and settle onto it.
constexpr float kLayAbove = 0.03f;
// The tube lies at the near end, under the boy's fists as he slams them down, its nozzle
// towards the prizes; the paste waits at the nozzle.
const engine::Vec3 kTubeAt{kPasteLine, kTableTop, kTableStartZ + 0.8f};
const engine::Vec3 kNozzleAt{kPasteLine, kTableTop + 0.13f, kTableStartZ + 0.4f};
// His prize waits where his right hand reaches when he takes something from the table.
const engine::Vec3 kTakeAt{-8.5f, kTableTop, kTableStartZ + 0.25f};

// The couple stand behind the table facing the camera: the boy by the tube, the girl at the
// far end; she steps up beside him to push the cake.
const engine::Vec3 kBoyAt{-9.4f, 0, kTableStartZ + 0.75f};
const engine::Vec3 kGirlAt{-9.4f, 0, kTableStartZ - kTableLength - 0.4f};
const engine::Vec3 kGirlAtCakeAt{-9.6f, 0, kTableStartZ + 1.55f};
const engine::Vec3 kFacingTheCamera{0, 90, 0};

// The camera's views, all looking along -x like the kitchen's: the couple and the table (9 units
// off), the table from above while aiming, and the boy close up while he takes his prize.
const engine::Vec3 kWideView{-0.2f, 5.2f, 0.1f};
const engine::Vec3 kWideTurn{12, -90, 0};
const engine::Vec3 kAimView{-1.8f, 7.2f, 0.3f};
const engine::Vec3 kAimTurn{36, -90, 0};
const engine::Vec3 kTakeView{-5.8f, 4.4f, kTableStartZ + 0.5f};
const engine::Vec3 kTakeTurn{12, -90, 0};

// The tube's squeeze and the blob's wobble, as scale keys on their nodes.
constexpr float kSqueezeSeconds = 0.45f;
const engine::Vec3 kSqueezed{1.25f, 0.55f, 0.9f};
constexpr float kWobbleSeconds = 0.4f;

// The interface over the scene: under the popups' layer.
constexpr int kHudOrder = -10;
// The power bar stands at the lower left, over the floor and the table's front, below the girl
// at the far end and clear of the tube and the boy; the arrow runs beside it between its two
// ends. Anchored to the bottom, it keeps below the cast on taller screens too.
const Placement kBar{{0, 0}, {80, 530}, {70, 720}};
constexpr float kBarEnd = 340;
constexpr float kArrowBeside = 95;
const engine::Vec2 kArrowSize{110, 110};
const Placement kHint{{0.5f, 0}, {0, 330}, {860, 140}};
constexpr float kHintFont = 86;
constexpr const char* kHintText = "Tap to squeeze!";
// The hand taps above the hint, its palm clear of the words.
const Placement kHand{{0.5f, 0}, {60, 650}, {200, 240}};
// Her line breaks over two lines, so it keeps a readable size in the bubble.
const Placement kBubble{{0.5f, 0.5f}, {150, 520}, {680, 260}};
const Placement kBubbleText{{0.5f, 0.5f}, {0, 8}, {620, 210}};
constexpr float kBubbleFont = 68;
constexpr const char* kBubbleLine = "Squeeze it! You win what it hits!";

const engine::Color kPaste = engine::Color::Hex(0xF4FFFD);
const engine::Color kMint = engine::Color::Hex(0x7FE6D2);

engine::GameObject& Spot(engine::GameObject& parent, const std::string& name,
                         const engine::Vec3& at, const engine::Vec3& euler = {0, 0, 0}) {
  engine::GameObject& spot = parent.CreateChild(name);
  spot.GetTransform().SetPosition(at);
  spot.GetTransform().SetEulerAngles(euler);
  return spot;
}

engine::Vec3 AlongTable(float distance, float height = kTableTop) {
  return {kPrizeLine, height, kTableStartZ - distance};
}

// A looping-off effect that waits stopped until the game plays it.
engine::ParticleSettings Waiting(const engine::ParticleSettings& look) {
  return engine::ParticlePreset(look).PlayOnAwake(false).Settings();
}

engine::ParticleSystem& Effect(engine::GameObject& parent, const char* name,
                               const engine::ParticleSettings& look) {
  return parent.CreateChild(name).AddComponent<engine::ParticleSystem>(Waiting(look));
}

// Paste that lands and stays a while: thick dabs that drop onto the table and rest there.
engine::ParticleSettings PasteSplash() {
  return engine::ParticlePreset::Burst(40)
      .Shape(engine::ParticleShape::Disc)
      .Colors(kPaste, kMint)
      .Lifetime(2.6f, 3.4f)
      .Speed(0.5f, 1.1f)
      .Size(0.2f, 0.34f)
      .Cone(55)
      .Gravity(2.5f)
      .Damping(0.9f)
      .FadeInOut(0.02f, 0.6f)
      .Settings();
}

// The blob's trail while it flies.
engine::ParticleSettings PasteTrail() {
  return engine::ParticlePreset::Stream(90)
      .Shape(engine::ParticleShape::Disc)
      .Colors(kPaste, kMint)
      .Lifetime(0.3f, 0.45f)
      .Speed(0.05f, 0.15f)
      .Size(0.22f, 0.32f)
      .Sphere(0.06f)
      .FadeOut()
      .Settings();
}

std::shared_ptr<engine::AnimationClip> ScaleClip(const std::string& name, const std::string& node,
                                                 std::vector<float> times,
                                                 std::vector<float> values) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->duration = times.back();
  engine::ClipChannel channel;
  channel.node = node;
  channel.target = engine::ClipTarget::Scale;
  channel.times = std::move(times);
  channel.values = std::move(values);
  clip->channels.push_back(std::move(channel));
  return clip;
}

void AddClip(engine::GameObject& object, std::shared_ptr<engine::AnimationClip> clip) {
  auto& animation = object.AddComponent<engine::Animation>();
  animation.clips.push_back(std::move(clip));
  animation.play_automatically = false;
  animation.loop = false;
}

void BuildTable(MiniGame4& game) {
  engine::GameObject& table = game.Owner().CreateChild("Table");
  // The top the prizes rest on.
  engine::GameObject& top = Spot(table, "Top", kTopCentre);
  top.AddComponent<engine::BoxCollider>().size = kTopSize;
  game.pointTableStart = Spot(table, "PointTableStart", AlongTable(0));
  game.pointTableEnd = Spot(table, "PointTableEnd", AlongTable(kTableLength));
  // Equal stretches, one a slot: boundary k is at k stretches from the far end.
  const float stretch = kTableLength / kSlots;
  engine::Handle<engine::GameObject>* bounds[] = {&game.pointTable1, &game.pointTable2,
                                                  &game.pointTable3, &game.pointTable4};
  for (int k = 0; k < kSlots - 1; ++k) {
    *bounds[k] = Spot(table, "PointTable" + std::to_string(k + 1),
                      AlongTable(kTableLength - stretch * static_cast<float>(k + 1)));
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    const float middle = kTableLength - stretch * (static_cast<float>(slot) + 0.5f);
    game.listTransformItem.push_back(
        Spot(table, "Slot" + std::to_string(slot), AlongTable(middle, kTableTop + kLayAbove)));
  }
}

void BuildTube(MiniGame4& game) {
  engine::GameObject& tube = Spot(game.Owner(), "Toothpaste", kTubeAt);
  engine::InstantiateModel(engine::World::Current(), *engine::LoadModel(kTube), &tube);
  const float one = 1;
  AddClip(tube,
          ScaleClip("Squeeze", "Body", {0, kSqueezeSeconds * 0.4f, kSqueezeSeconds},
                    {one, one, one, kSqueezed.x, kSqueezed.y, kSqueezed.z, 1.1f, 0.7f, 0.95f}));
  game.toothpaste = tube;

  engine::GameObject& blob = Spot(game.Owner(), "ToothpasteFly", kNozzleAt);
  engine::GameObject& dab = blob.CreateChild("Dab");
  dab.AddComponent<engine::ParticleSystem>(PasteTrail());
  AddClip(blob, ScaleClip("Wobble", "Dab", {0, kWobbleSeconds / 2, kWobbleSeconds},
                          {1, 1, 1, 1.4f, 0.7f, 1.4f, 1, 1, 1}));
  blob.SetActive(false);
  game.toothpasteFly = blob;
  game.startToothpasteFly = Spot(game.Owner(), "StartToothpasteFly", kNozzleAt);

  engine::GameObject& paste = game.Owner().CreateChild("Paste");
  game.fxToothpaste = Effect(paste, "FxToothpaste", PasteSplash());
  game.fxToothpaste2 = Effect(paste, "FxToothpaste2", PasteSplash());
}

void PlaceCast(MiniGame4& game, const Kitchen& kitchen) {
  game.manAnimationController = *kitchen.boy;
  game.womanAnimationController = *kitchen.girl;
  game.manTransform = Spot(game.Owner(), "BoyPlace", kBoyAt, kFacingTheCamera);
  game.womanTransform = Spot(game.Owner(), "GirlPlace", kGirlAt, kFacingTheCamera);
  game.womanTransformSmashCreamCake =
      Spot(game.Owner(), "GirlAtTheCake", kGirlAtCakeAt, kFacingTheCamera);
  game.transformItemToTake = Spot(game.Owner(), "ItemToTake", kTakeAt);
  kitchen.LendLights(game);
}

void PlaceViews(MiniGame4& game) {
  game.cameraTransform = Spot(game.Owner(), "CameraWide", kWideView, kWideTurn);
  game.cameraPlayTransform = Spot(game.Owner(), "CameraAim", kAimView, kAimTurn);
  game.cameraCheckEndTransform = Spot(game.Owner(), "CameraTake", kTakeView, kTakeTurn);
}

void BuildReactions(MiniGame4& game, const Kitchen& kitchen) {
  engine::GameObject& boy = kitchen.boy->Owner();
  game.fxVomit = Effect(NodeOf(boy, "Mouth"), "FxVomit", FxEffects::Vomit());
  game.fxSour = Effect(NodeOf(boy, "Mouth"), "FxSour", FxEffects::Sour());
  game.fxSpicy = Effect(NodeOf(boy, "EarLeft"), "FxSpicy", FxEffects::Spicy());
  game.fxSpicy1 = Effect(NodeOf(boy, "EarRight"), "FxSpicy1", FxEffects::Spicy());
}

void BuildBar(MiniGame4& game, engine::GameObject& hud) {
  engine::GameObject& bar = Box(hud, "EnergyBar", kBar);
  Sliced(bar, "Track", "ui/bar_track.svg", {{0.5f, 0.5f}, {0, 0}, kBar.size});
  engine::Image& fill = Sliced(bar, "Fill", "ui/bar_fill.svg", {{0.5f, 0.5f}, {0, 0}, kBar.size});
  fill.type = engine::Image::Type::Filled;
  fill.fill_method = engine::Image::FillMethod::Vertical;
  fill.fill_amount = 0;
  engine::GameObject& bottom = Box(bar, "PosMin", {{0.5f, 0.5f}, {kArrowBeside, -kBarEnd}, {1, 1}});
  engine::GameObject& top = Box(bar, "PosMax", {{0.5f, 0.5f}, {kArrowBeside, kBarEnd}, {1, 1}});
  engine::Image& pointer = Picture(bar, "Arrow", "ui/mark_arrow_left.svg",
                                   {{0.5f, 0.5f}, {kArrowBeside, -kBarEnd}, kArrowSize});
  pointer.raycast_target = false;
  auto& arrow = pointer.Owner().AddComponent<ArrowController>();
  arrow.energyBar = fill;
  arrow.posMin = bottom;
  arrow.posMax = top;
  arrow.heightTable = kTableLength;
  bar.SetActive(false);
  game.energy_bar = bar;
  game.arrow = pointer.Owner();
}

void BuildHud(MiniGame4& game) {
  engine::GameObject& hud = RootCanvas(game.Owner().CreateChild("Hud"), kHudOrder);
  BuildBar(game, hud);

  engine::Text& hint = Label(hud, "Tutorial", kHintText, kHintFont, kHint);
  hint.best_fit = true;
  hint.raycast_target = false;
  hint.Owner().SetActive(false);
  game.tutorial = hint.Owner();

  game.handTutorial = BuildTutorialHand(hud, "HandTutorial", kHand);

  engine::Image& bubble = Sliced(hud, "ChatBox", "ui/panel.svg", kBubble);
  engine::Text& said = Label(bubble.Owner(), "Said", kBubbleLine, kBubbleFont, kBubbleText);
  said.wrap = true;
  said.best_fit = true;
  bubble.Owner().SetActive(false);
  game.chatBox = bubble.Owner();
}

// The pool's table prizes sit in a hand where the hand's point is.
void GivePrizesAHold(const Kitchen& kitchen) {
  auto* pool = kitchen.set->Parent()->GetComponentInChildren<Tovima::Assets::GameAssets>(true);
  if (!pool) return;
  for (const auto& prize : pool->ItemMiniGame4ToothPaste) {
    if (engine::GameObject* found = prize.TryGet();
        found && !found->GetComponent<PosItemOnHandMiniGame4>()) {
      found->AddComponent<PosItemOnHandMiniGame4>();
    }
  }
}

}  // namespace

std::vector<std::string> ToothpasteSceneFiles() { return {kTube}; }

void BuildToothpasteGame(const Kitchen& kitchen, engine::GameObject& parent) {
  engine::GameObject& object = parent.CreateChild("MiniGame4");
  auto& game = object.AddComponent<MiniGame4>();
  game.miniGameType = Tovima::Minigame::MiniGameType::ToothpasteChallenge;
  BuildTable(game);
  BuildTube(game);
  PlaceCast(game, kitchen);
  PlaceViews(game);
  BuildReactions(game, kitchen);
  BuildHud(game);
  GivePrizesAHold(kitchen);
}

}  // namespace content
