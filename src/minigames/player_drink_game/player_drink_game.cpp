/*
 * Drives each turn as a chain of timed tween steps, each handing control to the next method.
 * BeforeActivate resets the round and ends in Activate, which raises the table; once it is up,
 * TableUp lays the pair and sets State to Wait. A press accepted in that state leads through
 * ChoseFinish to TakeToBlender, which scores the pick and passes the fruit to the inherited
 * ToBlender. The sequences are targeted at Owner().
 */
#include "minigames/player_drink_game/player_drink_game.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "foundation/popups/base_popup_controller.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/game_assets.h"
#include "screens/heads_up/player_drink_popup.h"

#include <string>

namespace Tovima::Minigame {

namespace {

using Tovima::Assets::GameAssets;
using Tovima::UI::Popups::BasePopupController;
using Tovima::UI::Popups::PopupController;

// The game judges by `quality`, tosses the fruit from higher up than the needle game, and
// puts the filled cup back from the camera.
constexpr PlayerBlenderRules kPickRules{
    .throwRise = 1.4f,
    .checkEndCountsTurn = true,
    .cupStepsBack = true,
};

constexpr int kAlongZ = 2;
constexpr int kBaseLayer = 0;

}  // namespace

PlayerDrinkGame::PlayerDrinkGame() : Behaviour(kPickRules) {}

void PlayerDrinkGame::OnCloned(const engine::CloneMap& map) {
  PlayerBlenderGame::OnCloned(map);
  map.Remap(choseRight);
  map.Remap(choseLeft);
}

bool PlayerDrinkGame::RandomBoolean() { return engine::World::Current().Rng().Value() < 0.5f; }

void PlayerDrinkGame::Initialize() {
  i = this;
  playerChose_ = false;
  SetUpOnce(CameraManager::Instance().cameraPlayerDrink);
}

void PlayerDrinkGame::BeforeActivate(LevelConfig& config) {
  // Clears the score and the turn count before Activate, which comes last because it starts the
  // timed steps.
  LoadLevel();
  SetLevelConfig(config);
  GameAssets::i->ClearChild();
  if (blenderTranfrom) blenderTranfrom->GetTransform().SetPosition(_blenderPos);
  Activate();
}

void PlayerDrinkGame::LoadLevel() {
  _turn = kTurns;
  _index = 0;
  SetActivated(true);
  Owner().SetActive(true);
  _fruitChose.clear();
  _result = 0;
  NewCup();
  CameraManager::Instance().ReparePlayerDrink();
  PopupController::Instance().Show<UI::Popups::PlayerDrinkPopup>(
      false, BasePopupController::ShowAction::DoNothing);
  if (MainAnimationController* character = PlaceCharacter()) {
    character->Play("PlayerDrinkIdle", kBaseLayer);
  }
  SwitchCameras(true);
}

void PlayerDrinkGame::Activate() {
  if (MainAnimationController* character = mainAnimationController.TryGet()) {
    character->SetTriggerToDo("Lv2Start");
  }
  _fruits.clear();
  State = MiniGameState::Load;
  MovePlane(kSunkTable, 0);
  // With the header's times the table starts rising at 2 and takes 1, so TableUp runs at about 3
  // and the buttons are asked for at 4, when the fruits already lie there.
  engine::tween::Sequence()
      .At(kRiseAt,
          [this] {
            MovePlane(_planeHight, kRiseSeconds).SetEase(engine::Ease::OutQuart).OnComplete([this] {
              TableUp();
            });
          })
      .At(kShowAt, [this] { OnActive.Raise(std::string(kShow)); })
      .SetTarget(Owner());
}

void PlayerDrinkGame::TableUp() {
  // Drawn before LoadItem, whose callback to NextPair reads it.
  _temp = RandomBoolean();
  if (MainAnimationController* character = mainAnimationController.TryGet()) {
    character->SetTriggerToIdle("");
  }
  engine::log::Info("{} / {}", _temp, !_temp);
  LoadItem();
  State = MiniGameState::Wait;
}

void PlayerDrinkGame::LoadItem() {
  const FruitPair pair = NextPair([this] { return _temp; });
  if (!pair.first) return;
  _fruits.push_back(*Lay(pair.first, false));
  _fruits.push_back(*Lay(pair.second, true));
}

Fruit* PlayerDrinkGame::Lay(Fruit* fruit, bool right) {
  fruit->SetPosToPlayerDrink(right, PositionOf(choseLeft), PositionOf(choseRight));
  // It rests at its place, as large as the place shows it, and so goes down with the table.
  if (engine::GameObject* place = (right ? choseRight : choseLeft).TryGet()) {
    fruit->Owner().SetParent(place, false);
    fruit->GetTransform().SetLocalPosition(engine::Vec3(0, 0, 0));
  }
  return fruit;
}

void PlayerDrinkGame::ChoseBtn(bool leftRight) {
  playerChose_ = leftRight;
  OnActive.Raise(std::string(kHide));
  if (State != MiniGameState::Wait) return;
  // Leaving Wait at once keeps a second press from starting another sequence.
  State = MiniGameState::Load;
  engine::tween::Sequence().At(kChoseFinishAfter, [this] { ChoseFinish(); }).SetTarget(Owner());
}

void PlayerDrinkGame::ChoseFinish() {
  // BySide puts the fruit to take first and the one to leave second.
  const FruitPair pair = BySide(playerChose_);
  if (pair.first) TakeToBlender(*pair.first, *pair.second, kSlideAway);
}

void PlayerDrinkGame::TakeToBlender(Fruit& obj, Fruit& obj2, int z) {
  // The sign follows the side of the fruit left behind: with z at 5 it is 5 when ChosePos is true
  // and -5 otherwise, so a fruit at z 1 slides to 6 or to -4.
  const float slide = static_cast<float>(obj2.ChosePos() ? z : -z);
  if (obj.Quality()) ++_result;
  if (MainAnimationController* character = mainAnimationController.TryGet()) {
    character->Choice(obj.Quality());
  }
  MoveBlender(kBlenderAside, kBlenderInSeconds, engine::kDefaultEase);
  MovePlane(kSunkTable, kSinkSeconds).SetEase(engine::Ease::OutQuart);
  _leftBehind.push_back(obj2);
  // The steps run 2 and 3 after this call, when a fruit may already be gone, so they hold handles
  // and skip one that no longer resolves.
  const engine::Handle<Fruit> taken(obj);
  const engine::Handle<Fruit> other(obj2);
  engine::tween::Sequence()
      .At(kSlideAt,
          [other, slide] {
            if (Fruit* away = other.TryGet()) {
              // Read when the slide starts, not when it is set up, because the fruit may have
              // moved with the sinking table in between.
              const float z = away->GetTransform().Position().z + slide;
              engine::tween::MoveAxis(away->Owner(), kAlongZ, z, kSlideSeconds);
            }
          })
      .At(kThrowAt,
          [this, taken] {
            if (MainAnimationController* character = mainAnimationController.TryGet()) {
              character->SetTriggerToIdle("");
            }
            if (Fruit* fruit = taken.TryGet()) ToBlender(*fruit);
          })
      .SetTarget(Owner());
}

void PlayerDrinkGame::AfterPour() { CameraManager::Instance().MoveEndGame(); }

void PlayerDrinkGame::Deactivate() {
  StopOwnSteps();
  LeaveTable("");
}

}  // namespace Tovima::Minigame
