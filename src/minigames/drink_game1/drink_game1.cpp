/*
 * Runs a single turn as a chain of timed tweens with one stretch of player input in the middle.
 * BeforeActivate resets the stage and queues Activate, which raises the table; when the table
 * arrives, the drinks are laid, State opens for input and the girl's answer is drawn. Update turns
 * the pointer into a drag through Press, Hold and Release, and a drink dropped in the band leads
 * by way of CheckTurn to ChoseFinish. From there sequences play the answer, the reaction and the
 * win screen. _obj is the drink in hand, _choseObj the one offered, and Deactivate lets go of
 * both.
 */
#include "minigames/drink_game1/drink_game1.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/popups/base_popup_controller.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/emoji_generation.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/game_assets.h"
#include "minigames/kit/juice_trigger.h"
#include "screens/heads_up/drink_game1_popup.h"
#include "screens/win_popup.h"
#include "state/sound_manager.h"

namespace Tovima::Minigame {

namespace {

using Tovima::Assets::GameAssets;
using Tovima::UI::Popups::BasePopupController;
using Tovima::UI::Popups::PopupController;

constexpr int kBaseLayer = 0;
constexpr int kAlongY = 1;
constexpr int kAlongZ = 2;
const engine::Vec3 kFacingTheTable{0, 90, 0};
// The drag plane faces the camera, which looks along -x.
const engine::Vec3 kDragPlaneNormal{1, 0, 0};
const engine::Vec3 kFxAbove{0, 0.4f, 0};
// Shared by the table, the needle, the leftover drink and the push. The table and the leftover
// drink need the same ease as well as the same duration, or the drink would part from the table
// top on the way down.
constexpr engine::Ease kTableEase = engine::Ease::OutQuart;

const DrinkEnding kGoodEnding{AnimResult::VeryGood, {0, 0, 0}, 6.7f, 4.7f};
const DrinkEnding kSourEnding{AnimResult::Sour, {0, 0, 0}, 6.8f, 4.7f};
const DrinkEnding kSpicyEnding{AnimResult::Spicy, {0, 0, 0}, 6.8f, 4.7f};
const DrinkEnding kVomitEnding{AnimResult::VeryBad, {0, 0.45f, 0.1f}, 9.0f, 8.1f};

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* found = object.TryGet()) found->SetActive(shown);
}

bool SpicyOrSour(const Fruit& drink) {
  return drink.TypeFxFood() == TypeFxFood::Spicy || drink.TypeFxFood() == TypeFxFood::Sour;
}

}  // namespace

// Points the clone's handles at the clone's own objects. A new authored handle has to be added
// here too, or the clone would keep the one it was copied with.
void DrinkGame1::OnCloned(const engine::CloneMap& map) {
  for (auto* handle :
       {&playerTranform, &RightPos, &LeftPos, &chooseTranform, &chooseTranformBot, &ChosePos,
        &plane, &needle, &minigame4Item, &handTutorial, &YesNoText, &offerBand}) {
    map.Remap(*handle);
  }
  RemapLights(map);
  map.Remap(WomenAnimationController);
  map.Remap(manAnimController);
  map.Remap(emoji);
}

void DrinkGame1::Initialize() {
  i = this;
  SetUpHidden(CameraManager::Instance().cameraDrinkGame1);
}

// The drinks are laid well after this returns, so the config is stored here for LoadItem to read
// later. ClearChild has to run before the new drinks exist, since LoadItem puts its copies beneath
// the same GameAssets object.
void DrinkGame1::BeforeActivate(LevelConfig& config) {
  LoadLevel();
  _fruits.clear();
  levelConfig_ = config;
  GameAssets::i->ClearChild();
  if (MainAnimationController* girl = WomenAnimationController.TryGet()) {
    girl->SetTriggerToDo("IdletoBlind");
  }
  if (plane) {
    const engine::Vec3 at = plane->GetTransform().Position();
    engine::tween::Move(*plane, {at.x, 0, at.z}, 0);
  }
  engine::tween::DelayedCall(kActivateAt, [this] { Activate(); }).SetTarget(Owner());
}

