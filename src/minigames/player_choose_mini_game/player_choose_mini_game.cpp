/*
 * Runs the turns as a cycle over State. Activate lays a pair and raises the table in Load, TableUp
 * draws the needle's side and opens dragging in Wait, and Update answers CheckTurn by either
 * reopening the drag or scheduling ChoseFinish. That raises chooseEvent, whose handler OnChoose
 * takes the fruit on the needle's side and hands it to the base class's blender steps. Much of
 * this is chained through tween callbacks, so Deactivate has to stop them before the props go.
 */
#include "minigames/player_choose_mini_game/player_choose_mini_game.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "foundation/popups/base_popup_controller.h"
#include "minigames/kit/anim_result.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/game_assets.h"
#include "screens/heads_up/player_choose_popup.h"

#include <algorithm>

namespace Tovima::Minigame {

namespace {

using Tovima::Assets::GameAssets;
using Tovima::UI::Popups::BasePopupController;
using Tovima::UI::Popups::PopupController;

// The game judges by `quality`; the choice has counted the turn down before the throw.
constexpr PlayerBlenderRules kNeedleRules{
    .throwRise = 1.3f,
    .checkEndCountsTurn = false,
    .cupStepsBack = false,
};

constexpr int kBaseLayer = 0;
constexpr int kAlongZ = 2;
// The drag plane faces the camera, which looks along -x.
const engine::Vec3 kDragPlaneNormal{1, 0, 0};

}  // namespace

PlayerChooseMiniGame::PlayerChooseMiniGame() : Behaviour(kNeedleRules) {}

void PlayerChooseMiniGame::OnCloned(const engine::CloneMap& map) {
  PlayerBlenderGame::OnCloned(map);
  for (auto* handle : {&main, &needle, &chooseTranform, &chooseTranformBot, &leftPos, &rightPos,
                       &choseLeftPos, &choseRightPos, &playerHand}) {
    map.Remap(*handle);
  }
}

void PlayerChooseMiniGame::Initialize() {
  i = this;
  SetUpOnce(CameraManager::Instance().cameraPlayerChoose);
  // The event hands out tokens from 1, so 0 means not subscribed yet. A second subscription would
  // run OnChoose twice per choice and take two turns off.
  if (chooseToken_ == 0) {
    chooseToken_ = chooseEvent.Subscribe(
        [this](const std::any& sender, const EventArgs& args) { OnChoose(sender, args); });
  }
}

void PlayerChooseMiniGame::BeforeActivate(LevelConfig& config) {
  LoadLevel();
  SetLevelConfig(config);
  GameAssets::i->ClearChild();
  // Comes last: LoadItem draws its pair from the level config, and LoadLevel has by then reset the
  // counters.
  Activate();
}

void PlayerChooseMiniGame::LoadLevel() {
  _turn = kTurns;
  _index = 0;
  SetActivated(true);
  NewCup();
  // MoveBlender shifts by a distance rather than to a place, so each level has to start from the
  // remembered waiting spot.
  if (blenderTranfrom) blenderTranfrom->GetTransform().SetPosition(_blenderPos);
  _fruitChose.clear();
  Owner().SetActive(true);
  _result = 0;
  CameraManager::Instance().ReparePlayerChoose();
  PopupController::Instance().Show<UI::Popups::PlayerChoosePopup>(
      false, BasePopupController::ShowAction::DoNothing);
  SwitchCameras(true);
  // Measured once in the game's life.
  if (_screenPos == engine::Vec3(0, 0, 0)) {
    // Without a camera ScreenOf answers zero, so the mark stays unset and the next level measures
    // again.
    _screenPos = ScreenOf(PositionOf(chooseTranform));
    _screenPosBot = ScreenOf(PositionOf(chooseTranformBot));
  }
  if (MainAnimationController* girl = PlaceCharacter()) girl->PlayIdle(kBaseLayer);
}

engine::Vec3 PlayerChooseMiniGame::ScreenOf(const engine::Vec3& world) const {
  const engine::Camera* camera = _camera.TryGet();
  return camera ? camera->WorldToScreenPoint(world) : engine::Vec3(0, 0, 0);
}

void PlayerChooseMiniGame::Activate() {
  engine::log::Info(" Active ");
  _fruits.clear();
  _obj.Reset();
  // _choseObj may still name a fruit of the turn before; clearing this flag keeps Release from
  // sending that one back.
  _firstChose = false;
  State = MiniGameState::Load;
  LoadItem();
  if (MainAnimationController* girl = mainAnimationController.TryGet()) {
    girl->SetTriggerToDo("IdletoBlind");
  }
  MovePlane(kSunkTable, 0);
  if (needle) engine::tween::LocalRotate(*needle, {0, 0, 0}, 0);
  MovePlane(_planeHight, kTableSeconds).SetEase(engine::Ease::OutQuart).OnComplete([this] {
    TableUp();
  });
}

void PlayerChooseMiniGame::TableUp() {
  State = MiniGameState::Wait;
  const engine::Vec3 turn = GetRandomDir();
  // Only shows a side that GetRandomDir has already fixed. Dragging is open while the needle still
  // swings.
  if (needle)
    engine::tween::LocalRotate(*needle, turn, kNeedleSeconds).SetEase(engine::Ease::OutQuart);
}

engine::Vec3 PlayerChooseMiniGame::GetRandomDir() {
  const float angle = GetWorld().Rng().Range(-kNeedleReach, kNeedleReach);
  // Drawing the angle also settles her side, so call this once a turn: 30 gives right, -12 gives
  // left, 0 gives right.
  _charaterChose = MakeAnswer(angle);
  return {0, 0, angle};
}

void PlayerChooseMiniGame::LoadItem() {
  const FruitPair pair = NextPair([this] { return GetWorld().Rng().Value() < 0.5f; });
  // With no pair nothing is laid, and _fruits stays empty as Activate left it.
  if (!pair.first) return;
  Stand(*pair.first, false);
  Stand(*pair.second, true);
}

void PlayerChooseMiniGame::Stand(Fruit& fruit, bool right) {
  engine::GameObject* spot = (right ? rightPos : leftPos).TryGet();
  if (!spot) return;
  // Its origin is its spot once the table is up; until the player takes it, it rides the table.
  const float toRaised = plane ? _planeHight - plane->GetTransform().Position().y : 0;
  // For example, with the table at -1 and a raised height of 1.3, a spot at height -0.9 gives an
  // origin at 1.4.
  const engine::Vec3 origin = spot->GetTransform().Position() + engine::Vec3(0, toRaised, 0);
  fruit.SetOrgPos(right, origin, PositionOf(choseLeftPos), PositionOf(choseRightPos));
  fruit.Owner().SetParent(spot, false);
  fruit.GetTransform().SetLocalPosition(engine::Vec3(0, 0, 0));
  _fruits.push_back(fruit);
}

engine::Ray PlayerChooseMiniGame::GenerateMouseRay(const engine::Vec3& inputPosition) const {
  return ClipRay(*CameraManager::Instance().Current(), {inputPosition.x, inputPosition.y});
}

bool PlayerChooseMiniGame::CheckDragObj() const {
  const Fruit* dragged = _obj.TryGet();
  if (!dragged) return false;
  const float y = ScreenOf(dragged->GetTransform().Position()).y;
  // With edges at 200 and 700, a height of 450 counts, while exactly 200 or 700 sends the fruit
  // back.
  return _screenPosBot.y < y && y < _screenPos.y;
}

bool PlayerChooseMiniGame::CheckLeftRight() const {
  const Fruit* dragged = _obj.TryGet();
  return dragged && ScreenOf(dragged->GetTransform().Position()).x >= _screenPos.x;
}

void PlayerChooseMiniGame::Update() {
  if (State == MiniGameState::CheckTurn) {
    // On false, CheckTurn has itself put State back to Wait, so dragging resumes on the next
    // frame.
    if (!CheckTurn()) return;
    // Leaving CheckTurn at once makes this branch run a single time; otherwise every frame would
    // schedule another choice.
    State = MiniGameState::Load;
    if (MainAnimationController* girl = mainAnimationController.TryGet()) {
      girl->SetTriggerToIdle("Blindfold_to_Idle");
    }
    engine::tween::Sequence().At(kChoseFinishAfter, [this] { ChoseFinish(); }).SetTarget(Owner());
    return;
  }
  // Press and Hold use the current camera without checking it, so this test has to stay ahead of
  // them.
  if (State != MiniGameState::Wait || !CameraManager::Instance().Current()) return;
  const engine::Input& input = GetWorld().GetInput();
  // A live _obj means a drag is under way. Hold and Release dereference it unchecked, so they may
  // run only then.
  FollowDrag(input, static_cast<bool>(_obj),
             {[this](const engine::Vec2& pointer) { Press(pointer); },
              [this](const engine::Vec2& pointer) { Hold(pointer); }, [this] { Release(); }});
}

void PlayerChooseMiniGame::Press(const engine::Vec2& pointer) {
  engine::GameObject* hit = FruitUnder(GetWorld(), GenerateMouseRay({pointer, 0}));
  Fruit* fruit = hit ? hit->GetComponent<Fruit>() : nullptr;
  if (!fruit) return;
  _obj = *fruit;
  // Taken up, it leaves the table.
  if (fruit->Owner().Parent() != &Owner()) fruit->Owner().SetParent(&Owner(), true);
  // The normal lies along x, so either fruit is dragged at leftPos's depth and moves only in
  // height and z.
  _plane = DragPlane::Through(kDragPlaneNormal, PositionOf(leftPos));
}

void PlayerChooseMiniGame::Hold(const engine::Vec2& pointer) {
  const engine::Ray ray = CameraManager::Instance().Current()->ScreenPointToRay(pointer);
  // If the ray misses the plane, the fruit stays where it was.
  if (const auto enter = _plane.Raycast(ray)) _obj->GetTransform().SetPosition(ray.At(*enter));
}

void PlayerChooseMiniGame::Release() {
  Fruit& fruit = *_obj;
  if (CheckDragObj()) {
    engine::log::Info(" choose");
    const bool side = CheckLeftRight();
    // Say A was placed left and B, not yet placed, is dropped left: A goes back to the table and B
    // becomes the last one. The PlayerChose test keeps a placed fruit dropped again on its own
    // side from sending itself back.
    Fruit* last = _choseObj.TryGet();
    // A fruit newly put on the side the last one holds sends that one back.
    if (!fruit.PlayerChose() && _firstChose && last && last->ChosePos() == side) {
      last->MoveBackOriginPos();
    }
    _choseObj = fruit;
    fruit.MoveToChosePos(side);
    _firstChose = true;
  } else {
    fruit.MoveBackOriginPos();
  }
  _obj.Reset();
}

bool PlayerChooseMiniGame::CheckTurn() {
  engine::log::Info(" Check  Turn");
  for (const engine::Handle<Fruit>& fruit : _fruits) {
    // Handles whose fruit is gone are passed over and do not hold up the turn.
    if (fruit && !fruit->PlayerChose()) {
      engine::log::Info("{} / {}", fruit->Owner().Name(), _fruits.size());
      State = MiniGameState::Wait;
      return false;
    }
  }
  return true;
}

// The sender travels as a PlayerChooseMiniGame pointer, the type a handler must cast to. OnChoose
// runs inside this call.
void PlayerChooseMiniGame::ChoseFinish() { chooseEvent.Raise(this); }

void PlayerChooseMiniGame::OnChoose(const std::any&, const EventArgs&) {
  const FruitPair pair = BySide(_charaterChose);
  if (!pair.first) return;
  // Counted only once a pair is found; three choices take it from 3 to 0.
  --_turn;
  TakeToBlender(*pair.first, *pair.second, kAside);
}

void PlayerChooseMiniGame::TakeToBlender(Fruit& obj, Fruit& obj2, int z) {
  if (obj.Quality()) ++_result;
  MainAnimationController* girl = mainAnimationController.TryGet();
  if (girl) girl->Choice(obj.Quality());
  // The refused fruit slides outwards: from z 1.2 it goes to 6.2 if placed right, or to -3.8 if
  // placed left.
  const float aside = static_cast<float>(obj2.ChosePos() ? z : -z);
  engine::tween::MoveAxis(obj2.Owner(), kAlongZ, obj2.GetTransform().Position().z + aside,
                          kAsideSeconds);
  _leftBehind.push_back(obj2);
  // The throw comes about 5 seconds later, 4 for the table and 1 for the blender, so the callbacks
  // keep a handle and look the fruit up again.
  const engine::Handle<Fruit> taken(obj);
  MovePlane(kSunkTable, kSinkSeconds).SetEase(engine::Ease::OutQuart).OnComplete([this, taken] {
    if (MainAnimationController* drinker = mainAnimationController.TryGet()) {
      drinker->SetTriggerToIdle("");
    }
    MoveBlender(kBlenderAside, kBlenderInSeconds, engine::kDefaultEase, [this, taken] {
      if (Fruit* fruit = taken.TryGet()) ToBlender(*fruit);
    });
  });
}

void PlayerChooseMiniGame::AfterPour() {
  if (MainAnimationController* girl = mainAnimationController.TryGet()) {
    // The count of good fruits picks the reaction; the clamp keeps the cast within 0 to 3.
    const auto result = static_cast<AnimResult>(std::clamp(_result, 0, kTurns));
    girl->Drink(result, engine::Vec3(0, 0, 0), kDrinkDelay, kVomitDelay, true);
  }
  engine::tween::Sequence()
      .At(kEndViewAfter, [] { CameraManager::Instance().MoveEndGame(); })
      .SetTarget(Owner());
}

void PlayerChooseMiniGame::Deactivate() {
  // Goes first, so that no pending callback acts on props that LeaveTable removes. The needle
  // belongs to this game alone and is stopped separately.
  StopOwnSteps();
  if (engine::GameObject* dial = needle.TryGet()) StopStepsOf(dial);
  _obj.Reset();
  _choseObj.Reset();
  LeaveTable(" Deactivate");
}

}  // namespace Tovima::Minigame
