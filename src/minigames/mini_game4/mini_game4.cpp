/*
 * Plays a one-tap level from set-up to tear-down. BeforeActivate stores the config and LoadLevel
 * deals the prizes and starts the intro; once that ends, Update runs the arrow and turns the first
 * tap into two timelines, Smash for the paste and AfterSmash for the reaction. Data passes between
 * the timed steps through members: disToothpastOnTable gives indexOnTable, that picks the prize
 * copied into itemToTake, and its tag and Fruit data set stateItem, which chooses voices and
 * effects. TakeItemOnTable raises isWWin, after which Update counts down to the win screen. The
 * steps rely on their order in time, so the constants in the header must keep it.
 */
#include "minigames/mini_game4/mini_game4.h"

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "foundation/popups/base_popup_controller.h"
#include "minigames/kit/arrow_controller.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/game_assets.h"
#include "minigames/kit/item_trigger.h"
#include "screens/heads_up/mini_game4_popup.h"
#include "screens/win_popup.h"
#include "state/game_base.h"
#include "state/sound_manager.h"

namespace Tovima::Minigame {

namespace {

using Tovima::Assets::GameAssets;
using Tovima::UI::Popups::BasePopupController;
using Tovima::UI::Popups::PopupController;

constexpr int kPrimaryButton = 0;
// A dealt level's arrow speed: a whole number from the first to the second, that one excluded.
constexpr int kDealtSpeedMin = 1200;
constexpr int kDealtSpeedEnd = 1401;

// A prize needs one of these three tags: TakeItemOnTable sets stateItem and raises isWWin only in
// the branch of a tag it knows.
constexpr const char* kTagFruit = "Fruit";
constexpr const char* kTagGift = "itemMiniGame4";
constexpr const char* kTagCake = "CreamCake";

// Like the two helpers below, takes an empty handle as nothing to do, so an authored object may be
// left out without a check at the call.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* found = object.TryGet()) found->SetActive(shown);
}

void PlayFx(const engine::Handle<engine::ParticleSystem>& fx) {
  if (engine::ParticleSystem* found = fx.TryGet()) found->Play();
}

void StopFx(const engine::Handle<engine::ParticleSystem>& fx) {
  if (engine::ParticleSystem* found = fx.TryGet()) found->Stop();
}

void PlayAnimation(const engine::Handle<engine::GameObject>& object) {
  if (engine::GameObject* found = object.TryGet()) {
    if (auto* animation = found->GetComponent<engine::Animation>()) animation->Play();
  }
}

SoundManager& Sound() { return SoundManager::Instance(); }

}  // namespace

// The authored handles of a fresh clone still name the original's objects; each is pointed at its
// counterpart here, so a new authored handle has to join these lists. Run-time handles are left
// out: LoadLevel looks arrowController up again through the remapped arrow, and the prizes are
// made per level.
void MiniGame4::OnCloned(const engine::CloneMap& map) {
  for (auto* handle : {&arrow,
                       &toothpaste,
                       &energy_bar,
                       &tutorial,
                       &chatBox,
                       &toothpasteFly,
                       &handTutorial,
                       &womanTransform,
                       &manTransform,
                       &cameraTransform,
                       &cameraPlayTransform,
                       &cameraCheckEndTransform,
                       &transformItemToTake,
                       &womanTransformSmashCreamCake,
                       &pointTableStart,
                       &pointTableEnd,
                       &pointTable1,
                       &pointTable2,
                       &pointTable3,
                       &pointTable4,
                       &startToothpasteFly}) {
    map.Remap(*handle);
  }
  // By reference, so that the handles in the vector itself change and not copies of them.
  for (auto& slot : listTransformItem) map.Remap(slot);
  RemapLights(map);
  map.Remap(womanAnimationController);
  map.Remap(manAnimationController);
  for (auto* fx : {&fxVomit, &fxSour, &fxSpicy, &fxSpicy1, &fxToothpaste, &fxToothpaste2}) {
    map.Remap(*fx);
  }
}