void DrinkGame1::LoadLevel() {
  SetShown(YesNoText, false);
  _screenPos = _screenPosBot = engine::Vec3(0, 0, 0);
  SetShown(minigame4Item, false);
  ShowLights(false, false, true);
  // A game left in the middle of a drag or an answer keeps its gate; the new level is busy
  // until its turn opens it, so nothing of the last one is carried out in the meantime.
  State = MiniGameState::Load;
  _obj.Reset();
  _choseObj.Reset();
  // One turn per level: ChoseFinish takes this to 0, which is what lets CheckEnd through. With
  // _index back at 0, a replay of a listed level starts from its first two entries again.
  _turn = 1;
  _index = 0;
  activated_ = true;
  _result = 0;
  Owner().SetActive(true);
  ShowBand(false);
  if (MainAnimationController* girl = WomenAnimationController.TryGet()) {
    girl->Owner().SetActive(true);
    girl->ResetAllTriggers();
    if (playerTranform) girl->GetTransform().SetPosition(PositionOf(playerTranform));
    engine::tween::Rotate(girl->Owner(), kFacingTheTable, 0);
    girl->Play("DrinkGame1", kBaseLayer);
  }
  CameraManager& cameras = CameraManager::Instance();
  // Preparing the choose rig needs that camera; a scene without it still hands the screen from
  // the main camera to this game's own.
  if (cameras.cameraPlayerChoose) {
    cameras.ReparePlayerChoose();
  } else if (engine::Camera* main = cameras.cameraMain.TryGet()) {
    main->SetEnabled(false);
  }
  PopupController::Instance().Show<UI::Popups::DrinkGame1Popup>(
      false, BasePopupController::ShowAction::DismissCurrent);
  if (engine::Camera* camera = _camera.TryGet()) {
    camera->SetEnabled(true);
    // Measured anew at every start, so the band follows the screen the level is played on.
    _screenPos = ScreenOf(PositionOf(chooseTranform));
    _screenPosBot = ScreenOf(PositionOf(chooseTranformBot));
    FitBand(camera->ScreenSize());
  }
  if (MainAnimationController* boy = manAnimController.TryGet()) {
    boy->GetTransform().SetPosition(engine::Vec3(0, 0, 0));
  }
}

engine::Vec3 DrinkGame1::ScreenOf(const engine::Vec3& world) const {
  const engine::Camera* camera = _camera.TryGet();
  return camera ? camera->WorldToScreenPoint(world) : engine::Vec3(0, 0, 0);
}

void DrinkGame1::Activate() {
  SetShown(YesNoText, false);
  _fruits.clear();
  State = MiniGameState::Load;
  if (needle) engine::tween::LocalRotate(*needle, {0, 0, 0}, 0);
  RaiseTable();
}

// The end of the climb starts the turn. The drinks are laid on a table that has stopped moving,
// and the answer is drawn in the same callback that opens the input, so it is settled before
// Update can take a drag.
void DrinkGame1::RaiseTable() {
  SoundManager::Instance().PlaySfx(SoundType::UpAndDown);
  if (!plane) {
    engine::log::Error("{}: no table to raise", Owner().Path());
    return;
  }
  const engine::Vec3 at = plane->GetTransform().Position();
  engine::tween::Move(*plane, {at.x, _planeHight, at.z}, kTableSeconds)
      .SetEase(kTableEase)
      .OnComplete([this] {
        LoadItem();
        State = MiniGameState::Wait;
        SwingNeedle();
      })
      .SetTarget(Owner());
}

// Draws the angle and settles the answer from it in one step, so that what the dial shows and what
// she says agree. An angle of 12 means yes, -12 means no, and exactly 0 means yes.
engine::Vec3 DrinkGame1::GetRandomDir() {
  const float angle = GetWorld().Rng().Range(-kNeedleReach, kNeedleReach);
  _charaterChose = MakeAnswer(angle);
  return {0, 0, angle};
}

void DrinkGame1::SwingNeedle() {
  const engine::Vec3 turn = GetRandomDir();
  if (needle) engine::tween::LocalRotate(*needle, turn, kNeedleSeconds).SetEase(kTableEase);
}

