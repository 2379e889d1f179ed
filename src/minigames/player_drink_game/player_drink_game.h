// The blender game in which the player picks for her. Each turn she closes her eyes and a small
// table rises with a good and a bad fruit on it, side by side; the player presses left or
// right, she reacts to the fruit picked for her, the table goes down, the blender slides in and
// the picked fruit is tossed into it while the other slides away. After three turns the juice
// is blended and poured into a cup, and the camera looks down on it. It has no result screen,
// and no level plays it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "minigames/player_blender/player_blender_game.h"
#include "minigames/player_blender/sender_event.h"

namespace Tovima::Minigame {

class PlayerDrinkGame : public engine::Behaviour<PlayerDrinkGame, PlayerBlenderGame> {
 public:
  // No level lists this kind, so the game runs only for whoever names it.
  static constexpr MiniGameType kOwnType = static_cast<MiniGameType>(7);
  // A turn, from its start.
  static constexpr float kRiseAt = 2;
  static constexpr float kRiseSeconds = 1;
  static constexpr float kShowAt = 4;
  // From an accepted press.
  static constexpr float kChoseFinishAfter = 1;
  // From the take.
  static constexpr float kSinkSeconds = 2;
  static constexpr float kSlideAt = 2;
  static constexpr float kSlideSeconds = 1;
  static constexpr float kThrowAt = 3;
  static constexpr int kSlideAway = 5;
  // What OnActive is raised with.
  static constexpr const char* kShow = "Show";
  static constexpr const char* kHide = "Hide";

  static inline engine::Handle<PlayerDrinkGame> i;
  // Presses count only while it is Wait.
  static inline MiniGameState State = MiniGameState::None;

  // --- authored
  engine::Handle<engine::GameObject> choseRight;  // the right fruit's place on the table
  engine::Handle<engine::GameObject> choseLeft;   // and the left one's

  // Raised with kShow when the choice buttons should come and kHide when they should go.
  SenderEvent OnActive;

  PlayerDrinkGame();

  // --- IMiniGame
  void Activate() override;
  void Deactivate() override;
  void Initialize() override;
  void BeforeActivate(LevelConfig& config) override;
  // Takes the fruit on the chosen side to the blender.
  void ChoseFinish() override;

  // A choice button: true picks the right fruit. Only a press while the game waits counts,
  // though any press sends the buttons away.
  void ChoseBtn(bool leftRight);
  // The turn's pair, one good and one bad, on the table's two places.
  void LoadItem();
  void TakeToBlender(Fruit& obj, Fruit& obj2, int z);
  static bool RandomBoolean();

  bool PlayerChose() const { return playerChose_; }
  // Drawn each turn: whether the good fruit of a drawn pair lies on the right.
  bool Temp() const { return _temp; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void AfterPour() override;

 private:
  void LoadLevel();
  void TableUp();
  Fruit* Lay(Fruit* fruit, bool right);

  bool playerChose_ = false;
  bool _temp = false;
};

}  // namespace Tovima::Minigame
