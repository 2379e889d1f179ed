/*
 * Runs the blindfolded pick from the deal to the level's close. BeforeActivate clears the last
 * run, deals the fruits and starts the first turn; later turns enter Activate through NextTurn.
 * Two OnChoose calls fill _fruitOnHand, and the second starts a timeline that ends in
 * TakeToBlender, after which AfterThrow removes the fruit not taken. A card's number is its
 * fruit's position in _fruits, so that list must keep its order and length during a level. The
 * delayed steps are tied to Owner(), and Deactivate stops them.
 */
#include "minigames/mini_game1/mini_game1.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "foundation/popups/base_popup_controller.h"
#include "minigames/kit/blender_anim.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/cup_animation.h"
#include "minigames/kit/emoji_bar.h"
#include "minigames/kit/emoji_generation.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/fruit_item.h"
#include "minigames/kit/game_assets.h"
#include "minigames/kit/progress_level.h"
#include "minigames/kit/ui_animation_item.h"
#include "minigames/level_config.h"
#include "screens/heads_up/mini_game1_popup.h"
#include "state/game_base.h"
#include "state/sound_manager.h"

namespace Tovima::Minigame {

namespace {

using Tovima::Assets::GameAssets;
using Tovima::UI::Popups::BasePopupController;
using Tovima::UI::Popups::PopupController;

// The card game judges by `quality`, its partner is the boy, and it always ends in a win.
constexpr LeftOrRightRules kCardRules{};

// A random deal holds at most this many fruits of one quality.
constexpr int kMaxOfAQuality = 4;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* found = object.TryGet()) found->SetActive(shown);
}

}  // namespace

MiniGame1::MiniGame1() : Behaviour(kCardRules) {}

// The base repoints the handles it declares; those declared here have to be repointed as well, so
// a new handle field needs an entry.
void MiniGame1::OnCloned(const engine::CloneMap& map) {
  LeftOrRightGame::OnCloned(map);
  for (auto* handle : {&playerTranform, &playerStandTransfrom, &choseRight, &choseLeft, &rightPos,
                       &leftPos, &content, &fruitItem, &handTutorial, &minigame4Item}) {
    map.Remap(*handle);
  }
  map.Remap(manAnimController);
}

engine::Vec3 MiniGame1::RightPos() const { return rightPos->GetTransform().Position(); }
engine::Vec3 MiniGame1::LeftPos() const { return leftPos->GetTransform().Position(); }

bool MiniGame1::RandomBoolean() { return engine::World::Current().Rng().Value() < 0.5f; }

void MiniGame1::Initialize() {
  // Cleared here and not in LoadLevel, so the delayed return of the hand runs once per Initialize,
  // even if level 1 is started again.
  timeTutorial = false;
  i = this;
  playerChose_ = false;
  SetUpOnce();
}

// The order matters: LoadLevel destroys the old fruits while _fruits still names them and zeroes
// the quality counts, and LoadItem needs the config stored just before it.
void MiniGame1::BeforeActivate(LevelConfig& config) {
  LoadLevel();
  GameAssets::i->ClearChild();
  _fruits.clear();
  _colors.clear();
  SetLevelConfig(config);
  LoadItem();
  _hand = 0;
  if (blenderTranfrom) blenderTranfrom->GetTransform().SetPosition(_blenderPos);
  if (UI::UIAnimationItem* panel = uIAnimationItem.TryGet()) panel->Set();
  if (EmojiBar* bar = emojiBar.TryGet()) {
    bar->Owner().SetActive(true);
    if (ProgressLevel* dots = progress.TryGet()) dots->Setup(kTurns);
    bar->Setup();
    bar->CheckMinMaxState();
  }
  Activate();
}

void MiniGame1::LoadLevel() {
  SetShown(minigame4Item, false);
  SwitchLights(true);
  _numberGood = 0;
  _numberBad = 0;
  ResetScore();
  SetActivated(true);
  Owner().SetActive(true);
  ClearFruits();
  _fruitOnHand.clear();
  NewCup();
  CameraManager::Instance().ReparePlayerDrink();
  PopupController::Instance().Show<UI::Popups::MiniGame1Popup>(
      false, BasePopupController::ShowAction::DismissCurrent);
  if (MainAnimationController* girl = mainAnimationController.TryGet()) {
    PlaceCharacter(*girl, *playerTranform, "MiniGame1Idle");
  }
  if (MainAnimationController* boy = manAnimController.TryGet()) {
    PlaceCharacter(*boy, *playerStandTransfrom, "MiniGame1NIdle");
  }
  DestroyCards();
  SwitchCameras(true);
}