void MiniGame4::Initialize() {
  // The static handle follows whichever instance was initialised last.
  i = this;
  SetUpHidden(CameraManager::Instance().cameraMiniGame4);
}

void MiniGame4::BeforeActivate(LevelConfig& config) {
  // Stored before LoadLevel, because LoadItems asks GetLevelConfig for the prizes and the arrow's
  // speed.
  levelConfig_ = config;
  LoadLevel();
}

// The first two flags are opposites, so one set replaces the other; the third stays off in both
// states.
void MiniGame4::SwitchLights(bool playing) { ShowLights(!playing, playing, false); }

// The table runs towards smaller z, hence start minus point: with the start at z 2 and a point at
// z -1 the distance is 3. A missing point counts as 0, which as a slot boundary is met by every
// distance from 0 up.
float MiniGame4::DistanceOf(const engine::Handle<engine::GameObject>& point) const {
  if (!pointTableStart || !point) return 0;
  return pointTableStart->GetTransform().Position().z - point->GetTransform().Position().z;
}

// Sets up a fresh round, whether or not one was played before: the round's flags are cleared and
// the old prizes removed before new ones are dealt. The win timer is not reset here; that is left
// to Win's caller and Deactivate.
void MiniGame4::LoadLevel() {
  activated_ = true;
  Owner().SetActive(true);
  // Deactivate switches both characters off, so they have to come back before IntroGame poses
  // them.
  for (const auto* character : {&manAnimationController, &womanAnimationController}) {
    if (MainAnimationController* found = character->TryGet()) found->Owner().SetActive(true);
  }
  SwitchLights(true);
  if (engine::Camera* camera = _camera.TryGet()) camera->SetEnabled(true);
  heightTable = DistanceOf(pointTableEnd);
  SetShown(chatBox, false);
  smashDone = false;
  isWWin = false;
  isShowWinPopup = false;
  // Prizes of an earlier load go first; otherwise the new ones would be dealt into slots that are
  // still taken.
  for (const auto& item : listItem) {
    if (engine::GameObject* found = item.TryGet()) GetWorld().Destroy(*found);
  }
  listItem.clear();
  // Looked up anew on each load, and emptied if there is no arrow object, in which case Update
  // leaves the distance as it is.
  arrowController = arrow ? arrow->GetComponent<ArrowController>() : nullptr;
  if (ArrowController* bar = arrowController.TryGet()) {
    // The bar gets the table's length before it is put at its start position.
    bar->heightTable = heightTable;
    bar->SetPositionArrow();
  }
  PopupController::Instance().Show<UI::Popups::MiniGame4Popup>(
      false, BasePopupController::ShowAction::DismissCurrent);
  LoadItems();
  IntroGame();
}

// Fills the slots in one of two ways: a config with RandomItem draws templates and a speed, any
// other uses its own prize list and arrowSpeed. Copies enter listItem in slot order, because the
// slot number found at the tap is later used as the index into it.
void MiniGame4::LoadItems() {
  LevelConfig* config = GetLevelConfig();
  if (config && config->RandomItem) {
    speedArrow = static_cast<float>(GetWorld().Rng().Range(kDealtSpeedMin, kDealtSpeedEnd));
    std::vector<GameAssets::Template> remaining = GameAssets::i->GetRandomItemMiniGame4(false);
    for (const auto& slot : listTransformItem) {
      // Dealing ends at the first empty slot, or when the templates run out before the slots do.
      if (remaining.empty() || !slot) break;
      // The upper end is excluded, so with 7 templates left the draw is 0 to 6 and always a valid
      // index.
      const int drawn = GetWorld().Rng().Range(0, static_cast<int>(remaining.size()));
      if (const engine::GameObject* original = remaining[drawn].TryGet()) {
        engine::GameObject& copy = GetWorld().Instantiate(*original, nullptr);
        listItem.push_back(copy);
        PlaceItem(copy, *slot);
      }
      // Drawn without putting back: a list entry can fill one slot at most.
      remaining.erase(remaining.begin() + drawn);
    }
    return;
  }
  // Without a config the speed is 0, and the loop below logs an error for each slot and leaves it
  // empty.
  speedArrow = config ? config->arrowSpeed : 0;
  for (size_t k = 0; k < listTransformItem.size(); ++k) {
    if (!config || k >= config->listPrize.size() || !config->listPrize[k]) {
      engine::log::Error("{}: the level lists no prize for slot {}", Owner().Path(), k);
      continue;
    }
    engine::GameObject& copy = GetWorld().Instantiate(*config->listPrize[k], nullptr);
    listItem.push_back(copy);
    PlaceItem(copy, *listTransformItem[k]);
  }
}

