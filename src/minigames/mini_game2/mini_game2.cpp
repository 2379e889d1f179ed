/*
 * Plays each turn of the tray game: two fruits are laid out, the girl asks and glances, and the
 * boy takes the one the player chose. Activate loads a pair and opens input after a delay;
 * OnChoose locks the turn and leads to CarryOut, which hands both fruits to the shared
 * TakeToBlender. AfterThrow then clears the trays, and NextTurn leads back to Activate.
 * _fruitOnHand holds the current pair, left before right, and must be empty when Activate runs;
 * _fruits keeps the whole level's fruits for clean-up.
 */
#include "minigames/mini_game2/mini_game2.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "foundation/popups/base_popup_controller.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/emoji_bar.h"
#include "minigames/kit/emoji_generation.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/game_assets.h"
#include "minigames/kit/mam_animation.h"
#include "minigames/kit/progress_level.h"
#include "minigames/kit/ui_animation_item.h"
#include "minigames/level_config.h"
#include "screens/heads_up/mini_game2_popup.h"
#include "state/sound_manager.h"

#include <stdexcept>

namespace Tovima::Minigame {

namespace {

using Tovima::Assets::GameAssets;
using Tovima::UI::Popups::BasePopupController;
using Tovima::UI::Popups::PopupController;

// The tray game judges by `goodOrBad`, waits a second before each throw, straightens the fruit
// as it flies, the girl answers on her own voice, and a score of 0 loses the level.
constexpr LeftOrRightRules kTrayRules{
    .judgeByGoodOrBad = true,
    .partnerIsGirl = true,
    .goodTakeVoice = SoundType::AwGirl,
    .badTakeVoice = SoundType::HihiGirl,
    .goodTakeVoiceDelay = 2.5f,
    .badTakeVoiceDelay = 2.5f,
    .blenderWait = 1.0f,
    .straightenBeforeThrow = true,
    .logCheckEnd = true,
    .drinkDelay = 3.5f,
    .endVoices = {SoundType::HahaGirl, SoundType::YeahGirl, SoundType::OhNoGirl,
                  SoundType::CryGirl},
    .canLose = true,
};

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* found = object.TryGet()) found->SetActive(shown);
}

}  // namespace

MiniGame2::MiniGame2() : Behaviour(kTrayRules) {}

void MiniGame2::OnCloned(const engine::CloneMap& map) {
  LeftOrRightGame::OnCloned(map);
  for (auto* handle : {&playerTranform, &playerStandTransfrom, &choseRight, &choseLeft, &rightPos,
                       &leftPos, &minigame4Item}) {
    map.Remap(*handle);
  }
  map.Remap(MamRight);
  map.Remap(MamLeft);
  map.Remap(StandAnimController);
}

engine::Vec3 MiniGame2::RightPos() const { return rightPos->GetTransform().Position(); }
engine::Vec3 MiniGame2::LeftPos() const { return leftPos->GetTransform().Position(); }

bool MiniGame2::RandomBoolean() { return engine::World::Current().Rng().Range(0, 2) == 0; }

// OnChoose leads to CarryOut through its own delays, so a call to this interface hook is a
// programming error and fails loudly.
void MiniGame2::ChoseFinish() {
  throw std::logic_error("MiniGame2 carries out its choices itself");
}

void MiniGame2::Initialize() {
  i = this;
  playerChose_ = false;
  SetUpOnce();
}

// Nothing is dealt here, unlike in the card game: Activate loads one pair per turn, so the config
// has to be stored and the old lists cleared before it runs.
void MiniGame2::BeforeActivate(LevelConfig& config) {
  LoadLevel();
  GameAssets::i->ClearChild();
  _fruits.clear();
  _colors.clear();
  SetLevelConfig(config);
  if (EmojiBar* bar = emojiBar.TryGet()) {
    bar->Owner().SetActive(true);
    bar->Setup();
    bar->CheckMinMaxState();
  }
  if (ProgressLevel* dots = progress.TryGet()) dots->Setup(kTurns);
  if (blenderTranfrom) blenderTranfrom->GetTransform().SetPosition(_blenderPos);
  if (UI::UIAnimationItem* panel = uIAnimationItem.TryGet()) panel->Set();
  Activate();
}

