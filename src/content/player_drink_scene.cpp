#include "content/player_drink_scene.h"

#include "content/choice_bar_layout.h"
#include "content/kitchen.h"
#include "content/player_blender_parts.h"
#include "content/popup_kit.h"
#include "content/ui_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "minigames/kit/ui_animation_item.h"
#include "minigames/player_drink_game/player_drink_game.h"
#include "screens/heads_up/player_drink_popup.h"

namespace content {

namespace {

using Tovima::Minigame::PlayerDrinkGame;
using Tovima::UI::UIAnimationItem;
using Tovima::UI::Popups::PlayerDrinkPopup;

// The stage, in world units across (z, the screen's right) and out from the counter's middle
// (x, toward the camera). The filled cup ends in the middle of the counter, where the closing
// view looks down. She stands right of the middle; the blender comes to rest before her and
// pours from her left, turned to pour toward the camera's right, so that it waits out of sight
// to the left, the cup waits out of sight to the right, and the tipped jar hides no face.
constexpr float kGirlAcross = 0.5f;
constexpr float kFilledCupOut = 0.1f;
constexpr float kBlenderTurn = -79;
constexpr float kCounterTop = 2.0f;
// The little table rises well before the counter, near the camera, so that the pair shows low
// in the view just above the two buttons; its post runs out of the view's bottom. A picked
// fruit is tossed from there over the counter into the jar.
constexpr float kLiftOut = 4.5f;
constexpr float kLiftTop = 3.0f;
// The pair's two places on the little table, either side of its middle; the fruits show larger
// than life there, to read at a glance from the far camera.
constexpr float kPairApart = 0.3f;
constexpr float kPairScale = 1.8f;
// A panel slides this far out past its side of the screen while the choice is closed.
constexpr float kPanelHidden = 600;

// One side's button, on a panel of its own that slides out past that side of the screen.
UIAnimationItem& SidePanel(PlayerDrinkPopup& popup, const char* name, const char* mark,
                           const engine::Vec2& centre, float hiddenX, bool right) {
  engine::GameObject& panel = Cover(*popup.animatedGroup, std::string(name) + "Panel");
  const engine::Vec2 size{choice_bar::kButtonSize, choice_bar::kButtonSize};
  MarkButton(panel, name, "ui/button_round_blue.svg", mark, {{0.5f, 0}, centre, size})
      .AddListener([right] {
        if (PlayerDrinkGame* game = PlayerDrinkGame::i.TryGet()) game->ChoseBtn(right);
      });
  auto& slide = panel.AddComponent<UIAnimationItem>();
  slide.rTrans = engine::RectTransform::Of(panel);
  slide.enablePos = {0, 0};
  slide.diablePos = {hiddenX, 0};
  return slide;
}

}  // namespace

std::vector<std::string> PlayerDrinkSceneFiles() { return PlayerBlenderFiles(); }

void BuildPlayerDrinkGame(const Kitchen& kitchen, engine::GameObject& parent) {
  engine::GameObject& object = parent.CreateChild("PlayerDrinkGame");
  auto& game = object.AddComponent<PlayerDrinkGame>();
  game.miniGameType = PlayerDrinkGame::kOwnType;
  const float middle = kitchen.SpotPosition("Table").x;
  const engine::Vec3 girl{kitchen.SpotPosition("AnchorGirl").x, 0, kGirlAcross};
  // Filled, the cup steps back from where it took the juice.
  const engine::Vec3 filled{middle + kFilledCupOut, kCounterTop, 0};
  const engine::Vec3 cup =
      filled + engine::Vec3(PlayerDrinkGame::kCupStepBack, 0, -PlayerDrinkGame::kCupBack);
  BuildBlenderStage(game, kitchen, StageForCup(girl, cup, kBlenderTurn));
  engine::GameObject& lift = BuildLift(game, {middle + kLiftOut, kLiftTop, 0});
  game.choseLeft = PlaceOnLift(lift, "ChoseLeft", {0, 0, -kPairApart}, kPairScale);
  game.choseRight = PlaceOnLift(lift, "ChoseRight", {0, 0, kPairApart}, kPairScale);
}

void BuildPlayerDrinkPopup(engine::GameObject& popups) {
  auto& popup = MakePopup<PlayerDrinkPopup>(popups, "PlayerDrinkPopup");
  popup.BtnLetf = SidePanel(popup, "ChooseLeft", "ui/mark_arrow_left.svg", choice_bar::kLeftCentre,
                            -kPanelHidden, false);
  popup.btnRight = SidePanel(popup, "ChooseRight", "ui/mark_arrow_right.svg",
                             choice_bar::kRightCentre, kPanelHidden, true);
}

}  // namespace content
