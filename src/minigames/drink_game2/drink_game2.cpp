/*
 * Plays one round in which a drink is made behind a raised board and the player, as the boy,
 * answers whether to drink it. BeforeActivate sets the stage and goes straight into Activate,
 * whose timeline raises the board, makes the drink, shows the girl's reaction as a hint and then
 * opens State for the answer. PlayerChoose records the answer, ChoseFinish queues OpenPlane, and
 * the lowered board calls Ending, which hands over to EndDrunk or EndRefused. Drinking a bad drink
 * ends in the lose screen; the other outcomes go through CheckEnd to the win screen. _choseObj
 * carries the drink from LoadItem to Ending.
 */
#include "minigames/drink_game2/drink_game2.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "foundation/popups/base_popup_controller.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/emoji_generation.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/game_assets.h"
#include "minigames/kit/juice_trigger.h"
#include "minigames/kit/ui_animation_item.h"
#include "screens/heads_up/drink_game2_popup.h"
#include "screens/heads_up/tap_loop.h"
#include "screens/lose_popup.h"
#include "screens/win_popup.h"
#include "state/sound_manager.h"

namespace Tovima::Minigame {

namespace {

using Tovima::Assets::GameAssets;
using Tovima::UI::Popups::BasePopupController;
using Tovima::UI::Popups::PopupController;

constexpr const char* kCloseYourEyes = "Close Your Eyes";
constexpr const char* kImDone = "OK! I'm done!";

// How the boy takes a bad drink, by its food effect.
struct BadDrinkReaction {
  AnimResult result;
  engine::Vec3 vomitOffset;
  float delay;
  float vomitDelay;
  bool playVomit;
};
constexpr float kGoodDrinkDelay = 6.7f;
constexpr float kVomitDelay = 4.7f;

// Effects other than sour and spicy share the default row, the one that passes false for playVomit
// and has the longer delays, 8.4 and 8.1 against 6.8 and 4.7. EndDrunk asks for a reaction only
// when the drink is bad.
BadDrinkReaction ReactionTo(TypeFxFood effect) {
  switch (effect) {
    case TypeFxFood::Sour:
      return {AnimResult::Sour, {0, 0, 0}, 6.8f, kVomitDelay, true};
    case TypeFxFood::Spicy:
      return {AnimResult::Spicy, {0, 0, 0}, 6.8f, kVomitDelay, true};
    default:
      return {AnimResult::VeryBad, {0, 0.3f, 0}, 8.4f, 8.1f, false};
  }
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* found = object.TryGet()) found->SetActive(shown);
}

SoundManager& Sound() { return SoundManager::Instance(); }

}  // namespace

void DrinkGame2::OnCloned(const engine::CloneMap& map) {
  for (auto* handle : {&playerTranform, &playerStandTransfrom, &ChosePos, &plane, &BigTable,
                       &SmallTable, &minigame4Item, &chatBox, &HandLv2, &YesNoText, &sweat}) {
    map.Remap(*handle);
  }
  for (auto& part : bigTableParts) map.Remap(part);
  RemapLights(map);
  map.Remap(contenChatBox);
  map.Remap(WomenAnimationController);
  map.Remap(manAnimController);
  map.Remap(uIAnimationItem);
  map.Remap(emoji);
}

bool DrinkGame2::RandomBoolean() { return engine::World::Current().Rng().Value() < 0.5f; }

void DrinkGame2::Initialize() {
  i = this;
  SetUpHidden(CameraManager::Instance().cameraPlayerChoose);
}

// The config has to be stored before Activate, whose timeline later reads it through
// GetLevelConfig. ClearChild likewise comes before the new drink, which a listed level places
// beneath the same GameAssets object.
void DrinkGame2::BeforeActivate(LevelConfig& config) {
  if (UI::UIAnimationItem* panel = uIAnimationItem.TryGet()) panel->Set();
  LoadLevel();
  _fruits.clear();
  levelConfig_ = config;
  GameAssets::i->ClearChild();
  Activate();
}