void DrinkGame1::LoadItem() {
  LevelConfig* config = GetLevelConfig();
  Fruit* right = nullptr;
  Fruit* left = nullptr;
  // A random level ignores AllItem. A listed one needs two entries from _index on: with two
  // entries and _index 0 the test is 1 < 2 and passes, with a single entry it is 1 < 1 and no turn
  // is laid.
  if (config && config->RandomItem) {
    right = GameAssets::i->GetRandomDrink(true, false);
    left = GameAssets::i->GetRandomDrink(false, false);
  } else if (config && _index + 1 < static_cast<int>(config->AllItem.size())) {
    // Plays with a copy, so that Deactivate can destroy it and leave the level's own entry alone.
    // An empty entry, or a copy without a Fruit, gives null and fails the check below.
    auto copy = [this](const engine::Handle<Fruit>& entry) -> Fruit* {
      if (!entry) return nullptr;
      engine::GameObject& made = GetWorld().Instantiate(entry->Owner(), &GameAssets::i->Owner());
      return made.GetComponent<Fruit>();
    };
    right = copy(config->AllItem[static_cast<size_t>(_index)]);
    left = copy(config->AllItem[static_cast<size_t>(_index) + 1]);
    _index += 2;
  }
  if (!right || !left) {
    // The level's data holds fewer than two drinks: the turn cannot be laid.
    engine::log::Error("{}: the level lists no two drinks from entry {}", Owner().Path(), _index);
    return;
  }
  const engine::Vec3 offer = PositionOf(ChosePos);
  right->SetOrgDrinkGame1(true, PositionOf(RightPos), offer, true);
  left->SetOrgDrinkGame1(false, PositionOf(LeftPos), offer, true);
  for (Fruit* drink : {right, left}) {
    _fruits.push_back(*drink);
    drink->PlayFx(kFxAbove);
  }
}

engine::Ray DrinkGame1::GenerateMouseRay(const engine::Vec3& inputPosition) const {
  return ClipRay(*_camera, {inputPosition.x, inputPosition.y});
}

// Judges height alone, so a drink far to one side still counts. With the edges at 400 and 700, a
// drink at 400 is in and one at 701 is out.
bool DrinkGame1::CheckDragObj() const {
  const Fruit* dragged = _obj.TryGet();
  if (!dragged) return false;
  const float y = ScreenOf(dragged->GetTransform().Position()).y;
  return _screenPosBot.y <= y && y <= _screenPos.y;
}

void DrinkGame1::Update() {
  // Setting State back to Load first makes this run once per offered drink; otherwise each frame
  // would queue another ChoseFinish.
  if (State == MiniGameState::CheckTurn) {
    State = MiniGameState::Load;
    ShowBand(false);
    if (MainAnimationController* girl = WomenAnimationController.TryGet()) {
      girl->SetTrigger("Blindfold_to_Idle");
    }
    engine::tween::DelayedCall(kChoseFinishAfter, [this] { ChoseFinish(); }).SetTarget(Owner());
    return;
  }
  if (State != MiniGameState::Wait || !_camera) return;
  const engine::Input& input = GetWorld().GetInput();
  FollowDrag(input, static_cast<bool>(_obj),
             {[this](const engine::Vec2& pointer) { Press(pointer); },
              [this](const engine::Vec2& pointer) { Hold(pointer); }, [this] { Release(); }});
}

// A press that finds no fruit leaves _obj empty and starts no drag. The plane's normal lies along
// x, so the held drink takes the x of LeftPos, whichever side it came from, and moves in y and z
// alone.
void DrinkGame1::Press(const engine::Vec2& pointer) {
  engine::GameObject* hit = FruitUnder(GetWorld(), GenerateMouseRay({pointer, 0}));
  Fruit* drink = hit ? hit->GetComponent<Fruit>() : nullptr;
  if (!drink) return;
  _obj = *drink;
  _plane = DragPlane::Through(kDragPlaneNormal, PositionOf(LeftPos));
  ShowBand(true);
}

void DrinkGame1::Hold(const engine::Vec2& pointer) {
  const engine::Ray ray = _camera->ScreenPointToRay(pointer);
  if (const auto enter = _plane.Raycast(ray)) _obj->GetTransform().SetPosition(ray.At(*enter));
}

// _obj is let go last, because CheckDragObj reads the height from it. After an accepted drop the
// band stays up until Update sees CheckTurn; a rejected drop hides it right away.
void DrinkGame1::Release() {
  Fruit& drink = *_obj;
  if (CheckDragObj()) {
    _choseObj = drink;
    drink.MoveToChosePos();
  } else {
    drink.MoveBackOriginPos();
    ShowBand(false);
  }
  _obj.Reset();
}