void MiniGame2::LoadLevel() {
  SetShown(minigame4Item, false);
  SwitchLights(true);
  ResetScore();
  SetActivated(true);
  Owner().SetActive(true);
  DestroyFruits(_fruits);
  _fruits.clear();
  _fruitOnHand.clear();
  CameraManager::Instance().ReparePlayerDrink();
  PopupController::Instance().Show<UI::Popups::MiniGame2Popup>(
      false, BasePopupController::ShowAction::DismissCurrent);
  // The roles are the reverse of the card game: the boy drinks and the girl is the partner, yet
  // the two starting states are the same.
  if (MainAnimationController* boy = mainAnimationController.TryGet()) {
    PlaceCharacter(*boy, *playerTranform, "MiniGame1Idle");
  }
  if (MainAnimationController* girl = StandAnimController.TryGet()) {
    PlaceCharacter(*girl, *playerStandTransfrom, "MiniGame1NIdle");
  }
  if (_cup) GetWorld().Destroy(*_cup);
  // Emptied at once because the new cup comes only after a delay, and nothing may reach the
  // destroyed one meanwhile.
  _cup.Reset();
  engine::tween::DelayedCall(kCupAfter, [this] { NewCup(); }).SetTarget(Owner());
  SwitchCameras(true);
}

// CancelInvoke names no call, so another repeating call added to this class could be stopped along
// with the glance.
void MiniGame2::StopGlance() { CancelInvoke(); }

void MiniGame2::ForBothTrays(const std::function<void(MamAnimation&)>& act) {
  for (const engine::Handle<MamAnimation>& tray : {MamLeft, MamRight}) {
    if (MamAnimation* found = tray.TryGet()) act(*found);
  }
}

void MiniGame2::SetTraysShown(bool shown) {
  ForBothTrays([shown](MamAnimation& tray) { tray.Owner().SetActive(shown); });
}

void MiniGame2::Activate() {
  StopGlance();
  MainAnimationController* girl = StandAnimController.TryGet();
  if (girl) girl->SetBool("IsClickLeftRight", false);
  engine::tween::Sequence()
      .At(kTraysAt,
          [this] {
            SetTraysShown(true);
            ForBothTrays([](MamAnimation& tray) { tray.PlayIdle(); });
          })
      .SetTarget(Owner());
  // Each turn owns two slots: _turn at 3, 2 and 1 gives j as 0, 2 and 4, so a level with its own
  // list uses entries 0 to 5.
  const int j = 6 - 2 * _turn;
  // The left fruit must load first: it becomes index 0 of _fruitOnHand, and in random levels its
  // quality, kept in _temp, decides the right one's.
  LoadItem(j, *choseLeft);
  engine::tween::Sequence()
      .At(kRightFruitAt, [this, j] { LoadItem(j + 1, *choseRight); })
      .SetTarget(Owner());
  if (ProgressLevel* dots = progress.TryGet()) dots->UpdatePlaying(kTurns - _turn);
  if (girl) girl->SetTrigger("Choice");
  if (_turn == kTurns) {
    if (MainAnimationController* boy = mainAnimationController.TryGet()) {
      boy->SetTriggerToDo("IdletoBlind");
    }
  }
  State = MiniGameState::Load;
  engine::tween::Sequence()
      .At(kAskAt,
          [this] {
            SoundManager::Instance().PlaySfxGirl(SoundType::LeftOrRightGirl);
            State = MiniGameState::Wait;
            if (UI::UIAnimationItem* panel = uIAnimationItem.TryGet()) panel->Show();
            // The first glance comes at once; the repeat starts one period later, so the two do
            // not coincide.
            RepeatLook();
            InvokeRepeating([this] { RepeatLook(); }, kGlancePeriod, kGlancePeriod);
          })
      .SetTarget(Owner());
}

void MiniGame2::LoadItem(int j, engine::GameObject& hand) {
  LevelConfig* config = GetLevelConfig();
  Fruit* fruit = nullptr;
  if (config && config->RandomItem) {
    // The second fruit of a pair is of the other quality, so each pair holds one of each.
    const bool quality = j % 2 == 1 ? !_temp : RandomBoolean();
    // Kept for the next call: an even slot that drew good leaves true here, and the odd slot after
    // it then asks for a bad fruit.
    _temp = quality;
    fruit = GameAssets::i->GetRandomFruit(quality, j);
  } else if (config && j < static_cast<int>(config->AllItem.size()) && config->AllItem[j]) {
    fruit = GameAssets::i->CopyUnderPool(config->AllItem[j]);
  }
  // Reached when there is no config, the pool gives nothing, the list ends before j or its entry
  // is unset. The pair then stays short, and CarryOut skips the take.
  if (!fruit) {
    engine::log::Error("{}: no fruit for pair slot {}", Owner().Path(), j);
    return;
  }
  _fruitOnHand.push_back(*fruit);
  fruit->SetupOnHand(hand);
  _fruits.push_back(*fruit);
}

