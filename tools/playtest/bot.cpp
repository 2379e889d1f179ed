#include "playtest/bot.h"

#include "foundation/startup/mini_game_controller.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/fruit_item.h"
#include "minigames/mini_game1/mini_game1.h"
#include "minigames/mini_game2/mini_game2.h"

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
    switch (game->GetMiniGameType()) {
      case MiniGameType::LeftOrRight1:
        if (const std::string problem = PlayCards(goal); !problem.empty()) return problem;
        break;
      case MiniGameType::LeftOrRight2:
        PlayTrays(goal);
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

void Bot::Press(const Control& control) {
  driver_.TapAt(control.screen);
  driver_.RunSeconds(kCardPopSeconds);
}

}  // namespace playtest