void DrinkGame1::ShowBand(bool shown) { SetShown(offerBand, shown); }

// Turns screen heights into anchor fractions: on a screen 1000 high, edges at 400 and 700 become
// 0.4 and 0.7. A height of zero is turned away before the division.
void DrinkGame1::FitBand(const engine::Vec2& screen) {
  auto* rect = offerBand ? offerBand->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || screen.y <= 0) return;
  // Across the whole width, since only the height is judged.
  rect->anchor_min = {0, _screenPosBot.y / screen.y};
  rect->anchor_max = {1, _screenPos.y / screen.y};
  rect->anchored_position = {0, 0};
  rect->size_delta = {0, 0};
}

void DrinkGame1::ChoseFinish() {
  SetShown(handTutorial, false);
  --_turn;
  Fruit* drink = _choseObj.TryGet();
  if (!drink || _fruits.size() < 2) {
    engine::log::Error("{}: no offered drink to answer", Owner().Path());
    return;
  }
  // The result follows the drink's quality alone; whether she accepts it makes no difference to
  // the count.
  if (drink->Quality()) ++_result;
  const bool fromRight = drink->OriginPos();
  if (Fruit* other = _fruits[fromRight ? 1 : 0].TryGet()) {
    // Leaves the other drink one unit beside the offered one, on its own side: with the offer at z
    // 2, the left drink goes to 1 and the right one to 3.
    const float aside = drink->GetTransform().Position().z + (fromRight ? -kAside : kAside);
    engine::tween::MoveAxis(other->Owner(), kAlongZ, aside, kAsideSeconds);
  }
  SoundManager::Instance().PlaySfxBoy(SoundType::YesNoBoy);
  SetShown(YesNoText, true);
  // Has to be set before the sequence is built, since the last step's time is worked out there: 4
  // + 11 = 15 seconds to the win screen when she accepts, 4 + 8 = 12 when she refuses.
  time = _charaterChose ? kAcceptTime : kRefuseTime;

  engine::Handle<Fruit> offered = *drink;
  engine::tween::Sequence()
      .At(kAnswerAt,
          [this] {
            MainAnimationController* girl = WomenAnimationController.TryGet();
            SoundManager::Instance().PlaySfxGirl(_charaterChose ? SoundType::YesGirl
                                                                : SoundType::NoGirl);
            if (girl) girl->SetTrigger(_charaterChose ? "Choice" : "Refuse");
            SetShown(YesNoText, false);
          })
      .At(kReactionAt,
          [this, offered] {
            if (Fruit* drink = offered.TryGet()) React(*drink);
          })
      .At(kReactionAt + time, [this] { CheckEnd(); })
      .SetTarget(Owner());
}

void DrinkGame1::SinkTable() {
  SoundManager::Instance().PlaySfx(SoundType::UpAndDown);
  if (!plane) return;
  const engine::Vec3 at = plane->GetTransform().Position();
  engine::tween::Move(*plane, {at.x, 0, at.z}, kTableSeconds)
      .SetEase(kTableEase)
      .SetTarget(Owner());
  // The drink that was not offered still stands on the table: it goes down with it rather than
  // hang in the air.
  for (const engine::Handle<Fruit>& drink : _fruits) {
    if (!drink || drink == _choseObj) continue;
    // Takes off the table's starting height, so the drink keeps its clearance: at 2.3 over a table
    // at 1.9, it ends at 0.4 as the table reaches 0.
    const float down = drink->GetTransform().Position().y - at.y;
    engine::tween::MoveAxis(drink->Owner(), kAlongY, down, kTableSeconds).SetEase(kTableEase);
  }
}

void DrinkGame1::React(Fruit& drink) {
  SinkTable();
  const bool good = drink.Quality();
  MainAnimationController* girl = WomenAnimationController.TryGet();
  // Pleased when her answer turns out right, let down when it does not.
  if (girl) girl->SetTrigger(_charaterChose == good ? "Happy" : "SadWhenChoice");
  _charaterChose ? AnswerAccept(drink) : AnswerRefuse(drink);
}