// Makes a copied prize a solid body resting in its slot: gravity holds it down, the frozen
// rotation keeps it from tipping over, and its box is no trigger, so it can lie on the table.
void MiniGame4::PlaceItem(engine::GameObject& copy, engine::GameObject& slot) {
  copy.SetParent(&slot, true);
  copy.GetTransform().SetLocalPosition({0, 0, 0});
  if (auto* body = copy.GetComponent<engine::RigidBody>()) {
    body->use_gravity = true;
    body->is_kinematic = false;
    body->freeze_rotation = true;
  }
  if (auto* box = copy.GetComponent<engine::BoxCollider>()) box->is_trigger = false;
  // Added only when the template has none, so a prize does not end up with two.
  if (!copy.GetComponent<ItemTrigger>()) copy.AddComponent<ItemTrigger>();
  const Fruit* fruit = copy.GetComponent<Fruit>();
  if (copy.CompareTag(kTagFruit) && fruit && fruit->Type() == Fruit::TypeFruit::Hard) {
    // Replaces the local scale, not multiplies it, and comes after the parenting because a local
    // scale counts from the slot.
    copy.GetTransform().SetLocalScale(engine::Vec3(kHardFruitScale));
  }
}

// Takes only the position from the pose; the angles come from the caller, which mixes the camera's
// present ones with one axis of the pose. Does nothing if the camera or the pose is missing.
void MiniGame4::MoveCamera(const engine::Handle<engine::GameObject>& pose,
                           const engine::Vec3& euler, float seconds) {
  engine::Camera* camera = _camera.TryGet();
  if (!camera || !pose) return;
  engine::tween::Move(camera->Owner(), pose->GetTransform().Position(), seconds).SetTarget(Owner());
  engine::tween::Rotate(camera->Owner(), euler, seconds).SetTarget(Owner());
}

// Puts the stage back to its opening state, since an earlier round may have left the tube hidden,
// the blob at its landing place and the camera at the take. The camera starts towards the aiming
// view at 3 s and needs 1 s, so it arrives at 4 s, just as DoneIntro opens the input.
void MiniGame4::IntroGame() {
  doneIntro = false;
  SetShown(tutorial, false);
  SetShown(handTutorial, false);
  SetShown(energy_bar, false);
  SetShown(chatBox, true);
  for (const auto* fx : {&fxVomit, &fxSour, &fxSpicy, &fxSpicy1, &fxToothpaste, &fxToothpaste2}) {
    StopFx(*fx);
  }
  SetShown(toothpasteFly, false);
  if (toothpasteFly && startToothpasteFly) {
    // Smash flies the blob from wherever it stands, so it must start from here again after an
    // earlier shot.
    toothpasteFly->GetTransform().SetPosition(startToothpasteFly->GetTransform().Position());
  }
  SetShown(toothpaste, true);
  indexOnTable = 0;
  const auto place = [](engine::GameObject& who, const engine::Handle<engine::GameObject>& at) {
    if (!at) return;
    who.GetTransform().SetPosition(at->GetTransform().Position());
    who.GetTransform().SetRotation(at->GetTransform().Rotation());
  };
  if (engine::Camera* camera = _camera.TryGet()) place(camera->Owner(), cameraTransform);
  if (MainAnimationController* girl = womanAnimationController.TryGet()) {
    // Pending triggers are dropped before the opening animation, or one left from the last round
    // could pull her out of it.
    girl->ResetAllTriggers();
    place(girl->Owner(), womanTransform);
    girl->Play("Minigame4_Start", 0);
  }
  if (MainAnimationController* boy = manAnimationController.TryGet()) {
    boy->ResetAllTriggers();
    place(boy->Owner(), manTransform);
    boy->Play("Minigame4_Idle", 0);
  }
  engine::tween::Sequence()
      .At(kAimViewAt,
          [this] {
            if (engine::Camera* camera = _camera.TryGet(); camera && cameraPlayTransform) {
              engine::Vec3 euler = camera->GetTransform().EulerAngles();
              // Only the x angle comes from the pose; y and z stay as the camera has them when
              // this step runs.
              euler.x = cameraPlayTransform->GetTransform().EulerAngles().x;
              MoveCamera(cameraPlayTransform, euler, kCameraSeconds);
            }
            SetShown(energy_bar, true);
            SetShown(chatBox, false);
          })
      .At(kDoneIntroAt, [this] { DoneIntro(); })
      .SetTarget(Owner());
}

