/*
 * Builds the blender and the interface layer of a table game and wires them into the
 * LeftOrRightGame's fields. The 3D half and the interface half are independent of each other: each
 * hangs what it creates under the game's own object, so that object must exist first. Model nodes
 * are fetched through NodeOf, so a model lacking one stops the build. The emoji burst and the
 * tutorial hand are separate functions that need only a layer, which lets other games use them
 * too.
 */
#include "content/table_game_parts.h"

#include "content/kitchen.h"
#include "content/ui_kit.h"
#include "engine/animation/animator.h"
#include "engine/animation/model_instance.h"
#include "engine/assets/data_node.h"
#include "engine/assets/model_loader.h"
#include "engine/core/errors.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/flipbook.h"
#include "engine/ui/image.h"
#include "minigames/kit/blender_anim.h"
#include "minigames/kit/emoji_bar.h"
#include "minigames/kit/emoji_generation.h"
#include "minigames/kit/progress_level.h"
#include "minigames/left_or_right/left_or_right_game.h"
#include "screens/heads_up/tap_loop.h"
#include "state/emoji_config.h"

#include <memory>

namespace content {

namespace {

using Tovima::Minigame::LeftOrRightGame;

constexpr const char* kBlender = "models/props/blender.glb";
constexpr const char* kBlenderGraph = "data/animators/blender.json";
// The spout faces the blender's +x: turned so, it points at the cup on its left.
const engine::Vec3 kBlenderTurn{0, 70.7f, 0};
// The game's interface draws over the 3D view and under the popups' layer.
constexpr int kHudOrder = -10;

// The mood meter stands at the left edge; the turn dots sit at the top in a cream pill.
const Placement kMeter{{0, 0.5f}, {80, 380}, {70, 560}};
const Placement kMeterFace{{0.5f, 0}, {0, 0}, {130, 130}};
// Taken off the whole width and height, not off each side: the 70 by 560 track gets a centred fill
// of 46 by 536, leaving 12 all round.
constexpr float kMeterInset = 24;
const Placement kDots{{0.5f, 1}, {0, -110}, {330, 110}};
constexpr float kDotGap = 100;
const engine::Vec2 kDotSize{76, 76};
constexpr int kTurns = 3;
const Placement kBurst{{0.5f, 0.5f}, {0, 300}, {10, 10}};
const engine::Vec2 kBurstFace{150, 150};

// The thrown fruit falls the last bit into the jar, stacking on the ones before.
constexpr float kDropPerTurn = 0.08f;
constexpr float kThrowSeconds = 0.9f;
const engine::Vec3 kJarFloor{0, 0.1f, 0};
const engine::Vec3 kJarFloorSize{0.36f, 0.04f, 0.36f};

// Only the position is taken from the marker, not its rotation, so a caller that needs a heading
// sets it afterwards, as BuildBlender does.
engine::GameObject& Holder(engine::GameObject& parent, const char* name,
                           const engine::GameObject& at) {
  engine::GameObject& holder = parent.CreateChild(name);
  holder.GetTransform().SetPosition(at.GetTransform().Position());
  return holder;
}

void BuildBlender(LeftOrRightGame& game, const Kitchen& kitchen) {
  engine::GameObject& blender = Holder(game.Owner(), "Blender", kitchen.Spot("BlenderSpot"));
  blender.GetTransform().SetEulerAngles(kBlenderTurn);
  // The model hangs under the holder, which carries the place and the turn; the jar floor is the
  // model's sibling there and turns along with it.
  engine::GameObject& model =
      engine::InstantiateModel(engine::World::Current(), *engine::LoadModel(kBlender), &blender);
  model.AddComponent<engine::Animator>().SetController(
      engine::AnimatorController::Load(kBlenderGraph));
  auto& anim = blender.AddComponent<BlenderAnim>();
  anim._juices = NodeOf(model, "Juice").GetComponent<engine::MeshRenderer>();
  anim.warterFlow = NodeOf(model, "Spout");
  // The jar's floor catches the fruit once its throw has ended.
  engine::GameObject& floor = blender.CreateChild("JarFloor");
  // A local position, so it is measured from the blender's own origin and moves with it.
  floor.GetTransform().SetLocalPosition(kJarFloor);
  floor.AddComponent<engine::BoxCollider>().size = kJarFloorSize;
  game.blenderTranfrom = blender;
  game.intoBlender = NodeOf(model, "Mouth");
  game.distance = kDropPerTurn;
  game.duration = kThrowSeconds;
}

// Keeps the order of the list: for a flipbook it is the order of the frames, for the meter the
// order of its icons.
std::vector<engine::Sprite> Sprites(const engine::DataNode& list) {
  std::vector<engine::Sprite> sprites;
  for (const engine::DataNode& path : list.Array()) sprites.push_back(UiSprite(path.String()));
  return sprites;
}

// A face at the top or the bottom of the meter that plays its frames.
engine::GameObject& AnimatedFace(engine::GameObject& meter, const char* name,
                                 const engine::DataNode& frames) {
  // The first path is both the picture the image is created with and the first frame of the
  // flipbook.
  engine::Image& face = Picture(meter, name, frames[0].String(), kMeterFace);
  face.Owner().AddComponent<engine::Flipbook>().frames = Sprites(frames);
  return face.Owner();
}

// The track is the parent of the fill and of all the faces, and it carries the EmojiBar, so moving
// the track moves the whole meter. The faces come from the same data file that EmojiConfig names
// as its own.
void BuildMeter(LeftOrRightGame& game, engine::GameObject& hud) {
  const engine::DataNode faces = engine::DataNode::Load(EmojiConfig::kDataFile);
  engine::Image& track = Sliced(hud, "MoodMeter", "ui/meter_track.svg", kMeter);
  Sliced(track.Owner(), "Fill", "ui/meter_fill.svg",
         {{0.5f, 0.5f}, {0, 0}, {kMeter.size.x - kMeterInset, kMeter.size.y - kMeterInset}});
  auto& bar = track.Owner().AddComponent<EmojiBar>();
  bar.icons = Sprites(faces["meter"]);
  // Derived from the track's placement, here 560, so that resizing kMeter keeps the bar's idea of
  // its height in step.
  bar.heightBar = static_cast<int>(kMeter.size.y);
  // The same entry as the first of bar.icons, so the face begins on a picture from the bar's own
  // set.
  bar.emoji = Picture(track.Owner(), "Face", faces["meter"][0].String(), kMeterFace).Owner();
  bar.emojiMax = AnimatedFace(track.Owner(), "Happiest", faces["meterAnimated"]["happy"]);
  bar.emojiMin = AnimatedFace(track.Owner(), "Saddest", faces["meterAnimated"]["sad"]);
  game.emojiBar = bar;
}

void BuildDots(LeftOrRightGame& game, engine::GameObject& hud) {
  engine::Image& pill = Sliced(hud, "TurnDots", "ui/pill_cream.svg", kDots);
  auto& dots = pill.Owner().AddComponent<ProgressLevel>();
  dots.ig_progress1 = UiSprite("ui/badge_check.svg");
  dots.ig_progress2 = UiSprite("ui/dot_playing.svg");
  dots.ig_progress3 = UiSprite("ui/dot_waiting.svg");
  for (int dot = 0; dot < kTurns; ++dot) {
    // Subtracting 1 centres exactly three dots: they land at -100, 0 and 100. With the 76 wide
    // dots that spans 276 of the pill's 330, so another kTurns needs a new offset and a wider
    // pill.
    const float x = (static_cast<float>(dot) - 1) * kDotGap;
    // Pushed from left to right, so an index in CirsProgress is the dot's place in the row. Each
    // begins with the same picture as ig_progress3.
    dots.CirsProgress.push_back(Picture(pill.Owner(), "Dot" + std::to_string(dot),
                                        "ui/dot_waiting.svg", {{0.5f, 0.5f}, {x, 0}, kDotSize}));
  }
  game.progress = dots;
}

}  // namespace

engine::GameObject& NodeOf(const engine::GameObject& root, const char* name) {
  engine::GameObject* node = root.FindDescendant(name);
  // Failing here, with the root's and the node's names in the error, comes before the null pointer
  // would be dereferenced below.
  if (!node) throw engine::AssetError(root.Name(), name, "the model has no such node");
  return *node;
}

EmojiGeneration& BuildEmojiBurst(engine::GameObject& hud) {
  engine::GameObject& burst = Box(hud, "EmojiBurst", kBurst);
  auto& generation = burst.AddComponent<EmojiGeneration>();
  // Loaded before the loop, which already takes a picture from it.
  generation.emojiConfig = std::make_shared<EmojiConfig>(EmojiConfig::Load());
  // Each face starts hidden; a burst shows and throws them.
  for (size_t face = 0; face < EmojiGeneration::kFaces; ++face) {
    // The first good emoji is only a starting picture for every face, but it means GoodEmoji must
    // hold at least one entry.
    Picture(burst, "Face" + std::to_string(face), generation.emojiConfig->GoodEmoji.front().path,
            {{0.5f, 0.5f}, {0, 0}, kBurstFace})
        .Owner()
        .SetActive(false);
  }
  return generation;
}

// Lists the blender's model and its animation graph only; the interface pictures used here are not
// among them.
std::vector<std::string> TableGameFiles() { return {kBlender, kBlenderGraph}; }

void BuildTableParts(LeftOrRightGame& game, const Kitchen& kitchen) {
  BuildBlender(game, kitchen);
  game.cupPos = kitchen.Spot("CupSpot");
  kitchen.LendLights(game);
}

// The burst is added after the meter and the dots, and whatever the caller puts on the returned
// layer follows all three.
engine::GameObject& BuildTableHud(LeftOrRightGame& game) {
  engine::GameObject& hud = RootCanvas(game.Owner().CreateChild("Hud"), kHudOrder);
  BuildMeter(game, hud);
  BuildDots(game, hud);
  game.emojiGeneration = BuildEmojiBurst(hud);
  return hud;
}

engine::GameObject& BuildTutorialHand(engine::GameObject& hud, const std::string& name,
                                      const Placement& placement) {
  // The pointing fingertip of the hand's picture, where the hand's place is.
  constexpr engine::Vec2 kFingertip{66.0f / 200, 1 - 10.0f / 240};
  // The fingertip lies 66 of 200 across and 10 of 240 down from the top. A pivot counts upward
  // from the bottom, hence the 1 minus, giving about (0.33, 0.96).
  engine::Image& hand = Picture(hud, name, "ui/hand_pointer_released.svg", placement);
  // The hand lies over the spot it points at, so it must not catch the tap meant for what is
  // beneath.
  hand.raycast_target = false;
  // With the pivot on the fingertip, a placement's position says where the finger points, and
  // scaling or turning the hand leaves that point fixed.
  hand.Rect().pivot = kFingertip;
  hand.Owner().AddComponent<TapLoop>();
  hand.Owner().SetActive(false);
  return hand.Owner();
}

}  // namespace content