void DrinkGame2::ShowChat(const char* text) {
  if (engine::Text* label = contenChatBox.TryGet()) label->text = text;
  SetShown(chatBox, true);
}

void DrinkGame2::SwitchLights(bool playing) { ShowLights(!playing, false, playing); }

void DrinkGame2::SwitchCameras(bool playing) {
  if (engine::Camera* main = CameraManager::Instance().cameraMain.TryGet()) {
    main->SetEnabled(!playing);
  }
  if (engine::Camera* camera = _camera.TryGet()) camera->SetEnabled(playing);
}

void DrinkGame2::LoadLevel() {
  for (const auto* character : {&manAnimController, &WomenAnimationController}) {
    if (MainAnimationController* found = character->TryGet()) found->Owner().SetActive(true);
  }
  SetShown(minigame4Item, false);
  SwitchLights(true);
  ShowChat(kCloseYourEyes);
  // The girl's spoken lines go out on her own voice, beside the board's rumble on the effects.
  engine::tween::Sequence()
      .At(kCloseEyesSoundAt, [] { Sound().PlaySfxGirl(SoundType::CloseEyes); })
      .At(kCloseEyesGoneAt, [this] { SetShown(chatBox, false); })
      .SetTarget(Owner());
  // ChoseFinish lowers this to 0, which lets CheckEnd through. With _index at 0, a listed level
  // starts again from its first entry.
  _turn = 1;
  _index = 0;
  activated_ = true;
  _result = 0;
  SetShown(BigTable, false);
  for (const auto& part : bigTableParts) SetShown(part, false);
  SetShown(SmallTable, true);
  Owner().SetActive(true);
  if (MainAnimationController* boy = manAnimController.TryGet()) {
    boy->ResetAllTriggers();
    boy->Owner().GetTransform().SetPosition(playerTranform->GetTransform().Position());
    engine::tween::Rotate(boy->Owner(), boyTurn, 0);
  }
  if (MainAnimationController* girl = WomenAnimationController.TryGet()) {
    girl->ResetAllTriggers();
    girl->Owner().GetTransform().SetPosition(playerStandTransfrom->GetTransform().Position());
    engine::tween::Rotate(girl->Owner(), girlTurn, 0);
  }
  CameraManager::Instance().ReparePlayerChoose();
  PopupController::Instance().Show<UI::Popups::DrinkGame2Popup>(
      false, BasePopupController::ShowAction::DismissCurrent);
  SwitchCameras(true);
}

// Changes the height alone and keeps x and z. A duration of 0 places the board at once, which is
// how Activate hides it before the rise.
void DrinkGame2::MovePlane(float height, float seconds) {
  engine::GameObject* board = plane.TryGet();
  if (!board) return;
  engine::Vec3 to = board->GetTransform().Position();
  to.y = height;
  engine::tween::Move(*board, to, seconds).SetEase(engine::Ease::OutQuart).SetTarget(Owner());
}

// Switches the tapping and not the hand itself, so the hand can rest in view until a later step
// hides it. Activate turns the tapping on again because the previous round's tell turned it off.
void DrinkGame2::SetHandTapping(bool tapping) {
  if (engine::GameObject* hand = HandLv2.TryGet()) {
    if (auto* tap = hand->GetComponent<TapLoop>()) tap->SetEnabled(tapping);
  }
}