// Raising doneIntro is what lets Update move the arrow and listen for the tap.
void MiniGame4::DoneIntro() {
  doneIntro = true;
  SetShown(tutorial, true);
  if (GameBase::CurrentLevel() == kTutorialLevel) SetShown(handTutorial, true);
}

// The win timer stands before the early return on purpose: smashDone is already true by the time
// isWWin is raised, so further down it would not run. The take comes 7 s after the tap and the
// timer lasts 6 s, which puts the win screen at about 13 s.
void MiniGame4::Update() {
  if (!activated_) return;
  const float dt = GetWorld().Time().DeltaTime();
  if (isWWin && !isShowWinPopup) {
    timeWaitWin += dt;
    if (timeWaitWin >= kWinAfter) {
      Win();
      timeWaitWin = 0;
    }
  }
  if (!doneIntro || smashDone) return;
  if (ArrowController* bar = arrowController.TryGet()) {
    bar->heightTable = heightTable;
    // Once smashDone is set this no longer runs, so the distance keeps its value from the tap for
    // the delayed steps that read it.
    disToothpastOnTable = bar->MoveArrow(speedArrow);
  }
  // Read after the arrow has moved, so the shot uses the distance of this very frame. smashDone
  // then shuts out further taps until the next load.
  if (GetWorld().GetInput().GetMouseButtonDown(kPrimaryButton)) {
    Smash();
    AfterSmash();
    smashDone = true;
  }
}

// Returns the first boundary the distance reaches, so the boundaries must fall from pointTable1 to
// pointTable4. With 4, 3, 2 and 1, a distance of 2.5 fails the first two and gives slot 2, exactly
// 3 gives slot 1, and 0.5 reaches none and gives slot 4.
int32_t MiniGame4::GetIndexItemOnTable(float distance) const {
  const float bounds[] = {DistanceOf(pointTable1), DistanceOf(pointTable2), DistanceOf(pointTable3),
                          DistanceOf(pointTable4)};
  for (int32_t slot = 0; slot < 4; ++slot) {
    if (distance >= bounds[slot]) return slot;
  }
  return 4;
}

// Turns a distance back into a world position, the reverse of DistanceOf, on the tube's own x and
// y. With the start at z 2, a distance of 1.5 and 0.21 ahead, z is 0.29; a larger ahead lies
// farther from the tube.
engine::Vec3 MiniGame4::PasteSpot(float distance, float ahead) const {
  const engine::Vec3 tube = toothpaste ? toothpaste->GetTransform().Position() : engine::Vec3(0);
  const float start = pointTableStart ? pointTableStart->GetTransform().Position().z : 0;
  return {tube.x, tube.y, start - distance - ahead};
}

