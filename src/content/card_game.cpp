#include "content/card_game.h"

#include "content/card_bar_layout.h"
#include "content/kitchen.h"
#include "content/sprite_catalogue.h"
#include "content/ui_kit.h"
#include "engine/animation/animator.h"
#include "engine/animation/model_instance.h"
#include "engine/assets/data_node.h"
#include "engine/assets/model_loader.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/flipbook.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/kit/blender_anim.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/emoji_bar.h"
#include "minigames/kit/emoji_generation.h"
#include "minigames/kit/fruit_item.h"
#include "minigames/kit/progress_level.h"
#include "minigames/kit/ui_animation_item.h"
#include "minigames/mini_game1/mini_game1.h"
#include "state/emoji_config.h"

#include <memory>
#include <stdexcept>

namespace content {

namespace {

using Tovima::Minigame::MiniGame1;

constexpr const char* kBlender = "models/props/blender.glb";
constexpr const char* kBlenderGraph = "data/animators/blender.json";
// The spout faces the blender's +x: turned so, it points at the cup on its left.
const engine::Vec3 kBlenderTurn{0, 70.7f, 0};
// The game's interface draws over the 3D view and under the popups' layer.
constexpr int kHudOrder = -10;

// The card bar: a panel across the bottom third, cards in two rows of four.
const Placement kPanel{
    {0.5f, 0}, card_bar::PanelMiddle(), {card_bar::kPanelWidth, card_bar::kPanelHeight}};
constexpr float kPanelHidden = -card_bar::kPanelHeight;  // below the screen's edge
const Placement kPanelTitle{{0.5f, 1}, {0, 0}, {520, 110}};
const Placement kCardGrid{{0.5f, 0.5f}, {0, -card_bar::kGridDrop}, card_bar::GridSize()};
const Placement kCardPicture{{0.5f, 0.5f}, {0, 8}, {170, 170}};

// The mood meter stands at the left edge; the turn dots sit at the top in a cream pill.
const Placement kMeter{{0, 0.5f}, {80, 380}, {70, 560}};
const Placement kMeterFace{{0.5f, 0}, {0, 0}, {130, 130}};
constexpr float kMeterInset = 24;
const Placement kDots{{0.5f, 1}, {0, -110}, {330, 110}};
constexpr float kDotGap = 100;
const engine::Vec2 kDotSize{76, 76};
const Placement kBurst{{0.5f, 0.5f}, {0, 300}, {10, 10}};
const engine::Vec2 kBurstFace{150, 150};

// The thrown fruit falls the last bit into the jar, stacking on the ones before.
constexpr float kDropPerTurn = 0.08f;
constexpr float kThrowSeconds = 0.9f;
const engine::Vec3 kJarFloor{0, 0.1f, 0};
const engine::Vec3 kJarFloorSize{0.36f, 0.04f, 0.36f};

engine::GameObject& Holder(engine::GameObject& parent, const char* name,
                           const engine::GameObject& at) {
  engine::GameObject& holder = parent.CreateChild(name);
  holder.GetTransform().SetPosition(at.GetTransform().Position());
  return holder;
}

engine::GameObject& NodeOf(const engine::GameObject& root, const char* name) {
  engine::GameObject* node = root.FindDescendant(name);
  if (!node) throw std::runtime_error(root.Name() + " has no node " + name);
  return *node;
}

void BuildBlender(MiniGame1& game, const Kitchen& kitchen) {
  engine::GameObject& blender = Holder(game.Owner(), "Blender", kitchen.Spot("BlenderSpot"));
  engine::GameObject& model =
      engine::InstantiateModel(engine::World::Current(), *engine::LoadModel(kBlender), &blender);
  auto& anim = blender.AddComponent<BlenderAnim>();
  anim._juices = NodeOf(model, "Juice").GetComponent<engine::MeshRenderer>();
  anim.warterFlow = NodeOf(model, "Spout");
  // The jar's floor catches the fruit once its throw has ended.
  engine::GameObject& floor = blender.CreateChild("JarFloor");
  floor.GetTransform().SetLocalPosition(kJarFloor);
  floor.AddComponent<engine::BoxCollider>().size = kJarFloorSize;
  game.blenderTranfrom = blender;
  game.intoBlender = NodeOf(model, "Mouth");
  game.distance = kDropPerTurn;
  game.duration = kThrowSeconds;
}

void PlaceCouple(MiniGame1& game, const Kitchen& kitchen) {
  game.playerTranform = kitchen.Spot("AnchorGirl");
  game.playerStandTransfrom = kitchen.Spot("AnchorBoy");
  game.mainAnimationController = *kitchen.girl;
  game.manAnimController = *kitchen.boy;
  // The boy holds the picks up in his hands: the first in the hand nearer her.
  game.choseLeft = NodeOf(kitchen.boy->Owner(), "HoldRight");
  game.choseRight = NodeOf(kitchen.boy->Owner(), "HoldLeft");
  game.rightPos = game.choseRight;
  game.leftPos = game.choseLeft;
  game.cupPos = kitchen.Spot("CupSpot");
  game.lightHome = *kitchen.lightHome;
  game.lightYNAndLR = *kitchen.lightYNAndLR;
  game.lightSneakyKiss = *kitchen.lightSneakyKiss;
}

// One card: a slot that stays, and the card in it that pops when tapped.
engine::GameObject& CardTemplate(engine::GameObject& parent) {
  engine::GameObject& slot = parent.CreateChild("CardSlot");
  slot.KeepAsTemplate();
  slot.AddComponent<engine::RectTransform>().size_delta = card_bar::kCardSize;
  engine::Image& card =
      Sliced(slot, "Card", "ui/card.svg", {{0.5f, 0.5f}, {0, 0}, card_bar::kCardSize});
  auto& item = card.Owner().AddComponent<FruitItem>();
  item.btn = card.Owner().AddComponent<engine::Button>();
  item.icon = Picture(card.Owner(), "Fruit", "ui/card.svg", kCardPicture);
  return slot;
}

void BuildCardBar(MiniGame1& game, engine::GameObject& hud) {
  engine::Image& panel = Sliced(hud, "CardPanel", "ui/panel.svg", kPanel);
  engine::Image& title = Sliced(panel.Owner(), "Title", "ui/button_purple.svg", kPanelTitle);
  Label(title.Owner(), "Text", "Pick 2 fruits", 58, {{0.5f, 0.5f}, {0, 6}, kPanelTitle.size});
  engine::GameObject& grid = Box(panel.Owner(), "Cards", kCardGrid);
  auto& layout = grid.AddComponent<engine::GridLayout>();
  layout.cell_size = card_bar::kCardSize;
  layout.spacing = card_bar::kCardGap;
  layout.constraint_columns = card_bar::kColumns;
  layout.child_alignment = engine::ChildAlignment::MiddleCenter;
  game.content = grid;
  game.fruitItem = CardTemplate(hud);

  auto& slide = game.Owner().AddComponent<Tovima::UI::UIAnimationItem>();
  slide.rTrans = engine::RectTransform::Of(panel.Owner());
  slide.enablePos = kPanel.offset;
  slide.diablePos = {kPanel.offset.x, kPanelHidden};
}

std::vector<engine::Sprite> Sprites(const engine::DataNode& list) {
  std::vector<engine::Sprite> sprites;
  for (const engine::DataNode& path : list.Array()) sprites.push_back(UiSprite(path.String()));
  return sprites;
}

// A face at the top or the bottom of the meter that plays its frames.
engine::GameObject& AnimatedFace(engine::GameObject& meter, const char* name,
                                 const engine::DataNode& frames) {
  engine::Image& face = Picture(meter, name, frames[0].String(), kMeterFace);
  face.Owner().AddComponent<engine::Flipbook>().frames = Sprites(frames);
  return face.Owner();
}

void BuildMeter(MiniGame1& game, engine::GameObject& hud) {
  const engine::DataNode faces = engine::DataNode::Load(EmojiConfig::kDataFile);
  engine::Image& track = Sliced(hud, "MoodMeter", "ui/meter_track.svg", kMeter);
  Sliced(track.Owner(), "Fill", "ui/meter_fill.svg",
         {{0.5f, 0.5f}, {0, 0}, {kMeter.size.x - kMeterInset, kMeter.size.y - kMeterInset}});
  auto& bar = track.Owner().AddComponent<EmojiBar>();
  bar.icons = Sprites(faces["meter"]);
  bar.heightBar = static_cast<int>(kMeter.size.y);
  bar.emoji = Picture(track.Owner(), "Face", faces["meter"][0].String(), kMeterFace).Owner();
  bar.emojiMax = AnimatedFace(track.Owner(), "Happiest", faces["meterAnimated"]["happy"]);
  bar.emojiMin = AnimatedFace(track.Owner(), "Saddest", faces["meterAnimated"]["sad"]);
  game.emojiBar = bar;
}

void BuildDots(MiniGame1& game, engine::GameObject& hud) {
  engine::Image& pill = Sliced(hud, "TurnDots", "ui/pill_cream.svg", kDots);
  auto& dots = pill.Owner().AddComponent<ProgressLevel>();
  dots.ig_progress1 = UiSprite("ui/badge_check.svg");
  dots.ig_progress2 = UiSprite("ui/dot_playing.svg");
  dots.ig_progress3 = UiSprite("ui/dot_waiting.svg");
  for (int dot = 0; dot < MiniGame1::kTurns; ++dot) {
    const float x = (static_cast<float>(dot) - 1) * kDotGap;
    dots.CirsProgress.push_back(Picture(pill.Owner(), "Dot" + std::to_string(dot),
                                        "ui/dot_waiting.svg", {{0.5f, 0.5f}, {x, 0}, kDotSize}));
  }
  game.progress = dots;
}

void BuildBurst(MiniGame1& game, engine::GameObject& hud,
                const std::shared_ptr<EmojiConfig>& faces) {
  engine::GameObject& burst = Box(hud, "EmojiBurst", kBurst);
  auto& generation = burst.AddComponent<EmojiGeneration>();
  generation.emojiConfig = faces;
  for (size_t face = 0; face < EmojiGeneration::kFaces; ++face) {
    Picture(burst, "Face" + std::to_string(face), faces->GoodEmoji.front().path,
            {{0.5f, 0.5f}, {0, 0}, kBurstFace})
        .Owner()
        .SetActive(false);
  }
  game.emojiGeneration = generation;
}

}  // namespace

std::vector<std::string> CardGameFiles() { return {kBlender, kBlenderGraph}; }

void BuildCardGame(const Kitchen& kitchen, engine::GameObject& parent) {
  engine::GameObject& object = parent.CreateChild("MiniGame1");
  auto& game = object.AddComponent<MiniGame1>();
  game.miniGameType = Tovima::Minigame::MiniGameType::LeftOrRight1;
  BuildBlender(game, kitchen);
  PlaceCouple(game, kitchen);

  engine::GameObject& hud = RootCanvas(object.CreateChild("Hud"), kHudOrder);
  auto faces = std::make_shared<EmojiConfig>(EmojiConfig::Load());
  BuildMeter(game, hud);
  BuildDots(game, hud);
  BuildBurst(game, hud, faces);
  BuildCardBar(game, hud);
}

}  // namespace content