void DrinkGame2::Activate() {
  SetShown(sweat, false);
  SetShown(HandLv2, false);
  SetHandTapping(true);
  CameraManager::Instance().ReparePlayerChoose();
  if (MainAnimationController* boy = manAnimController.TryGet()) {
    // The boy's graph keeps "Idle" as its resting flag, so the return to rest is set there.
    boy->SetBool("Idle", true);
    boy->Play("MiniGame2Idle", 0);
  }
  MainAnimationController* girl = WomenAnimationController.TryGet();
  if (girl) {
    girl->Play("PlayerDrinkIdle", 0);
    girl->SetTriggerToDo("Lv2Start");
  }
  SetShown(YesNoText, false);
  _fruits.clear();
  State = MiniGameState::Load;
  MovePlane(kPlaneHidden, 0);

  // The steps lean on each other: _temp has to be drawn before kTellAt, where LoadItem may use it,
  // and the drink has to exist before kAskAt lets the player answer. A change to these times must
  // keep that order.
  engine::tween::Sequence()
      .At(kPlaneRiseAt,
          [this] {
            Sound().PlaySfx(SoundType::UpAndDown);
            MovePlane(_planeHight, kPlaneSeconds);
          })
      .At(kDrawAt,
          [this] {
            _temp = RandomBoolean();
            if (MainAnimationController* her = WomenAnimationController.TryGet()) {
              her->SetTriggerToIdle("");
            }
            SetShown(HandLv2, true);
          })
      .At(kDoneAt,
          [this] {
            ShowChat(kImDone);
            Sound().PlaySfxGirl(SoundType::ImDone);
          })
      .At(kTellAt,
          [this] {
            SetHandTapping(false);
            LoadItem();
            // LoadItem has just started the drink's effect. It is stopped again while the player
            // decides, and ChoseFinish brings it back.
            for (const auto& drink : _fruits) {
              if (drink) drink->StopFx();
            }
            MainAnimationController* her = WomenAnimationController.TryGet();
            // This is the hint the player can read: a good drink shows the sweat and plays
            // ReactGood, and anything else, an empty list included, plays ReactBad.
            const bool good =
                !_fruits.empty() && _fruits[0] && _fruits[0]->GoodOrBad() == ::GoodOrBad::Good;
            if (good) SetShown(sweat, true);
            if (her) her->SetTriggerToDo(good ? "ReactGood" : "ReactBad");
          })
      .At(kAskAt,
          [this] {
            Sound().PlaySfxGirl(SoundType::YesNoGirl);
            if (UI::UIAnimationItem* panel = uIAnimationItem.TryGet()) panel->Show();
            // From here on PlayerChoose takes an answer; until now State was Load and a tap was
            // dropped.
            State = MiniGameState::Wait;
            SetShown(YesNoText, true);
            SetShown(chatBox, false);
          })
      .At(kHandAwayAt, [this] { SetShown(HandLv2, false); })
      .SetTarget(Owner());
}

// A random level passes over the list and uses the draw made in Activate; a listed level ignores
// that draw. With two entries and _index 0, the first is copied and _index becomes 1. An empty
// entry gives null and leaves _index as it was.
Fruit* DrinkGame2::MakeDrink() {
  LevelConfig* config = GetLevelConfig();
  if (config && config->RandomItem) return GameAssets::i->GetRandomDrink(_temp, false);
  if (config && _index < static_cast<int>(config->AllItem.size()) && config->AllItem[_index]) {
    engine::GameObject& copy =
        GetWorld().Instantiate(config->AllItem[_index]->Owner(), &GameAssets::i->Owner());
    ++_index;
    return copy.GetComponent<Fruit>();
  }
  return nullptr;
}

void DrinkGame2::LoadItem() {
  Fruit* drink = MakeDrink();
  if (!drink) {
    engine::log::Error("{}: the level lists no drink {}", Owner().Path(), _index);
    return;
  }
  // Origin and offer spot are the same point, because this drink is not dragged: it is made where
  // it will be drunk or refused.
  const engine::Vec3 at = ChosePos->GetTransform().Position();
  drink->SetOrgDrinkGame1(true, at, at, false);
  _fruits.push_back(*drink);
  drink->PlayFx(engine::Vec3(0, kFxAbove, 0));
  _choseObj = *drink;
}

// Closing State first means that a second tap, on either answer, finds Load and does nothing.
// _charaterChose has to be set before ChoseFinish, which picks the boy's voice by it.
void DrinkGame2::PlayerChoose(bool isChoose) {
  if (State != MiniGameState::Wait) return;
  State = MiniGameState::Load;
  if (UI::UIAnimationItem* panel = uIAnimationItem.TryGet()) panel->Hide();
  _charaterChose = isChoose;
  ChoseFinish();
  SetShown(YesNoText, false);
  SetShown(sweat, false);
}

