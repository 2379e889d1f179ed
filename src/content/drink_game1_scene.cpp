#include "content/drink_game1_scene.h"

#include "content/kitchen.h"
#include "content/table_game_parts.h"
#include "content/ui_kit.h"
#include "engine/animation/model_instance.h"
#include "engine/assets/model_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "minigames/drink_game1/drink_game1.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/emoji_generation.h"
#include "screens/heads_up/drink_game1_popup.h"
#include "state/emoji_config.h"

#include <memory>

namespace content {

namespace {

using Tovima::Minigame::DrinkGame1;

constexpr const char* kSideTable = "models/props/side_table.glb";
constexpr const char* kDial = "models/props/yes_no_dial.glb";

// The small table stands on the floor just in front of the big one, before the girl, and its
// top comes up a little below the big table's; its origin is the middle of its top.
constexpr float kTableOut = 1.05f;  // from the big table's front edge toward the camera
constexpr float kBigTableFront = 0.975f;
constexpr float kTableTop = 1.9f;
// The two drinks stand on it this far either side of its middle (right is the screen's right).
constexpr float kDrinkApart = 0.33f;
// The dial stands on the big table to her left (the screen's right), a little behind her cup so
// that a drink pushed away passes before it, and faces the camera, which looks along -x.
constexpr float kDialAside = 1.0f;
constexpr float kDialBehindCup = 0.45f;
const engine::Vec3 kDialTurn{0, 90, 0};
// The offer band: the screen height, in front of her, through which a raised drink is offered,
// from just above the big table to her shoulders, told as heights in the drag plane.
constexpr float kBandBottom = 2.75f;
constexpr float kBandTop = 3.7f;

// The game's interface draws over the 3D view and under the popups' layer.
constexpr int kHudOrder = -10;
const engine::Color kBandColour{1.0f, 1.0f, 1.0f, 0.55f};
const Placement kCaption{{0.5f, 1}, {0, -330}, {700, 140}};
constexpr float kCaptionFont = 84;
const Placement kBandLabel{{0.5f, 0.5f}, {0, 0}, {700, 100}};
constexpr float kBandFont = 56;

engine::GameObject& Spot(engine::GameObject& parent, const char* name, const engine::Vec3& at) {
  engine::GameObject& spot = parent.CreateChild(name);
  spot.GetTransform().SetPosition(at);
  return spot;
}

engine::GameObject& Model(engine::GameObject& holder, const char* file) {
  return engine::InstantiateModel(engine::World::Current(), *engine::LoadModel(file), &holder);
}

void PlaceCast(DrinkGame1& game, const Kitchen& kitchen) {
  game.playerTranform = kitchen.Spot("AnchorGirl");
  game.WomenAnimationController = *kitchen.girl;
  game.manAnimController = *kitchen.boy;
  kitchen.LendLights(game);
  // Her drink reaches for the cup's spot: the offered drink is put there.
  game.ChosePos = kitchen.Spot("CupSpot");
}

// The small table, sunk under the floor until the turn raises it, with the drinks' spots on it.
void BuildSideTable(DrinkGame1& game, const Kitchen& kitchen) {
  const engine::Vec3 girl = kitchen.SpotPosition("AnchorGirl");
  const float front = kitchen.SpotPosition("Table").x + kBigTableFront;
  engine::GameObject& table = Spot(game.Owner(), "SideTable", {front + kTableOut, 0, girl.z});
  Model(table, kSideTable);
  game.plane = table;
  game._planeHight = kTableTop;
  game.RightPos =
      Spot(table, "RightPos", table.GetTransform().Position() + engine::Vec3(0, 0, kDrinkApart));
  game.LeftPos =
      Spot(table, "LeftPos", table.GetTransform().Position() + engine::Vec3(0, 0, -kDrinkApart));
  const float x = table.GetTransform().Position().x;
  game.chooseTranform = Spot(game.Owner(), "BandTop", {x, kBandTop, girl.z});
  game.chooseTranformBot = Spot(game.Owner(), "BandBottom", {x, kBandBottom, girl.z});
}

void BuildDial(DrinkGame1& game, const Kitchen& kitchen) {
  const engine::Vec3 cup = kitchen.SpotPosition("CupSpot");
  const engine::Vec3 girl = kitchen.SpotPosition("AnchorGirl");
  engine::GameObject& dial =
      Spot(game.Owner(), "Dial", {cup.x - kDialBehindCup, cup.y, girl.z + kDialAside});
  dial.GetTransform().SetEulerAngles(kDialTurn);
  game.needle = NodeOf(Model(dial, kDial), "Needle");
}

void BuildBand(DrinkGame1& game, engine::GameObject& hud) {
  engine::GameObject& band = Cover(hud, "OfferBand");
  engine::Image& fill = Sliced(band, "Fill", "ui/pill_cream.svg", {{0.5f, 0.5f}, {0, 0}, {10, 10}});
  engine::RectTransform& rect = fill.Rect();
  rect.anchor_min = {0, 0};
  rect.anchor_max = {1, 1};
  rect.size_delta = {0, 0};
  fill.color = kBandColour;
  fill.raycast_target = false;
  Label(band, "Hint", "Offer it to her", kBandFont, kBandLabel).raycast_target = false;
  band.SetActive(false);
  game.offerBand = band;
}

void BuildHud(DrinkGame1& game) {
  engine::GameObject& hud = RootCanvas(game.Owner().CreateChild("Hud"), kHudOrder);
  BuildBand(game, hud);
  engine::Text& caption = Label(hud, "YesNoText", "Yes or no?", kCaptionFont, kCaption);
  caption.Owner().SetActive(false);
  game.YesNoText = caption.Owner();
  game.emoji = BuildEmojiBurst(hud);
}

}  // namespace

std::vector<std::string> DrinkGame1Files() { return {kSideTable, kDial}; }

void BuildDrinkGame1(const Kitchen& kitchen, engine::GameObject& parent) {
  engine::GameObject& object = parent.CreateChild("DrinkGame1");
  auto& game = object.AddComponent<DrinkGame1>();
  game.miniGameType = Tovima::Minigame::MiniGameType::YesOrNo1;
  PlaceCast(game, kitchen);
  BuildSideTable(game, kitchen);
  BuildDial(game, kitchen);
  BuildHud(game);
}

void LinkDrinkGame1Hand(engine::GameObject& root) {
  root.GetComponentInChildren<DrinkGame1>(true)->handTutorial =
      root.GetComponentInChildren<Tovima::UI::Popups::DrinkGame1Popup>(true)->HandTutorial;
}

}  // namespace content
