#include "playtest/bot.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "foundation/startup/mini_game_controller.h"
#include "minigames/drink_game1/drink_game1.h"
#include "minigames/drink_game2/drink_game2.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/fruit_item.h"
#include "minigames/mini_game1/mini_game1.h"
#include "minigames/mini_game2/mini_game2.h"
#include "minigames/mini_game3/mini_game3.h"
#include "minigames/mini_game4/mini_game4.h"
#include "minigames/mini_game5/mini_game5.h"

#include <algorithm>
#include <vector>

namespace playtest {

namespace {

using Tovima::GameManagers::MiniGameController;
using Tovima::Minigame::MiniGame1;
using Tovima::Minigame::MiniGame2;
using Tovima::Minigame::MiniGameState;
using Tovima::Minigame::MiniGameType;

constexpr const char* kWinScreen = "WinPopup";
constexpr const char* kLoseScreen = "LosePopup";
// A tapped card pops for 0.4 s before the game takes it.
constexpr double kCardPopSeconds = 0.5;
// A drink is grabbed this high above its foot, and lifted over this many frames.
constexpr float kDrinkMiddle = 0.15f;
constexpr int kDragSteps = 12;

// The fruit behind a card control, if the control is a card of the running card game.
const Fruit* FruitOf(const Control& control) {
  const MiniGame1* game = MiniGame1::i.TryGet();
  const auto* card = control.object ? control.object->GetComponent<FruitItem>() : nullptr;
  if (!game || !card) return nullptr;
  const auto& fruits = game->Fruits();
  if (card->index < 0 || card->index >= static_cast<int>(fruits.size())) return nullptr;
  return fruits[static_cast<size_t>(card->index)].TryGet();
}

}  // namespace

std::string Bot::Play(Goal goal, double seconds) {
  const double deadline = driver_.Time() + seconds;
  const char* wanted = goal == Goal::Win ? kWinScreen : kLoseScreen;
  const char* other = goal == Goal::Win ? kLoseScreen : kWinScreen;
  while (driver_.Time() < deadline) {
    if (driver_.OnTop(wanted)) return "";
    if (driver_.OnTop(other)) return std::string("the level ended on ") + other;
    const Tovima::Minigame::IMiniGame* game = MiniGameController::Current();
    if (!game || !game->Activated()) return "no level is running";
    // A pressed control is given its time to take effect, the game running on meanwhile, so the
    // bot stops at the time it was given.
    if (driver_.Time() < resume_at_) {
      driver_.RunFrames(1);
      continue;
    }
    switch (game->GetMiniGameType()) {
      case MiniGameType::LeftOrRight1:
        if (std::string problem = PlayCards(goal); !problem.empty()) return problem;
        break;
      case MiniGameType::LeftOrRight2:
        PlayTrays(goal);
        break;
      case MiniGameType::YesOrNo1:
        if (std::string problem = PlayDrinkOffer(goal); !problem.empty()) return problem;
        break;
      case MiniGameType::YesOrNo2:
        if (std::string problem = PlayDrinkTrick(goal); !problem.empty()) return problem;
        break;
      case MiniGameType::ToothpasteChallenge:
        if (std::string problem = PlayToothpaste(goal); !problem.empty()) return problem;
        break;
      case MiniGameType::SneakyKiss:
        PlaySneakyKiss(goal);
        break;
      case MiniGameType::Draw:
        PlayDraw(goal);
        break;
      default:
        return "the bot does not know how to play this kind of level yet";
    }
    driver_.RunFrames(1);
  }
  return "the level did not end within the time given";
}

std::string Bot::PlayCards(Goal goal) {
  if (goal == Goal::Lose) return "the card game always ends in a win";
  if (MiniGame1::State != MiniGameState::Wait) return "";
  std::vector<Control> cards;
  for (const Control& control : driver_.UsableControls()) {
    if (FruitOf(control)) cards.push_back(control);
  }
  if (cards.empty()) return "";
  // The girl takes one of the two at random, so two good fruits make the best drink.
  const auto good = std::find_if(cards.begin(), cards.end(),
                                 [](const Control& card) { return FruitOf(card)->Quality(); });
  Press(good != cards.end() ? *good : cards.front());
  return "";
}

void Bot::PlayTrays(Goal goal) {
  const MiniGame2* game = MiniGame2::i.TryGet();
  if (!game || MiniGame2::State != MiniGameState::Wait) return;
  const auto& pair = game->FruitsOnHand();
  if (pair.size() < 2 || !pair[0]) return;
  // She glances at the good one; the left button takes the left tray.
  const bool leftIsGood = pair[0]->Quality();
  const bool pressLeft = goal == Goal::Win ? leftIsGood : !leftIsGood;
  const std::string wanted = pressLeft ? "ChooseLeft" : "ChooseRight";
  for (const Control& control : driver_.UsableControls()) {
    if (control.name == wanted) {
      Press(control);
      return;
    }
  }
}

std::string Bot::PlayDrinkTrick(Goal goal) {
  using Tovima::Minigame::DrinkGame2;
  const DrinkGame2* game = DrinkGame2::i.TryGet();
  if (!game || DrinkGame2::State != MiniGameState::Wait) return "";
  // What a player sees: whether she sweats.
  const bool sweats = game->sweat && game->sweat->ActiveInHierarchy();
  if (goal == Goal::Lose && sweats) return "the drink is good: no answer loses";
  const std::string wanted = goal == Goal::Win ? (sweats ? "Yes" : "No") : "Yes";
  for (const Control& control : driver_.UsableControls()) {
    if (control.name == wanted) {
      Press(control);
      return "";
    }
  }
  return "";
}

std::string Bot::PlayDrinkOffer(Goal goal) {
  using Tovima::Minigame::DrinkGame1;
  if (goal == Goal::Lose) return "the yes-or-no drink always ends in a win";
  const DrinkGame1* game = DrinkGame1::i.TryGet();
  if (!game || DrinkGame1::State != MiniGameState::Wait || !game->OwnCamera()) return "";
  const auto& drinks = game->Fruits();
  const auto good = std::find_if(drinks.begin(), drinks.end(),
                                 [](const auto& drink) { return drink && drink->Quality(); });
  const auto chosen = good != drinks.end() ? good : drinks.begin();
  if (chosen == drinks.end() || !*chosen) return "";
  // Held by its middle, raised to the middle of the band and let go there.
  const engine::Camera& camera = *game->OwnCamera();
  const engine::Vec2 size = driver_.ScreenSize();
  const engine::Vec3 middle =
      (*chosen)->GetTransform().Position() + engine::Vec3(0, kDrinkMiddle, 0);
  const engine::Vec3 from = camera.WorldToScreenPoint(middle);
  const float bandY = (game->BandTop().y + game->BandBottom().y) / 2;
  driver_.Down({from.x / size.x, from.y / size.y});
  for (int step = 1; step <= kDragSteps; ++step) {
    const float y = from.y + (bandY - from.y) * static_cast<float>(step) / kDragSteps;
    driver_.Move({from.x / size.x, y / size.y});
  }
  driver_.Up();
  return "";
}

std::string Bot::PlayToothpaste(Goal goal) {
  using Tovima::Minigame::MiniGame4;
  if (goal == Goal::Lose) return "the toothpaste challenge always ends in a win";
  const MiniGame4* game = MiniGame4::i.TryGet();
  if (!game || !game->doneIntro || game->smashDone) return "";
  // Anywhere on the screen counts; the middle is clear of the back button.
  driver_.TapAt(driver_.ScreenSize() * 0.5f);
  return "";
}

void Bot::PlaySneakyKiss(Goal goal) {
  using Tovima::Minigame::MiniGame3;
  const MiniGame3* game = MiniGame3::i.TryGet();
  if (!game || !game->DoneIntro() || game->IsWin() || game->IsLose()) {
    if (holding_) driver_.Up();
    holding_ = false;
    return;
  }
  // What a player sees: the warning mark above the father, or his cone on the couple. To win,
  // kiss while he reads; to be caught, wait for him to look up and kiss then, since a meter
  // filled while he reads would win before he ever turns.
  const engine::ParticleSystem* mark = game->mark.TryGet();
  const bool warned = (mark && mark->IsPlaying()) || game->IsLook();
  const bool hold = goal == Goal::Lose ? warned : !warned;
  if (hold && !holding_) driver_.Down({0.5f, 0.45f});
  if (!hold && holding_) driver_.Up();
  holding_ = hold;
}

void Bot::PlayDraw(Goal goal) {
  using Tovima::Minigame::MiniGame5;
  // The fill at which a winning bot stops drawing: well before she stirs.
  constexpr float kEnoughInk = 0.3f;
  // The screen is searched for her face on a grid this fine.
  constexpr int kColumns = 36;
  constexpr int kRows = 64;
  const MiniGame5* game = MiniGame5::i.TryGet();
  if (!game || !game->DoneIntro() || game->IsWin() || game->IsLose()) {
    if (holding_) driver_.Up();
    holding_ = false;
    if (!game || !game->DoneIntro()) face_points_.clear();
    return;
  }
  if (goal == Goal::Win) {
    // Enough ink: the finger comes off, and the button, shown since the first stroke, wins.
    if (holding_ && game->Fill() >= kEnoughInk) {
      driver_.Up();
      holding_ = false;
      return;
    }
    if (!holding_) {
      for (const Control& control : driver_.UsableControls()) {
        if (control.name == "Confirm") {
          driver_.TapAt(control.screen);
          return;
        }
      }
    }
  }
  if (face_points_.empty()) {
    // What a player sees: the screen points that show her face.
    const engine::Camera* camera = CameraManager::Instance().cameraMiniGame4.TryGet();
    if (!camera) return;
    const engine::Vec2 size = driver_.ScreenSize();
    auto& physics = engine::PhysicsWorld::Of(engine::World::Current());
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const engine::Vec2 fraction((column + 0.5f) / kColumns, (row + 0.5f) / kRows);
        const auto hit = physics.Raycast(camera->ScreenPointToRay(fraction * size));
        if (hit && hit->Object().CompareTag(MiniGame5::kFaceTag)) face_points_.push_back(fraction);
      }
    }
    next_face_point_ = 0;
    if (face_points_.empty()) return;
  }
  const engine::Vec2 at = face_points_[next_face_point_++ % face_points_.size()];
  if (holding_) {
    driver_.Move(at);
  } else {
    driver_.Down(at);
    holding_ = true;
  }
}

void Bot::Press(const Control& control) {
  driver_.TapAt(control.screen);
  resume_at_ = driver_.Time() + kCardPopSeconds;
}

void Bot::Release() {
  if (holding_) driver_.Up();
  holding_ = false;
}

}  // namespace playtest
