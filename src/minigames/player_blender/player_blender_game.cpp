/*
 * Runs the steps shared by the games in which fruits are thrown into a blender and poured into a
 * cup. Control passes from one tween callback to the next: a thrown fruit reaches Landed, then
 * CheckEnd either calls NextTurn or goes on to Blending, Pouring, FillCup and AfterPour. _turn
 * decides which way it goes, _fruitChose gathers what has landed, and waterColor and _colors carry
 * the mix from the jar to the cup. StopOwnSteps breaks the chain off, and LeaveTable clears the
 * table and returns home.
 */
#include "minigames/player_blender/player_blender_game.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "foundation/popups/base_popup_controller.h"
#include "minigames/kit/blender_anim.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/cup_animation.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/game_assets.h"

namespace Tovima::Minigame {

namespace {

using Tovima::UI::Popups::BasePopupController;
using Tovima::UI::Popups::PopupController;

constexpr int kAlongX = 0;
constexpr int kAlongY = 1;
constexpr int kAlongZ = 2;
constexpr int kBaseLayer = 0;
const engine::Vec3 kFacingTheTable{0, 90, 0};
const engine::Vec3 kCupTurn{0, 100, 0};
// A thrown fruit's size is 3 / (turns + 3): the first throws of a level are the smallest.
constexpr float kThrowSizeTurns = 3;
// The juice is the plain mean of a level's three fruits.
constexpr float kLandedFruits = 3;
constexpr int kFruitsAPair = 2;

// Tweens are looked up by the address of an object's Tracked part, so components and game objects
// can both serve as keys.
const engine::Tracked* Key(const engine::Tracked& tracked) { return &tracked; }

// Destroys the whole fruit object, not just its Fruit component. Fruits already gone are skipped,
// and the emptied list makes a second call harmless.
void DestroyAll(std::vector<engine::Handle<Fruit>>& fruits) {
  for (const engine::Handle<Fruit>& fruit : fruits) {
    if (fruit) engine::World::Current().Destroy(fruit->Owner());
  }
  fruits.clear();
}

}  // namespace

void PlayerBlenderGame::OnCloned(const engine::CloneMap& map) {
  for (auto* handle : {&playerTranform, &blenderTranfrom, &intoBlender, &cupPos, &plane, &_cup}) {
    map.Remap(*handle);
  }
  map.Remap(mainAnimationController);
  map.Remap(_blenderAnim);
  map.Remap(_cupAnimation);
}

void PlayerBlenderGame::SetUpOnce(const engine::Handle<engine::Camera>& camera) {
  SetUpHidden(camera);
  if (engine::GameObject* blender = blenderTranfrom.TryGet()) {
    _blenderAnim = blender->GetComponentInChildren<BlenderAnim>(true);
    // Measured from the authored place, so this has to run before MoveBlender first shifts the
    // blender.
    _blenderPos = blender->GetTransform().Position() + engine::Vec3(0, 0, -kBlenderAside);
  }
}

void PlayerBlenderGame::NewCup() {
  if (_cup) GetWorld().Destroy(*_cup);
  // Cleared before the pool is asked, so without a new cup the later steps find none and pass over
  // it.
  _cup.Reset();
  const engine::Handle<engine::GameObject> original = Assets::GameAssets::i->GetCup();
  if (!original) {
    engine::log::Error("{}: the asset pool has no cup", Owner().Path());
    return;
  }
  engine::GameObject& cup = GetWorld().Instantiate(*original, &Owner());
  cup.SetActive(true);
  _cup = cup;
  _cupAnimation = cup.GetComponentInChildren<CupAnimation>(true);
  engine::tween::Rotate(cup, kCupTurn, 0);
  if (cupPos) {
    // The cup waits to one side along z; FillCup slides it in to cupPos.
    cup.GetTransform().SetPosition(cupPos->GetTransform().Position() +
                                   engine::Vec3(0, 0, kCupAside));
  }
}

MainAnimationController* PlayerBlenderGame::PlaceCharacter() {
  MainAnimationController* character = mainAnimationController.TryGet();
  if (!character) return nullptr;
  character->Owner().SetActive(true);
  // A trigger left from an earlier level must not start an animation in this one.
  character->ResetAllTriggers();
  if (playerTranform) {
    character->Owner().GetTransform().SetPosition(playerTranform->GetTransform().Position());
  }
  engine::tween::Rotate(character->Owner(), kFacingTheTable, 0);
  return character;
}

void PlayerBlenderGame::SwitchCameras(bool playing) {
  if (engine::Camera* main = CameraManager::Instance().cameraMain.TryGet()) {
    main->SetEnabled(!playing);
  }
  if (engine::Camera* own = _camera.TryGet()) own->SetEnabled(playing);
}

// The shift is relative to where the blender stands at the call: from z 2, a shift of -0.5 ends at
// 1.5. A call during another move would measure from halfway. Without a blender, done is never
// called and the chain stops.
void PlayerBlenderGame::MoveBlender(float by, float seconds, engine::Ease ease,
                                    std::function<void()> done) {
  engine::GameObject* blender = blenderTranfrom.TryGet();
  if (!blender) return;
  const float z = blender->GetTransform().Position().z + by;
  engine::TweenHandle move = engine::tween::MoveAxis(*blender, kAlongZ, z, seconds).SetEase(ease);
  if (done) move.OnComplete(std::move(done));
}

engine::TweenHandle PlayerBlenderGame::MovePlane(float height, float seconds) {
  if (!plane) return {};
  return engine::tween::MoveAxis(*plane, kAlongY, height, seconds);
}

// Each axis has its own tween: x and z run straight to the blender while y rises above it and then
// drops, which together make an arc. The end of the z move, plus a short delay, counts as the
// landing.
void PlayerBlenderGame::HardFuirtToBlender(Fruit& obj) {
  engine::GameObject* blender = blenderTranfrom.TryGet();
  if (!blender) return;
  const engine::Vec3 over = blender->GetTransform().Position();
  const float into = intoBlender ? intoBlender->GetTransform().Position().y : over.y;
  engine::GameObject& fruit = obj.Owner();
  // It flies on its own, whatever held it, and shrinks to its size in the jar.
  fruit.SetParent(&Owner(), true);
  // With _turn at 3 the size is 0.5, at 2 it is 0.6 and at 1 it is 0.75.
  engine::tween::Scale(fruit, kThrowSizeTurns / (static_cast<float>(_turn) + kThrowSizeTurns),
                       kThrowSeconds);
  // The callbacks hold handles, not references, because the fruit may be destroyed while it is
  // still in the air.
  const engine::Handle<engine::GameObject> thrown(fruit);
  engine::tween::MoveAxis(fruit, kAlongY, over.y + rules_.throwRise, kThrowRiseSeconds)
      .OnComplete([thrown, into] {
        if (thrown) engine::tween::MoveAxis(*thrown, kAlongY, into, kThrowDropSeconds);
      });
  engine::tween::MoveAxis(fruit, kAlongX, over.x, kThrowSeconds);
  const engine::Handle<Fruit> landing(obj);
  engine::tween::MoveAxis(fruit, kAlongZ, over.z, kThrowSeconds).OnComplete([this, landing] {
    engine::tween::DelayedCall(kLandedAfter, [this, landing] {
      if (Fruit* landed = landing.TryGet()) Landed(*landed);
    }).SetTarget(Owner());
  });
}

void PlayerBlenderGame::ToBlender(Fruit& fruit) {
  if (fruit.Type() == Fruit::TypeFruit::Hard) {
    HardFuirtToBlender(fruit);
  } else {
    JuiceFruitToBlender(fruit);
  }
}

// Gives both fruits or neither, so a caller has to check for the empty pair. goodOnRight is asked
// only for a random pair, once for each.
FruitPair PlayerBlenderGame::NextPair(const std::function<bool()>& goodOnRight) {
  LevelConfig* config = GetLevelConfig();
  FruitPair pair;
  if (config && config->RandomItem) {
    Fruit* good = Assets::GameAssets::i->GetRandomFruit(true, 0);
    Fruit* bad = Assets::GameAssets::i->GetRandomFruit(false, 0);
    const bool right = goodOnRight();
    pair = {right ? bad : good, right ? good : bad};
  } else if (config) {
    // A level's own list holds a pair a turn, the left fruit first.
    const size_t first = kFruitsAPair * static_cast<size_t>(_index);
    // With _index at 2 the pair is items 4 and 5. A list of five items has no partner for item 4,
    // so that turn gets no pair.
    if (first + 1 < config->AllItem.size()) {
      pair = {Assets::GameAssets::i->CopyUnderPool(config->AllItem[first]),
              Assets::GameAssets::i->CopyUnderPool(config->AllItem[first + 1])};
    }
  }
  // Advanced even when no pair was found, so the next call moves on; the message below therefore
  // counts turns from 1.
  ++_index;
  if (!pair.first || !pair.second) {
    engine::log::Error("{}: no pair of fruits for turn {}", Owner().Path(), _index);
    return {};
  }
  return pair;
}

// The chosen fruit comes first in the result and the other second; _fruits itself stays as it is.
FruitPair PlayerBlenderGame::BySide(bool right) const {
  if (_fruits.size() < kFruitsAPair || !_fruits[0] || !_fruits[1]) {
    engine::log::Error("{}: no pair to choose from", Owner().Path());
    return {};
  }
  Fruit* first = _fruits[0].TryGet();
  Fruit* second = _fruits[1].TryGet();
  // Only the first fruit's side is checked, so the two must stand on opposite sides. If right is
  // asked for and the first stands left, the second is returned as chosen.
  if (first->ChosePos() == right) return {first, second};
  return {second, first};
}

// The fruit joins the mix and the blender before CheckEnd, because that call may already take the
// colors of all landed fruits.
void PlayerBlenderGame::Landed(Fruit& fruit) {
  _fruitChose.push_back(fruit);
  fruit.Owner().SetParent(blenderTranfrom.TryGet(), true);
  CheckEnd();
}

void PlayerBlenderGame::CheckEnd() {
  engine::log::Info(" Check End");
  // Where this rule is off, the game itself has to lower _turn before the fruit lands. With it on,
  // a _turn of 1 becomes 0 here and the blending starts.
  if (rules_.checkEndCountsTurn) --_turn;
  if (_turn > 0) {
    MoveBlender(-kBlenderAside, kBlenderInSeconds, engine::Ease::OutQuint, [this] { NextTurn(); });
    return;
  }
  // Taken now, while the fruits still exist: Blending soon destroys them, and FillCup needs the
  // color later.
  waterColor = GetColor();
  Blending();
}

// Also refills _colors, which the blender and the cup receive along with the mixed color.
engine::Color PlayerBlenderGame::GetColor() {
  _colors.clear();
  engine::Color sum{0, 0, 0, 0};
  for (const engine::Handle<Fruit>& fruit : _fruitChose) {
    if (!fruit) continue;
    const engine::Color& color = fruit->Color();
    engine::log::Info("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
    _colors.push_back(color);
    sum = {sum.r + color.r, sum.g + color.g, sum.b + color.b, sum.a + color.a};
  }
  // The divisor is fixed, so this is a mean only when three fruits are there: reds of 0.9, 0.6 and
  // 0.3 give 0.6.
  return {sum.r / kLandedFruits, sum.g / kLandedFruits, sum.b / kLandedFruits,
          sum.a / kLandedFruits};
}

void PlayerBlenderGame::Blending() {
  if (BlenderAnim* blender = _blenderAnim.TryGet()) blender->Blending(waterColor, _colors);
  engine::tween::Sequence()
      .At(kFruitsGoneAt, [this] { DestroyAll(_fruitChose); })
      .At(kPourAt, [this] { Pouring(); })
      .SetTarget(Owner());
}

// Without a blender the chain ends here, as FillCup is called only when its move along z is done.
void PlayerBlenderGame::Pouring() {
  if (BlenderAnim* anim = _blenderAnim.TryGet()) anim->Pouring();
  engine::GameObject* blender = blenderTranfrom.TryGet();
  if (!blender) return;
  // Read once, before either move starts, so the rise and the shift are both measured from the
  // same spot.
  const engine::Vec3 at = blender->GetTransform().Position();
  engine::tween::MoveAxis(*blender, kAlongY, at.y + kPourRise, kPourSeconds);
  engine::tween::MoveAxis(*blender, kAlongZ, at.z + kPourTowardsCup, kPourSeconds)
      .OnComplete([this] { FillCup(); });
}

void PlayerBlenderGame::FillCup() {
  engine::GameObject* cup = _cup.TryGet();
  const engine::Vec3 place = cupPos ? cupPos->GetTransform().Position() : engine::Vec3(0, 0, 0);
  if (cup) engine::tween::MoveAxis(*cup, kAlongZ, place.z, kCupInSeconds);
  if (CupAnimation* juice = _cupAnimation.TryGet()) juice->TakeJuice(waterColor, _colors);
  engine::tween::Sequence()
      .At(kCupBackAfter,
          [this, place] {
            // Looked up again, since the cup may have been destroyed or replaced during the wait.
            if (engine::GameObject* filled = _cup.TryGet()) {
              engine::tween::MoveAxis(*filled, kAlongZ, place.z + kCupBack, kCupBackSeconds);
              if (rules_.cupStepsBack) {
                engine::tween::MoveAxis(*filled, kAlongX, place.x - kCupStepBack, kCupBackSeconds);
              }
            }
            // AfterPour waits for the blender to be out of the way, not for the cup's own moves.
            MoveBlender(kBlenderAway, kBlenderAwaySeconds, engine::kDefaultEase,
                        [this] { AfterPour(); });
          })
      .SetTarget(Owner());
}

void PlayerBlenderGame::StopStepsOf(const engine::Tracked* target) {
  if (target) GetWorld().Tweens().KillTarget(target);
}

// Stops this game's tweens target by target and leaves those of other objects running. A tween is
// found only under its own target, so objects and components are listed separately, and anything
// newly animated has to be added here.
void PlayerBlenderGame::StopOwnSteps() {
  StopStepsOf(Key(Owner()));
  for (const auto* object : {&plane, &blenderTranfrom, &_cup}) {
    if (engine::GameObject* found = object->TryGet()) StopStepsOf(Key(*found));
  }
  if (BlenderAnim* blender = _blenderAnim.TryGet()) {
    StopStepsOf(Key(*blender));
    StopStepsOf(Key(blender->Owner()));
    if (blender->_juices) StopStepsOf(Key(blender->_juices->Owner()));
  }
  if (CupAnimation* cup = _cupAnimation.TryGet()) {
    StopStepsOf(Key(*cup));
    if (cup->juices) StopStepsOf(Key(cup->juices->Owner()));
  }
  if (MainAnimationController* character = mainAnimationController.TryGet()) {
    StopStepsOf(Key(*character));
    StopStepsOf(Key(character->Owner()));
  }
  if (engine::Camera* camera = _camera.TryGet()) StopStepsOf(Key(camera->Owner()));
  for (const auto* list : {&_fruits, &_fruitChose, &_leftBehind}) {
    for (const engine::Handle<Fruit>& fruit : *list) {
      if (fruit) StopStepsOf(Key(fruit->Owner()));
    }
  }
}

// Stops no tweens itself. StopOwnSteps finds the fruits through the three lists emptied here, so
// it has to run before this when steps are still pending.
void PlayerBlenderGame::LeaveTable(const std::string& firstLog) {
  if (MainAnimationController* character = mainAnimationController.TryGet()) {
    character->Owner().GetTransform().SetPosition(engine::Vec3(0, 0, 0));
    // The idle pose is set while the character is still active, before it is hidden.
    character->PlayIdle(kBaseLayer);
    character->Owner().SetActive(false);
  }
  DestroyAll(_fruitChose);
  DestroyAll(_fruits);
  DestroyAll(_leftBehind);
  if (!firstLog.empty()) engine::log::Info("{}", firstLog);
  engine::log::Info("{}", ScoreName(_result));
  // Comes last, once the props are cleared, because it hides this game's own object.
  ReturnHome();
}

}  // namespace Tovima::Minigame