void MiniGame1::DestroyCards() {
  for (const engine::Handle<engine::GameObject>& card : _fruitItems) {
    if (card) GetWorld().Destroy(*card);
  }
  _fruitItems.clear();
}

void MiniGame1::ClearFruits() {
  DestroyFruits(_fruits);
  _fruits.clear();
}

void MiniGame1::LoadItem() {
  LevelConfig* config = GetLevelConfig();
  if (config && config->RandomItem) {
    DealRandom();
    return;
  }
  if (!config) return;
  for (const engine::Handle<Fruit>& entry : config->AllItem) {
    if (!entry) continue;
    if (Fruit* fruit = GameAssets::i->CopyUnderPool(entry)) AddCard(*fruit);
  }
}

void MiniGame1::DealRandom() {
  // Cards 0 to 3 always hold two good fruits and two bad ones; the caps make the whole deal
  // four of each.
  int good = 0;
  for (int card = 0; card < 2; ++card) good += SetupFruit(RandomBoolean(), card) ? 1 : 0;
  // Two bad cards force two good ones, and two good cards force two bad ones. With one of each,
  // the third is drawn and the fourth is its opposite: good, bad, then a drawn bad gives a good
  // fourth.
  const bool third = good == 0 ? true : good == 2 ? false : RandomBoolean();
  const bool dealtThird = SetupFruit(third, 2);
  const bool fourth = good == 0 ? true : good == 2 ? false : !dealtThird;
  SetupFruit(fourth, 3);
  // The caps in SetupFruit settle the rest: if cards 4 and 5 come out good, the good count reaches
  // 4 and cards 6 and 7 are turned bad.
  for (int card = 4; card < kRandomCards; ++card) SetupFruit(RandomBoolean(), card);
}

// The counters follow the quality asked for after capping, and go up even when no fruit is found.
// The answer is the fruit's own quality when there is one, and DealRandom balances its first four
// cards by it.
bool MiniGame1::SetupFruit(bool quality, int index) {
  if (_numberBad >= kMaxOfAQuality) quality = true;
  if (_numberGood >= kMaxOfAQuality) quality = false;
  ++(quality ? _numberGood : _numberBad);
  Fruit* fruit = GameAssets::i->GetRandomFruit(quality, index);
  if (!fruit) return quality;
  AddCard(*fruit);
  return fruit->Quality();
}

// The fruit is listed before its card is made, so size minus one is its index: the third fruit
// gets 2. Without a template or parent the fruit stays listed but has no card.
void MiniGame1::AddCard(Fruit& fruit) {
  _fruits.push_back(fruit);
  fruit.PlayFx(engine::Vec3(0, 0, 0));
  if (!fruitItem || !content) return;
  engine::GameObject& card = GetWorld().Instantiate(*fruitItem, content.TryGet());
  card.SetActive(true);
  if (FruitItem* item = card.GetComponentInChildren<FruitItem>()) {
    item->Setup(fruit.Icon(), static_cast<int>(_fruits.size()) - 1);
  }
  _fruitItems.push_back(card);
}

void MiniGame1::Activate() {
  if (_turn == kTurns) {
    if (MainAnimationController* girl = mainAnimationController.TryGet()) {
      girl->SetTriggerToDo("IdletoBlind");
    }
  }
  State = MiniGameState::Load;
  engine::tween::Sequence()
      .At(kPanelInAt,
          [this] {
            if (UI::UIAnimationItem* panel = uIAnimationItem.TryGet()) panel->Show();
            State = MiniGameState::Wait;
          })
      .SetTarget(Owner());
  // Counts the turns already played: with _turn at 3, 2 and 1 the dots get 0, 1 and 2.
  if (ProgressLevel* dots = progress.TryGet()) dots->UpdatePlaying(kTurns - _turn);
  _hand = 0;
}

// In the first turn of level 1 the first tap hides the hand and checks again 1.2 s later. A quick
// second tap has set _hand to 2 by then, so the hand stays hidden. Other taps just hide it.
void MiniGame1::HandleTutorial() {
  if (GameBase::CurrentLevel() == 1 && _turn == kTurns && !timeTutorial) {
    timeTutorial = true;
    SetShown(handTutorial, false);
    // The hand comes back to point at a second card while only one is picked.
    engine::tween::Sequence()
        .At(kTutorialBackAt, [this] { SetShown(handTutorial, _hand == 1); })
        .SetTarget(Owner());
    return;
  }
  SetShown(handTutorial, false);
}

void MiniGame1::HoldUp(Fruit& fruit, engine::GameObject& point) {
  fruit.Owner().SetParent(&point, true);
  engine::tween::LocalRotate(fruit.Owner(), engine::Vec3(0, 0, 0), 0);
  fruit.GetTransform().SetLocalPosition(engine::Vec3(0, 0, 0));
}

