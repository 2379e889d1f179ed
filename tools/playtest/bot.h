// Plays the running level to its end as a player would: it reads the game's state to choose,
// as a player reads the screen, and acts by pointer only. Each kind of game has its own way of
// playing for a win or for a loss.
#pragma once

#include "playtest/driver.h"

#include <string>
#include <vector>

namespace playtest {

enum class Goal { Win, Lose };

class Bot {
 public:
  explicit Bot(Driver& driver) : driver_(driver) {}

  // Plays until the win or the lose screen shows, for at most `seconds` of game time; answers
  // the empty text when the screen of the goal showed, else why not.
  std::string Play(Goal goal, double seconds);
  // Lifts the finger it holds down (the sneaky kiss, the marker), so that a player stopped
  // mid-game can press something else.
  void Release();

 private:
  // One move of the card game, if it waits for one; answers why the goal cannot be reached.
  std::string PlayCards(Goal goal);
  // One choice of the tray game, if it waits for one: the tray the girl glances at for a win,
  // the other for a loss.
  void PlayTrays(Goal goal);
  // One drag of the yes-or-no drink, if it waits for one: the good drink up into the band.
  std::string PlayDrinkOffer(Goal goal);
  // The answer of the drink trick, once she asks: by her tell for a win (she sweats over a
  // good drink), Yes to a bad drink for a loss; answers why a loss cannot be had.
  std::string PlayDrinkTrick(Goal goal);
  // The one squeeze of the toothpaste challenge, once the arrow runs: every prize wins, so it
  // taps at once; answers why a loss cannot be had.
  std::string PlayToothpaste(Goal goal);
  // The hold of the sneaky kiss: for a win it kisses while the father reads and lets go when
  // the warning shows above him; for a loss it keeps kissing until he sees.
  void PlaySneakyKiss(Goal goal);
  // Drawing on her face: for a win a little ink and then the confirm button; for a loss it
  // draws on until she wakes.
  void PlayDraw(Goal goal);
  // Presses a control and lets the game take it in.
  void Press(const Control& control);

  Driver& driver_;
  bool holding_ = false;  // the sneaky kiss's or the marker's finger is down
  double resume_at_ = 0;  // the game time until which a pressed control takes effect
  // Where her face shows on the screen, as fractions of it, found once a level.
  std::vector<engine::Vec2> face_points_;
  size_t next_face_point_ = 0;
};

}  // namespace playtest
