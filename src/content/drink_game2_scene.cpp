#include "content/drink_game2_scene.h"

#include "content/kitchen.h"
#include "content/table_game_parts.h"
#include "content/ui_kit.h"
#include "engine/animation/model_instance.h"
#include "engine/assets/model_loader.h"
#include "engine/particles/particle_preset.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/drink_game2/drink_game2.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/emoji_generation.h"
#include "minigames/kit/ui_animation_item.h"
#include "screens/heads_up/drink_game2_popup.h"
#include "state/emoji_config.h"

#include <memory>

namespace content {

namespace {

using Tovima::Minigame::DrinkGame2;
using Tovima::UI::Popups::DrinkGame2Popup;

constexpr const char* kSmallTable = "models/props/small_table.glb";

// The stage, in world units. The game's fixed close views look along -x from about x = -6.8
// and -6: the boy stands where the later, steeper one has his face in its upper half, and the
// drink 0.95 before him and 0.3 to his right (the screen's left), where his reach for a cup
// takes it and the first, flatter view has it in its lower half. The girl stands behind the
// table on the left, her screen between the drink and the camera.
const engine::Vec3 kBoyAt{-9.0f, 0, 0.3f};
const engine::Vec3 kGirlAt{-9.4f, 0, -1.3f};
const engine::Vec3 kDrinkAt{-8.05f, 2.0f, 0};
const engine::Vec3 kTableAt{-8.0f, 0, -0.4f};
// The table's front, like the figures', faces +z until turned to the camera.
const engine::Vec3 kFacingTheCamera{0, 90, 0};

// The interface over the scene: under the popups' layer.
constexpr int kHudOrder = -10;
// Her bubble over her head (left of the middle), the question at the top.
const Placement kBubble{{0.5f, 0.5f}, {-170, 470}, {600, 190}};
const Placement kBubbleText{{0.5f, 0.5f}, {0, 8}, {540, 150}};
constexpr float kBubbleFont = 72;
const Placement kQuestion{{0.5f, 1}, {60, -300}, {820, 150}};
constexpr float kQuestionFont = 100;
constexpr const char* kQuestionText = "Will he drink it?";
// The hand taps beside her face while she works.
const Placement kWatchHer{{0.5f, 0.5f}, {-180, -40}, {200, 240}};

// The answer buttons and how far their panel drops out of sight.
const engine::Vec2 kAnswerSize{400, 180};
constexpr float kAnswerHiddenDrop = 600;

// Drops of sweat rolling off her brow: born about the top of her head, they run down past
// her temples and cheeks.
const engine::Vec3 kSweatOnHead{0, 0, 0};

engine::ParticleSettings SweatDrops() {
  return engine::ParticlePreset::Stream(9)
      .Shape(engine::ParticleShape::Drop)
      .Colors(engine::Color::Hex(0x5CC8FF), engine::Color::Hex(0x9ADFFF))
      .Lifetime(0.9f, 1.3f)
      .Speed(0.3f, 0.5f)
      .Size(0.14f, 0.2f)
      .Sphere(0.5f, true)
      .Gravity(1.2f)
      .FadeInOut(0.1f, 0.3f)
      .Settings();
}

engine::GameObject& Spot(engine::GameObject& parent, const char* name, const engine::Vec3& at) {
  engine::GameObject& spot = parent.CreateChild(name);
  spot.GetTransform().SetPosition(at);
  return spot;
}

void PlaceStage(DrinkGame2& game, const Kitchen& kitchen) {
  game.playerTranform = Spot(game.Owner(), "BoyPlace", kBoyAt);
  game.playerStandTransfrom = Spot(game.Owner(), "GirlPlace", kGirlAt);
  game.ChosePos = Spot(game.Owner(), "DrinkPlace", kDrinkAt);
  game.manAnimController = *kitchen.boy;
  game.WomenAnimationController = *kitchen.girl;
  kitchen.LendLights(game);
  // The big table goes while the little one stands, and the board that rises from it with it.
  game.BigTable = kitchen.Spot("Table");
  game.bigTableParts.push_back(kitchen.Spot("Plane"));
}

void BuildSmallTable(DrinkGame2& game) {
  engine::GameObject& table = Spot(game.Owner(), "SmallTable", kTableAt);
  table.GetTransform().SetEulerAngles(kFacingTheCamera);
  engine::GameObject& model =
      engine::InstantiateModel(engine::World::Current(), *engine::LoadModel(kSmallTable), &table);
  game.SmallTable = table;
  game.plane = NodeOf(model, "Screen");
  table.SetActive(false);
}

void BuildSweat(DrinkGame2& game, const Kitchen& kitchen) {
  engine::GameObject& brow = NodeOf(kitchen.girl->Owner(), "HeadTop").CreateChild("Sweat");
  brow.GetTransform().SetLocalPosition(kSweatOnHead);
  brow.AddComponent<engine::ParticleSystem>(SweatDrops());
  brow.SetActive(false);
  game.sweat = brow;
}

void BuildHud(DrinkGame2& game) {
  engine::GameObject& hud = RootCanvas(game.Owner().CreateChild("Hud"), kHudOrder);
  engine::Image& bubble = Sliced(hud, "ChatBox", "ui/panel.svg", kBubble);
  engine::Text& said = Label(bubble.Owner(), "Said", "", kBubbleFont, kBubbleText);
  said.best_fit = true;
  bubble.Owner().SetActive(false);
  game.chatBox = bubble.Owner();
  game.contenChatBox = said;

  engine::Text& question = Label(hud, "YesNoText", kQuestionText, kQuestionFont, kQuestion);
  question.best_fit = true;
  question.Owner().SetActive(false);
  game.YesNoText = question.Owner();

  game.HandLv2 = BuildTutorialHand(hud, "HandLv2", kWatchHer);
  game.emoji = BuildEmojiBurst(hud);
}

}  // namespace

std::vector<std::string> DrinkGame2Files() { return {kSmallTable}; }

void BuildDrinkGame2(const Kitchen& kitchen, engine::GameObject& parent) {
  engine::GameObject& object = parent.CreateChild("DrinkGame2");
  auto& game = object.AddComponent<DrinkGame2>();
  game.miniGameType = Tovima::Minigame::MiniGameType::YesOrNo2;
  PlaceStage(game, kitchen);
  BuildSmallTable(game);
  BuildSweat(game, kitchen);
  BuildHud(game);
}

engine::GameObject& BuildDrinkGame2Answers(DrinkGame2Popup& popup) {
  engine::GameObject& panel = Cover(*popup.animatedGroup, "AnswerPanel");
  MakeButton(panel, "Yes", "YES", "ui/button_green.svg",
             {{0.5f, 0}, drink_answer::kYesCentre, kAnswerSize})
      .AddListener([&popup] { popup.PlayerChoose(true); });
  MakeButton(panel, "No", "NO", "ui/button_red.svg",
             {{0.5f, 0}, drink_answer::kNoCentre, kAnswerSize})
      .AddListener([&popup] { popup.PlayerChoose(false); });
  auto& slide = panel.AddComponent<Tovima::UI::UIAnimationItem>();
  slide.rTrans = engine::RectTransform::Of(panel);
  slide.enablePos = {0, 0};
  slide.diablePos = {0, -kAnswerHiddenDrop};
  return panel;
}

void LinkDrinkGame2Answers(engine::GameObject& root) {
  DrinkGame2* game = root.GetComponentInChildren<DrinkGame2>(true);
  DrinkGame2Popup* popup = root.GetComponentInChildren<DrinkGame2Popup>(true);
  if (!game || !popup) return;
  game->uIAnimationItem = popup->Owner().GetComponentInChildren<Tovima::UI::UIAnimationItem>(true);
}

}  // namespace content