void DrinkGame1::AnswerAccept(Fruit& drink) {
  const bool good = drink.Quality();
  MainAnimationController* girl = WomenAnimationController.TryGet();
  drink.StopFx();
  // Her hand takes it from the table as she reaches for it.
  if (!drink.Owner().GetComponent<JuiceTrigger>()) drink.Owner().AddComponent<JuiceTrigger>();
  if (girl) {
    girl->SetTrigger("Drink");
    const DrinkEnding ending = EndingOf(drink);
    girl->Drink(ending.result, ending.vomitOffset, ending.delay, ending.vomitDelay, true);
  }
  const bool verryBad = !good && SpicyOrSour(drink);
  // This sequence starts at kReactionAt, while the constants count from ChoseFinish, so
  // kReactionAt is taken off each: the voice comes 5 - 4 = 1 second in, the drinking sound at 5
  // and the emoji at 7. The steps hold copied flags, so they do not depend on the drink still
  // being there.
  engine::tween::Sequence()
      .At(kAcceptVoiceAt - kReactionAt,
          [good] {
            SoundManager::Instance().PlaySfxGirl(good ? SoundType::YeahGirl : SoundType::OhNoGirl);
          })
      .At(kDrinkSoundAt - kReactionAt,
          [] { SoundManager::Instance().PlaySfxGirl(SoundType::Drink); })
      .At(kEmojiAt - kReactionAt,
          [this, good, verryBad] {
            if (EmojiGeneration* burst = emoji.TryGet()) burst->Init(good, verryBad);
          })
      .SetTarget(Owner());
}

void DrinkGame1::AnswerRefuse(Fruit& drink) {
  const bool good = drink.Quality();
  if (MainAnimationController* girl = WomenAnimationController.TryGet()) {
    girl->SetTrigger(good ? "EndBad" : "EndGood");
  }
  engine::Handle<Fruit> refused = drink;
  engine::tween::Sequence()
      .At(kRefuseVoiceAt - kReactionAt,
          [good] {
            SoundManager::Instance().PlaySfxGirl(good ? SoundType::RegretGirl
                                                      : SoundType::YeahGirl);
          })
      .At(kPushAt - kReactionAt,
          [refused] {
            Fruit* pushed = refused.TryGet();
            if (!pushed) return;
            const float z = pushed->GetTransform().Position().z + kPush;
            engine::tween::MoveAxis(pushed->Owner(), kAlongZ, z, kPushSeconds).SetEase(kTableEase);
          })
      .At(kRefuseLastVoiceAt - kReactionAt,
          [good] {
            SoundManager::Instance().PlaySfxGirl(good ? SoundType::OhNoGirl : SoundType::HahaGirl);
          })
      .SetTarget(Owner());
}

// Quality is tested first, so a good drink with a sour or spicy effect still gets the good ending.
// A bad drink with neither effect ends in vomit.
DrinkEnding DrinkGame1::EndingOf(const Fruit& drink) {
  if (drink.Quality()) return kGoodEnding;
  if (drink.TypeFxFood() == TypeFxFood::Sour) return kSourEnding;
  if (drink.TypeFxFood() == TypeFxFood::Spicy) return kSpicyEnding;
  return kVomitEnding;
}

void DrinkGame1::CheckEnd() {
  if (_turn > 0) return;
  PopupController::Instance().Show<UI::Popups::WinPopup>(
      false, BasePopupController::ShowAction::DismissCurrent, _result);
  SoundManager& sound = SoundManager::Instance();
  sound.PlayVibrate();
  sound.PlaySfx(SoundType::Win);
}

// The waiting steps would act on drinks and characters that are being put away, so the tweens are
// stopped first. KillAll works on the whole world's tweens, not just on this game's.
void DrinkGame1::Deactivate() {
  GetWorld().Tweens().KillAll();
  if (MainAnimationController* girl = WomenAnimationController.TryGet()) girl->PlayIdle(kBaseLayer);
  SoundManager::Instance().StopSound();
  if (EmojiGeneration* burst = emoji.TryGet()) burst->ClearListEmoji();
  for (const engine::Handle<Fruit>& drink : _fruits) {
    if (drink) GetWorld().Destroy(drink->Owner());
  }
  _fruits.clear();
  _obj.Reset();
  _choseObj.Reset();
  ShowBand(false);
  ShowLights(true, false, false);
  ReturnHome();
}

}  // namespace Tovima::Minigame