// Shows the blob at once but sends it off only at 1.2 s, after the tube's squeeze at 0.75 s. The
// flight ends at 1.6 s while the splash starts at 1.5 s: OutCirc has covered about 97% of the way
// by then, so the splash meets the blob as it settles.
void MiniGame4::Smash() {
  Sound().PlayVibrate();
  if (MainAnimationController* boy = manAnimationController.TryGet()) boy->SetTrigger("Smash");
  SetShown(toothpasteFly, true);
  SetShown(tutorial, false);
  SetShown(handTutorial, false);
  const float distance = disToothpastOnTable;
  engine::tween::Sequence()
      .At(kTubeAt, [this] { PlayAnimation(toothpaste); })
      .At(kPasteFliesAt,
          [this, distance] {
            Sound().PlaySfx(SoundType::PressToothpaste);
            PlayAnimation(toothpasteFly);
            if (engine::GameObject* blob = toothpasteFly.TryGet()) {
              engine::tween::Move(*blob, PasteSpot(distance, 0), kPasteFlightSeconds)
                  .SetEase(engine::Ease::OutCirc)
                  .OnComplete([this] { SetShown(toothpasteFly, false); })
                  .SetTarget(Owner());
            }
          })
      .At(kPasteLandsAt,
          [this] {
            PlayFxToothpaste();
            Sound().PlaySfx(SoundType::ToothpasteDown);
          })
      .SetTarget(Owner());
}

void MiniGame4::PlayFxToothpaste() {
  const float distance = disToothpastOnTable;
  const engine::Vec3 at = PasteSpot(distance, kSplashAhead);
  if (engine::ParticleSystem* splash = fxToothpaste.TryGet()) {
    splash->GetTransform().SetPosition(at);
    splash->Play();
  }
  // Kept as the game has always had it: both must hold, which a table whose second boundary
  // lies more than this reach short of its length never meets.
  if (distance < DistanceOf(pointTable2) && distance > heightTable - kSecondSplashReach) {
    if (engine::ParticleSystem* second = fxToothpaste2.TryGet()) {
      // Needed before Play, because AfterSmash switches this object off when the camera goes back.
      second->Owner().SetActive(true);
      second->GetTransform().SetPosition(at);
      second->Play();
    }
  }
}

