#include "content/tray_game.h"

#include "content/choice_bar_layout.h"
#include "content/kitchen.h"
#include "content/table_game_parts.h"
#include "content/ui_kit.h"
#include "engine/animation/animator.h"
#include "engine/animation/model_instance.h"
#include "engine/assets/model_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/mam_animation.h"
#include "minigames/kit/ui_animation_item.h"
#include "minigames/mini_game2/mini_game2.h"

namespace content {

namespace {

using Tovima::Minigame::MiniGame2;

constexpr const char* kTray = "models/props/tray.glb";
constexpr const char* kTrayGraph = "data/animators/tray.json";
// The fruit sits on the plate under the cover: its middle this far above the plate's floor.
constexpr float kFruitAbovePlate = 0.2f;

// A covered tray at a spot of the set, hidden until a turn shows it; answers the point its
// fruit is held at.
engine::GameObject& BuildTray(engine::GameObject& parent, const char* name,
                              const engine::GameObject& spot, engine::Handle<MamAnimation>& tray) {
  engine::GameObject& holder = parent.CreateChild(name);
  holder.GetTransform().SetPosition(spot.GetTransform().Position());
  engine::GameObject& model =
      engine::InstantiateModel(engine::World::Current(), *engine::LoadModel(kTray), &holder);
  model.AddComponent<engine::Animator>().SetController(
      engine::AnimatorController::Load(kTrayGraph));
  tray = holder.AddComponent<MamAnimation>();
  holder.SetActive(false);
  engine::GameObject& fruit = NodeOf(model, "Slot").CreateChild("Fruit");
  fruit.GetTransform().SetLocalPosition({0, kFruitAbovePlate, 0});
  return fruit;
}

void PlaceCouple(MiniGame2& game, const Kitchen& kitchen) {
  // The drinker stands by the cup, so the boy takes the girl's place of the card game.
  game.playerTranform = kitchen.Spot("AnchorGirl");
  game.playerStandTransfrom = kitchen.Spot("AnchorBoy");
  game.mainAnimationController = *kitchen.boy;
  game.StandAnimController = *kitchen.girl;
}

// Two round buttons low on either side; the left one takes the left tray's fruit.
void BuildChoiceButtons(MiniGame2& game, engine::GameObject& hud) {
  engine::GameObject& panel = Cover(hud, "ChoicePanel");
  const engine::Vec2 size{choice_bar::kButtonSize, choice_bar::kButtonSize};
  MarkButton(panel, "ChooseLeft", "ui/button_round_blue.svg", "ui/mark_arrow_left.svg",
             {{0.5f, 0}, choice_bar::kLeftCentre, size})
      .AddListener([&game] { game.OnChoose(MiniGame2::kTakesLeftTray); });
  MarkButton(panel, "ChooseRight", "ui/button_round_blue.svg", "ui/mark_arrow_right.svg",
             {{0.5f, 0}, choice_bar::kRightCentre, size})
      .AddListener([&game] { game.OnChoose(0); });

  auto& slide = game.Owner().AddComponent<Tovima::UI::UIAnimationItem>();
  slide.rTrans = engine::RectTransform::Of(panel);
  slide.enablePos = {0, 0};
  slide.diablePos = {0, -choice_bar::kHiddenDrop};
}

}  // namespace

std::vector<std::string> TrayGameFiles() { return {kTray, kTrayGraph}; }

void BuildTrayGame(const Kitchen& kitchen, engine::GameObject& parent) {
  engine::GameObject& object = parent.CreateChild("MiniGame2");
  auto& game = object.AddComponent<MiniGame2>();
  game.miniGameType = Tovima::Minigame::MiniGameType::LeftOrRight2;
  BuildTableParts(game, kitchen);
  PlaceCouple(game, kitchen);
  game.choseLeft = BuildTray(object, "TrayLeft", kitchen.Spot("TrayLeft"), game.MamLeft);
  game.choseRight = BuildTray(object, "TrayRight", kitchen.Spot("TrayRight"), game.MamRight);
  game.leftPos = game.choseLeft;
  game.rightPos = game.choseRight;
  BuildChoiceButtons(game, BuildTableHud(game));
}

}  // namespace content