// isSelected stays set from the answer until the board starts to open, so a repeated call in that
// time cannot lower _turn twice or queue a second opening.
void DrinkGame2::ChoseFinish() {
  if (isSelected) return;
  isSelected = true;
  --_turn;
  Sound().PlayVibrate();
  for (const auto& drink : _fruits) {
    if (drink) drink->PlayFx(engine::Vec3(0, kFxAbove, 0));
  }
  Sound().PlaySfxBoy(_charaterChose ? SoundType::YesBoy : SoundType::NoBoy);
  engine::tween::Sequence()
      .At(kOpenAfter,
          [this] {
            OpenPlane();
            isSelected = false;
          })
      .SetTarget(Owner());
}

// Ending hangs on the end of this move, so the characters react once the board is down. MovePlane
// returns nothing to attach that step to, which is why the move is written out here.
void DrinkGame2::OpenPlane() {
  Sound().PlaySfx(SoundType::UpAndDown);
  engine::GameObject* board = plane.TryGet();
  if (!board) return;
  engine::Vec3 to = board->GetTransform().Position();
  to.y = kPlaneDown;
  engine::tween::Move(*board, to, kPlaneSeconds)
      .SetEase(engine::Ease::OutQuart)
      .OnComplete([this] { Ending(); })
      .SetTarget(Owner());
}

void DrinkGame2::Ending() {
  CameraManager::Instance().LookFood();
  Fruit* drink = _choseObj.TryGet();
  if (!drink) return;
  const bool good = drink->Quality();
  if (_charaterChose) {
    EndDrunk(*drink, good);
  } else {
    EndRefused(*drink, good);
  }
}

// The girl's outcome is the reverse of the boy's: a good drink gives him Happy and her
// Choice(false), a bad one gives him SadWhenChoice and her Choice(true). Quality and effect are
// read up front, so the timed steps do not need the drink to be there still.
void DrinkGame2::EndDrunk(Fruit& drink, bool good) {
  MainAnimationController* boy = manAnimController.TryGet();
  MainAnimationController* girl = WomenAnimationController.TryGet();
  if (boy) boy->SetTrigger("Drink");
  // Only now can his hand take it from the table: a reaction that sweeps past it leaves it.
  if (!drink.Owner().GetComponent<JuiceTrigger>()) drink.Owner().AddComponent<JuiceTrigger>();
  drink.StopFx();
  const TypeFxFood effect = drink.TypeFxFood();
  if (good) {
    if (boy) {
      boy->SetTrigger("Happy");
      boy->Drink(AnimResult::VeryGood, engine::Vec3(0, 0, 0), kGoodDrinkDelay, kVomitDelay, true);
    }
    if (girl) girl->Choice(false);
  } else {
    if (boy) boy->SetTrigger("SadWhenChoice");
    if (girl) girl->Choice(true);
    const BadDrinkReaction how = ReactionTo(effect);
    if (boy) boy->Drink(how.result, how.vomitOffset, how.delay, how.vomitDelay, how.playVomit);
  }
  const bool hurts = effect == TypeFxFood::Sour || effect == TypeFxFood::Spicy;
  engine::tween::Sequence()
      .At(kEndVoiceAt,
          [good] { Sound().PlaySfxGirl(good ? SoundType::AwGirl : SoundType::YeahGirl); })
      .At(kEndViewAt, [] { CameraManager::Instance().EndMinigameDrink(); })
      .At(kLastVoiceAt,
          [good] { Sound().PlaySfxGirl(good ? SoundType::OhNoGirl : SoundType::HahaGirl); })
      .At(kBurstAt,
          [this, good, hurts] {
            if (EmojiGeneration* burst = emoji.TryGet()) burst->Init(good, !good && hurts);
          })
      .At(kResultAt,
          [this, good] {
            // A good drink goes through CheckEnd like a refusal; a bad one shows the lose screen
            // directly and does not look at _turn.
            if (good) {
              CheckEnd();
              return;
            }
            PopupController::Instance().Show<UI::Popups::LosePopup>(
                false, BasePopupController::ShowAction::DismissCurrent);
            Sound().PlaySfx(SoundType::Lose);
            Sound().PlayVibrate();
          })
      .SetTarget(Owner());
}