// Fixes the slot at the tap, then queues the whole reaction. It runs beside Smash's timeline,
// whose last move is over at 1.6 s, well before the first step here at 4 s.
void MiniGame4::AfterSmash() {
  indexOnTable = GetIndexItemOnTable(disToothpastOnTable);
  engine::tween::Sequence()
      .At(kBackViewAt,
          [this] {
            if (engine::Camera* camera = _camera.TryGet(); camera && cameraTransform) {
              engine::Vec3 euler = camera->GetTransform().EulerAngles();
              euler.x = cameraTransform->GetTransform().EulerAngles().x;
              MoveCamera(cameraTransform, euler, kCameraSeconds);
            }
            SetShown(energy_bar, false);
            if (fxToothpaste2) fxToothpaste2->Owner().SetActive(false);
            // Fewer prizes than slots may have been dealt, so an index past the end counts as no
            // hit.
            engine::GameObject* hit = indexOnTable < static_cast<int32_t>(listItem.size())
                                          ? listItem[indexOnTable].TryGet()
                                          : nullptr;
            MainAnimationController* girl = womanAnimationController.TryGet();
            // For a cake her trigger is left to SpawnItemToTake, 1.5 s later.
            if (!hit || !girl || hit->CompareTag(kTagCake)) return;
            const Fruit* fruit = hit->GetComponent<Fruit>();
            // Bad means a tagged fruit whose Quality is false; a gift therefore gets the good
            // trigger.
            const bool bad = hit->CompareTag(kTagFruit) && fruit && !fruit->Quality();
            girl->SetTrigger(bad ? "EndBad" : "EndGood");
          })
      .At(kSpawnTakeAt,
          [this] {
            // Must run before the lines below, which choose her voice from the itemToTake it sets.
            // She laughs at a cake or a bad fruit, and anything else, even no prize at all, gets
            // the other sound.
            SpawnItemToTake();
            engine::GameObject* taken = itemToTake.TryGet();
            const Fruit* fruit = taken ? taken->GetComponent<Fruit>() : nullptr;
            const bool laughs =
                taken && (taken->CompareTag(kTagCake) ||
                          (taken->CompareTag(kTagFruit) && fruit && !fruit->Quality()));
            Sound().PlaySfxGirl(laughs ? SoundType::HihiGirl : SoundType::OhNoGirl);
          })
      .At(kTakeAt,
          [this] {
            if (engine::Camera* camera = _camera.TryGet(); camera && cameraCheckEndTransform) {
              engine::Vec3 euler = camera->GetTransform().EulerAngles();
              // Here the y angle is taken from the pose, unlike the two earlier camera moves,
              // which take x.
              euler.y = cameraCheckEndTransform->GetTransform().EulerAngles().y;
              MoveCamera(cameraCheckEndTransform, euler, kTakeViewSeconds);
            }
            SetShown(toothpaste, false);
            TakeItemOnTable();
          })
      .At(kHappyVoiceAt,
          [this] {
            // stateItem was set by the take 4 s earlier. Spicy and Sour match neither this voice
            // step nor the later one, as PlayFXEndGame plays their sounds.
            if (stateItem == StateItem::FruitGood || stateItem == StateItem::Item) {
              Sound().PlaySfxBoy(SoundType::HahaBoy);
            }
          })
      .At(kEndFxAt, [this] { PlayFXEndGame(); })
      .At(kCryVoiceAt,
          [this] {
            if (stateItem == StateItem::FruitBad || stateItem == StateItem::Cream) {
              Sound().PlaySfxBoy(SoundType::CryBoy);
            }
          })
      .SetTarget(Owner());
}

// Makes the copy the boy will take; the original stays in its slot. Fruits and gifts are copied
// straight to transformItemToTake, and without that point no copy is made. A cake's copy appears
// exactly over the original and moves only at the take.
void MiniGame4::SpawnItemToTake() {
  engine::GameObject* hit = indexOnTable < static_cast<int32_t>(listItem.size())
                                ? listItem[indexOnTable].TryGet()
                                : nullptr;
  if (!hit) return;
  if (!hit->CompareTag(kTagCake)) {
    if (!transformItemToTake) return;
    engine::GameObject& copy = GetWorld().Instantiate(*hit, transformItemToTake.TryGet());
    copy.GetTransform().SetPosition(transformItemToTake->GetTransform().Position());
    itemToTake = copy;
    WaitToBeTaken(copy);
    return;
  }
  if (MainAnimationController* girl = womanAnimationController.TryGet()) {
    girl->SetTrigger("IceCreamCake");
  }
  engine::GameObject& copy = GetWorld().Instantiate(*hit, nullptr);
  copy.GetTransform().SetPosition(hit->GetTransform().Position());
  copy.GetTransform().SetRotation(hit->GetTransform().Rotation());
  // The copy has no parent, so it needs the world scale: a cake of local scale 2 in a slot of
  // scale 0.5 must become 1 here.
  copy.GetTransform().SetLocalScale(hit->GetTransform().LossyScale());
  itemToTake = copy;
  WaitToBeTaken(copy);
}