void MiniGame2::RepeatLook() {
  if (_fruitOnHand.empty() || !_fruitOnHand[0]) return;
  MainAnimationController* girl = StandAnimController.TryGet();
  if (!girl) return;
  // The glance follows the left fruit alone: good sets isLookLeft, bad sets IsLookRight. In a
  // random pair the other fruit is of the opposite quality, so the flag names the good fruit's
  // side.
  girl->SetBool(_fruitOnHand[0]->Quality() ? "isLookLeft" : "IsLookRight", true);
}

void MiniGame2::OnChoose(int index) {
  StopGlance();
  if (MainAnimationController* girl = StandAnimController.TryGet()) {
    girl->SetBool("IsClickLeftRight", true);
    girl->SetBool("IsLookRight", false);
    girl->SetBool("isLookLeft", false);
  }
  // One press at a time: the lock opens again when the press is dropped, when the take is done, or
  // in Deactivate.
  if (isSelected) return;
  isSelected = true;
  ForBothTrays([](MamAnimation& tray) { tray.Open(); });
  SoundManager::Instance().PlaySfx(SoundType::Pop);
  engine::tween::Sequence()
      .At(kCheckPressAt,
          [this, index] {
            // A press that comes while the game is not waiting is dropped.
            if (State != MiniGameState::Wait) {
              isSelected = false;
              return;
            }
            State = MiniGameState::Load;
            if (UI::UIAnimationItem* panel = uIAnimationItem.TryGet()) panel->Hide();
            for (const engine::Handle<Fruit>& fruit : _fruitOnHand) {
              if (fruit) fruit->PlayFx(engine::Vec3(0, 0, 0));
            }
            engine::tween::DelayedCall(kTakeTriggerAfter, [this, index] {
              CarryOut(index);
            }).SetTarget(Owner());
          })
      .SetTarget(Owner());
}

void MiniGame2::CarryOut(int index) {
  const bool takesLeft = index == kTakesLeftTray;
  if (MainAnimationController* boy = mainAnimationController.TryGet()) {
    // The boy's sides mirror the trays: the left tray goes with RightChoice and the RightBoy
    // voice.
    boy->SetTrigger(takesLeft ? "RightChoice" : "LeftChoice");
  }
  engine::tween::DelayedCall(kVoiceAfter, [takesLeft] {
    SoundManager::Instance().PlaySfxBoy(takesLeft ? SoundType::RightBoy : SoundType::LeftBoy);
  }).SetTarget(Owner());
  engine::tween::DelayedCall(kTakeAfter, [this, takesLeft] {
    // Either fruit may be destroyed during the delay. The take is then skipped, but the list is
    // still emptied and the lock released.
    if (_fruitOnHand.size() >= 2 && _fruitOnHand[0] && _fruitOnHand[1]) {
      Fruit& left = *_fruitOnHand[0];
      Fruit& right = *_fruitOnHand[1];
      if (takesLeft) {
        TakeToBlender(left, right, -2);
      } else {
        TakeToBlender(right, left, 2);
      }
    }
    _fruitOnHand.clear();
    isSelected = false;
  }).SetTarget(Owner());
}

void MiniGame2::AfterThrow(Fruit& other) {
  // This delay and the next both count from this call, not from each other.
  engine::tween::DelayedCall(kTraysIdleAfter, [this] {
    ForBothTrays([](MamAnimation& tray) { tray.SetIdle(); });
  }).SetTarget(Owner());
  engine::Handle<Fruit> leftOver = other;
  engine::tween::DelayedCall(kTraysGoneAfter, [this, leftOver] {
    SetTraysShown(false);
    if (leftOver) GetWorld().Destroy(leftOver->Owner());
  }).SetTarget(Owner());
}

// Both parameters are taken by value so that they live in the coroutine across the wait; a
// reference to the caller's temporary callback would dangle.
engine::Routine MiniGame2::Delay(float dura, std::function<void()> calback) {
  co_await engine::WaitSeconds(dura);
  if (calback) calback();
}

void MiniGame2::NextTurn() {
  StartRoutine(Delay(kNextTurnAfter, [this] { Activate(); }));
}

const char* MiniGame2::ScoreName() const { return MiniGameBase::ScoreName(_result); }

void MiniGame2::Deactivate() {
  // The tween that would open the lock is killed below, so without this a level left in the middle
  // of a press would make the next one ignore presses.
  isSelected = false;
  if (MainAnimationController* boy = mainAnimationController.TryGet()) {
    boy->Owner().GetTransform().SetPosition(engine::Vec3(0, 0, 0));
    boy->PlayIdle(0);
  }
  SetTraysShown(false);
  DestroyFruits(_fruits);
  DestroyCup();  // left by Back, it would wait for the next level
  engine::log::Info("{}", ScoreName());
  StopEverything();
  SwitchCameras(false);
  SetActivated(false);
  Owner().SetActive(false);
}

}  // namespace Tovima::Minigame