// Refusing a good drink is the boy's loss and refusing a bad one his gain, so his triggers and
// voices run against the quality. Both cases end in CheckEnd, not in the lose screen.
void DrinkGame2::EndRefused(Fruit& drink, bool good) {
  MainAnimationController* boy = manAnimController.TryGet();
  MainAnimationController* girl = WomenAnimationController.TryGet();
  if (boy) {
    boy->SetTriggerToDo(good ? "SadWhenChoice" : "Happy");
    boy->SetTrigger(good ? "EndBad" : "EndGood");
  }
  if (girl) girl->Choice(good);
  engine::Handle<Fruit> refused = drink;
  // Used at two points, kEndViewAt and kResultAt. Each call adds kSlideAway to the z the drink has
  // at that moment, so the slides add up. Holding a handle lets a destroyed drink be skipped.
  const auto slideAway = [this, refused] {
    Fruit* away = refused.TryGet();
    if (!away) return;
    engine::Vec3 to = away->GetTransform().Position();
    to.z += kSlideAway;
    engine::tween::Move(away->Owner(), to, kSlideSeconds)
        .SetEase(engine::Ease::OutQuart)
        .SetTarget(Owner());
  };
  engine::tween::Sequence()
      .At(kEndVoiceAt,
          [good] {
            Sound().PlaySfxGirl(good ? SoundType::YeahGirl : SoundType::AwGirl);
            Sound().PlaySfxBoy(good ? SoundType::AwBoy : SoundType::YeahBoy);
          })
      .At(kEndViewAt,
          [slideAway] {
            slideAway();
            CameraManager::Instance().EndMinigameDrink();
          })
      .At(kLastVoiceAt,
          [good] {
            Sound().PlaySfxGirl(good ? SoundType::HahaGirl : SoundType::OhNoGirl);
            Sound().PlaySfxBoy(good ? SoundType::OhNoBoy : SoundType::HahaBoy);
          })
      .At(kResultAt,
          [this, slideAway] {
            slideAway();
            CheckEnd();
          })
      .SetTarget(Owner());
}

void DrinkGame2::CheckEnd() {
  if (_turn > 0) return;
  PopupController::Instance().Show<UI::Popups::WinPopup>(
      false, BasePopupController::ShowAction::DismissCurrent, _result);
  Sound().PlaySfx(SoundType::Win);
  Sound().PlayVibrate();
}

void DrinkGame2::Deactivate() {
  // The step that clears this may be among those stopped below. Left set, it would make the next
  // round's ChoseFinish return at once and the board would stay up.
  isSelected = false;
  SetShown(BigTable, true);
  for (const auto& part : bigTableParts) SetShown(part, true);
  SetShown(SmallTable, false);
  SetShown(chatBox, false);
  // The tell and the hand belong to the turn: a level left while she sweats leaves no sweat.
  SetShown(sweat, false);
  SetShown(HandLv2, false);
  SetShown(YesNoText, false);
  if (MainAnimationController* boy = manAnimController.TryGet()) boy->PlayIdle(0);
  for (const auto& drink : _fruits) {
    if (drink) GetWorld().Destroy(drink->Owner());
  }
  Sound().StopSound();
  if (EmojiGeneration* burst = emoji.TryGet()) burst->ClearListEmoji();
  _fruits.clear();
  _choseObj.Reset();
  engine::log::Info(" Deactivate");
  // Stops the whole world's tweens, not just this game's. It comes before ReturnHome, so that a
  // tween started there would not be stopped with them.
  GetWorld().Tweens().KillAll();
  SwitchLights(false);
  ReturnHome();
  // LoadLevel switches both characters on again at this game's next start.
  for (const auto* character : {&manAnimController, &WomenAnimationController}) {
    if (MainAnimationController* found = character->TryGet()) found->Owner().SetActive(false);
  }
}

}  // namespace Tovima::Minigame