void MiniGame4::WaitToBeTaken(engine::GameObject& copy) {
  // It appears where his resting hand already is; untouchable until the take, or his hand would
  // snap it up (and eat a fruit) before he reaches for it. It stays put meanwhile.
  if (auto* body = copy.GetComponent<engine::RigidBody>()) body->is_kinematic = true;
  if (auto* box = copy.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

// Sorts the copy by its tag, sets stateItem for the later steps and starts the win timer through
// isWWin, for bad prizes as well as good ones. With no copy it returns at once and the timer does
// not start.
void MiniGame4::TakeItemOnTable() {
  engine::GameObject* taken = itemToTake.TryGet();
  if (!taken) return;
  if (auto* body = taken->GetComponent<engine::RigidBody>()) {
    // Stays kinematic with gravity off, so the prize does not drop while it is being taken.
    body->is_kinematic = true;
    body->use_gravity = false;
    body->freeze_rotation = true;
  }
  // His hand may take it now: the reach leaves the table and comes back to it.
  if (auto* box = taken->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  MainAnimationController* boy = manAnimationController.TryGet();
  // Holding the plain pointer is fine because the lambda is used only within this call; the
  // delayed steps resolve their handles afresh.
  const auto trigger = [boy](const char* name) {
    if (boy) boy->SetTrigger(name);
  };
  if (taken->CompareTag(kTagFruit)) {
    const Fruit* fruit = taken->GetComponent<Fruit>();
    if (fruit && fruit->Quality()) {
      stateItem = StateItem::FruitGood;
      trigger("TakeGoodFood");
      Sound().PlaySfxBoy(SoundType::YeahBoy);
    } else {
      // A fruit without Fruit data counts as having no effect and so ends as FruitBad.
      const TypeFxFood effect = fruit ? fruit->TypeFxFood() : TypeFxFood::None;
      stateItem = effect == TypeFxFood::Spicy  ? StateItem::Spicy
                  : effect == TypeFxFood::Sour ? StateItem::Sour
                                               : StateItem::FruitBad;
      // Two triggers in a row: the common one for bad food, then the one that matches the
      // stateItem just chosen.
      trigger("TakeBadFood");
      trigger(stateItem == StateItem::Spicy  ? "EndSpicy"
              : stateItem == StateItem::Sour ? "EndSour"
                                             : "EndBad");
      Sound().PlaySfxBoy(SoundType::OhNoBoy);
    }
    isWWin = true;
  } else if (taken->CompareTag(kTagGift)) {
    stateItem = StateItem::Item;
    trigger("TakeItem");
    Sound().PlaySfxBoy(SoundType::YeahBoy);
    isWWin = true;
  } else if (taken->CompareTag(kTagCake)) {
    stateItem = StateItem::Cream;
    trigger("TakeCreamCake");
    // He leans over it to sniff it: it slides over to him wherever it lay.
    if (transformItemToTake) {
      engine::tween::Move(*taken, transformItemToTake->GetTransform().Position(), kCakeSlideSeconds)
          .SetTarget(Owner());
    }
    // Its times count from the take, so the slide above, 0.3 s long, is over before the girl steps
    // up at 1 s.
    SmashCreamCake();
    isWWin = true;
  }
}

// The girl moves at 1 s, and her push is triggered on arrival, at about 1.1 s; the boy's part
// follows at 2 s. If she or her target point is missing only her part is skipped, and the boy
// still reacts.
void MiniGame4::SmashCreamCake() {
  engine::tween::Sequence()
      .At(kCakeStepAfter,
          [this] {
            MainAnimationController* girl = womanAnimationController.TryGet();
            if (!girl || !womanTransformSmashCreamCake) return;
            engine::tween::Move(girl->Owner(),
                                womanTransformSmashCreamCake->GetTransform().Position(),
                                kCakeStepSeconds)
                .OnComplete([this] {
                  if (MainAnimationController* her = womanAnimationController.TryGet()) {
                    her->SetTrigger("SmashCreamCake");
                  }
                })
                .SetTarget(Owner());
          })
      .At(kCakeSmashAfter,
          [this] {
            if (MainAnimationController* boy = manAnimationController.TryGet()) {
              boy->SetTrigger("SmashCreamCake");
              boy->TextureIceCream();
              // Her push lands the cake on his face, where it stays while he wails.
              if (engine::GameObject* cake = itemToTake.TryGet(); cake && boy->vomitPos) {
                // Parented before the move, so local zero is vomitPos itself and the cake keeps
                // following it while he moves.
                cake->SetParent(boy->vomitPos.TryGet(), true);
                engine::tween::LocalMove(*cake, {0, 0, 0}, kCakeStepSeconds).SetTarget(Owner());
              }
            }
            Sound().PlaySfx(SoundType::FaceCream);
          })
      .SetTarget(Owner());
}

// Called 11.5 s after the tap. The effects stop 1.5 s later, at about 13 s, which is also when the
// win screen is due; a bad fruit's effect waits 1 s first and so plays for only 0.5 s. Good prizes
// and the cake have none.
void MiniGame4::PlayFXEndGame() {
  switch (stateItem) {
    case StateItem::FruitBad:
      engine::tween::Sequence()
          .At(kVomitAfter, [this] { PlayFx(fxVomit); })
          .At(kEndFxStopAfter, [this] { StopFx(fxVomit); })
          .SetTarget(Owner());
      break;
    case StateItem::Sour:
      PlayFx(fxSour);
      Sound().PlaySfxBoy(SoundType::SourBoy);
      engine::tween::Sequence().At(kEndFxStopAfter, [this] { StopFx(fxSour); }).SetTarget(Owner());
      break;
    case StateItem::Spicy:
      Sound().PlaySfxBoy(SoundType::SpicyBoy);
      PlayFx(fxSpicy);
      PlayFx(fxSpicy1);
      engine::tween::Sequence()
          .At(kEndFxStopAfter,
              [this] {
                StopFx(fxSpicy);
                StopFx(fxSpicy1);
              })
          .SetTarget(Owner());
      break;
    default:
      break;
  }
}

void MiniGame4::Win() {
  PopupController::Instance().Show<UI::Popups::WinPopup>(
      false, BasePopupController::ShowAction::DismissCurrent, 0);
  Sound().PlaySfx(SoundType::Win);
  Sound().PlayVibrate();
  // Stops the timer in Update, so the popup is shown once per load.
  isShowWinPopup = true;
}

// Ends the round at any point, even in the middle of a timeline, and gives the view back to the
// main camera.
void MiniGame4::Deactivate() {
  // Comes first, so that no queued step can fire later and show objects or use prizes removed
  // below. KillAll takes no target: it is not limited to this level's tweens.
  GetWorld().Tweens().KillAll();
  for (const auto* character : {&manAnimationController, &womanAnimationController}) {
    if (MainAnimationController* found = character->TryGet()) found->Owner().SetActive(false);
  }
  for (const auto& item : listItem) {
    if (engine::GameObject* found = item.TryGet()) GetWorld().Destroy(*found);
  }
  Sound().StopSound();
  // The taken copy is not in listItem, so it has to be destroyed separately.
  if (engine::GameObject* taken = itemToTake.TryGet()) GetWorld().Destroy(*taken);
  itemToTake.Reset();
  if (engine::Camera* camera = _camera.TryGet()) camera->SetEnabled(false);
  SetShown(energy_bar, false);
  if (ArrowController* bar = arrowController.TryGet()) bar->SetPositionArrow();
  SetShown(chatBox, false);
  SwitchLights(false);
  // LoadLevel does not reset it: leaving 4 s into the wait would otherwise bring the next win
  // screen after 2 s and not 6.
  timeWaitWin = 0;
  // Nothing of the level outlives it: the flags and the paste go with it too.
  isWWin = false;
  doneIntro = false;
  for (const auto* fx : {&fxVomit, &fxSour, &fxSpicy, &fxSpicy1, &fxToothpaste, &fxToothpaste2}) {
    // Clear and not Stop: particles already in the air must vanish too, where Stop would let them
    // live out their time.
    if (engine::ParticleSystem* found = fx->TryGet()) found->Clear();
  }
  SetShown(toothpasteFly, false);
  SetShown(tutorial, false);
  SetShown(handTutorial, false);
  if (engine::Camera* main = CameraManager::Instance().cameraMain.TryGet()) main->SetEnabled(true);
  activated_ = false;
  Owner().SetActive(false);
}

}  // namespace Tovima::Minigame
