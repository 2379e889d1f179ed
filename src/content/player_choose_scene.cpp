#include "content/player_choose_scene.h"

#include "content/kitchen.h"
#include "content/player_blender_parts.h"
#include "content/popup_kit.h"
#include "content/table_game_parts.h"
#include "engine/animation/model_instance.h"
#include "engine/assets/model_loader.h"
#include "engine/scene/world.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/player_choose_mini_game/player_choose_mini_game.h"
#include "screens/heads_up/player_choose_popup.h"

namespace content {

namespace {

using Tovima::Minigame::PlayerChooseMiniGame;

constexpr const char* kDial = "models/props/yes_no_dial.glb";

// The stage, in world units across (z, the screen's right) and out from the counter's middle
// (x, toward the camera). She stands a little right of the middle, so the cup waits out of
// sight to the right; the cup she drinks from stands before her, where the card game's drinker
// finds hers. The blender comes to rest before her and pours from her left, turned to pour
// toward the camera's right: it slides in and out between her and her places, and the tipped
// jar hides no face.
constexpr float kAcross = 0.3f;
constexpr float kBlenderTurn = -70;
// The little table rises out of the counter's front half, its top a little above the counter,
// low enough that her places behind it stay in view.
constexpr float kLiftOut = 0.55f;
constexpr float kLiftTop = 2.15f;
// The fruits wait on it either side of its middle; her places are on the counter before her.
constexpr float kWaitApart = 0.3f;
constexpr float kWaitScale = 1.6f;
constexpr float kPlaceOut = -0.15f;
constexpr float kPlaceApart = 0.5f;
constexpr float kCounterTop = 2.0f;
// The drop band's edges, as heights in the drag plane: over her places as the camera sees them.
constexpr float kBandBottom = 2.3f;
constexpr float kBandTop = 3.3f;
// The dial stands at the counter's front on the screen's left, before the blender's way in,
// facing the camera.
constexpr float kDialAcross = -1.2f;
constexpr float kDialOut = 0.5f;
const engine::Vec3 kDialTurn{0, 90, 0};

}  // namespace

std::vector<std::string> PlayerChooseSceneFiles() {
  std::vector<std::string> files = PlayerBlenderFiles();
  files.push_back(kDial);
  return files;
}

void BuildPlayerChooseGame(const Kitchen& kitchen, engine::GameObject& parent) {
  engine::GameObject& object = parent.CreateChild("PlayerChooseMiniGame");
  auto& game = object.AddComponent<PlayerChooseMiniGame>();
  game.miniGameType = PlayerChooseMiniGame::kOwnType;
  const engine::Vec3 anchor = kitchen.SpotPosition("AnchorGirl");
  const engine::Vec3 girl{anchor.x, 0, kAcross};
  // The card game's drinker reaches for her cup here, from her place.
  const engine::Vec3 reach = kitchen.SpotPosition("CupSpot") - anchor;
  const engine::Vec3 cup = girl + reach - engine::Vec3(0, 0, PlayerChooseMiniGame::kCupBack);
  BuildBlenderStage(game, kitchen, StageForCup(girl, cup, kBlenderTurn));
  game.main = kitchen.girl->Owner();

  const float middle = kitchen.SpotPosition("Table").x;
  engine::GameObject& lift = BuildLift(game, {middle + kLiftOut, kLiftTop, kAcross});
  game.leftPos = PlaceOnLift(lift, "LeftPos", {0, 0, -kWaitApart}, kWaitScale);
  game.rightPos = PlaceOnLift(lift, "RightPos", {0, 0, kWaitApart}, kWaitScale);
  const float placeX = middle + kPlaceOut;
  game.choseLeftPos = SpotAt(object, "ChoseLeftPos", {placeX, kCounterTop, kAcross - kPlaceApart});
  game.choseRightPos =
      SpotAt(object, "ChoseRightPos", {placeX, kCounterTop, kAcross + kPlaceApart});
  // The band's upper edge stands before her middle: its screen x parts her left from her right.
  const float dragX = middle + kLiftOut;
  game.chooseTranform = SpotAt(object, "BandTop", {dragX, kBandTop, kAcross});
  game.chooseTranformBot = SpotAt(object, "BandBottom", {dragX, kBandBottom, kAcross});

  engine::GameObject& dial =
      SpotAt(object, "Dial", {middle + kDialOut, kCounterTop, kAcross + kDialAcross});
  dial.GetTransform().SetEulerAngles(kDialTurn);
  game.needle =
      NodeOf(engine::InstantiateModel(engine::World::Current(), *engine::LoadModel(kDial), &dial),
             "Needle");
}

void BuildPlayerChoosePopup(engine::GameObject& popups) {
  MakePopup<Tovima::UI::Popups::PlayerChoosePopup>(popups, "PlayerChoosePopup");
}

}  // namespace content