void MiniGame1::OnChoose(int index) {
  HandleTutorial();
  SoundManager::Instance().PlaySfx(SoundType::Pop);
  if (index < 0 || index >= static_cast<int>(_fruits.size()) || !_fruits[index]) return;
  Fruit& fruit = *_fruits[static_cast<size_t>(index)];
  _fruitOnHand.push_back(fruit);
  if (auto* body = fruit.Owner().GetComponent<engine::RigidBody>()) {
    // Otherwise gravity or leftover speed could carry the body away from the hand it is parented
    // to.
    body->use_gravity = false;
    body->SetVelocity(engine::Vec3(0, 0, 0));
  }
  MainAnimationController* boy = manAnimController.TryGet();
  // The first pick goes to choseLeft and the second to choseRight, in the order they enter
  // _fruitOnHand; the timeline relies on index 0 being the first.
  if (_hand == 0) {
    HoldUp(fruit, *choseLeft);
    _hand = 1;
    if (boy) boy->SetTrigger("Choice");
    State = MiniGameState::Wait;
    return;
  }
  HoldUp(fruit, *choseRight);
  // Leaves Wait at once, because the panel hides only 1.2 s later.
  State = MiniGameState::CheckEnd;
  if (boy) boy->SetTrigger("Choice2");
  _hand = 2;
  RunTurnTimeline();
}

void MiniGame1::RunTurnTimeline() {
  // Drawn when she picks, so the draw falls in the same place of the run whatever the frame
  // rate; r below one half takes the first pick.
  auto takesFirst = std::make_shared<bool>(false);
  // The steps run after this method has returned, so they share the drawn result through a
  // pointer. The draw at 3.0 s must stay ahead of the steps at 3.8 s and 5.0 s that read it.
  engine::tween::Sequence()
      .At(kBoyAsksAt,
          [this] {
            SoundManager::Instance().PlaySfxBoy(SoundType::LeftOrRightBoy);
            if (UI::UIAnimationItem* panel = uIAnimationItem.TryGet()) panel->Hide();
          })
      .At(kGirlPicksAt,
          [this, takesFirst] {
            *takesFirst = GetWorld().Rng().Value() < 0.5f;
            if (MainAnimationController* girl = mainAnimationController.TryGet()) {
              // Sides are mirrored: the first pick hangs at choseLeft but is taken with
              // RightChoice and announced with RightGirl.
              girl->SetTrigger(*takesFirst ? "RightChoice" : "LeftChoice");
            }
          })
      .At(kGirlSaysAt,
          [takesFirst] {
            SoundManager::Instance().PlaySfxGirl(*takesFirst ? SoundType::RightGirl
                                                             : SoundType::LeftGirl);
          })
      .At(kTakeAt,
          [this, takesFirst] {
            if (_fruitOnHand.size() < 2 || !_fruitOnHand[0] || !_fruitOnHand[1]) return;
            Fruit& first = *_fruitOnHand[0];
            Fruit& second = *_fruitOnHand[1];
            if (*takesFirst) {
              TakeToBlender(first, second, kTakenFirstSide);
            } else {
              TakeToBlender(second, first, kTakenSecondSide);
            }
            // The next turn's first pick must land at index 0 again.
            _fruitOnHand.clear();
          })
      .SetTarget(Owner());
}

void MiniGame1::AfterThrow(Fruit& other) {
  if (MainAnimationController* boy = manAnimController.TryGet()) {
    boy->SetTrigger("Blindfold_to_Idle");
  }
  // Held as a handle, since the fruit may be destroyed during the wait; the check then skips it.
  engine::Handle<Fruit> leftOver = other;
  engine::tween::DelayedCall(kOtherFruitGoneAfter, [leftOver] {
    if (leftOver) engine::World::Current().Destroy(leftOver->Owner());
  }).SetTarget(Owner());
}

void MiniGame1::Deactivate() {
  // Comes first so that no delayed step is left to act on the objects destroyed below.
  StopEverything();
  if (MainAnimationController* girl = mainAnimationController.TryGet()) {
    girl->Owner().GetTransform().SetPosition(engine::Vec3(0, 0, 0));
    girl->PlayIdle(0);
  }
  DestroyFruits(_fruits);
  // Left by Back, the cards not taken and the cup would wait for the next deal.
  DestroyCards();
  DestroyCup();
  SwitchCameras(false);
  SetActivated(false);
  Owner().SetActive(false);
  if (MainAnimationController* girl = mainAnimationController.TryGet()) {
    girl->Owner().SetActive(false);
  }
  if (MainAnimationController* boy = manAnimController.TryGet()) boy->Owner().SetActive(false);
}

}  // namespace Tovima::Minigame
