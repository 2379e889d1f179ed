// The needle-and-blender game. Each turn the girl puts her blindfold on, a little table rises out
// of the counter with a good and a bad fruit on it, and a dial's needle swings to the side she
// will take from. The player drags the two fruits onto her left and right places, one each; she
// takes the one on the needle's side, the table goes down, and the blender slides in for it.
// After three turns the juice is blended, poured into a cup and drunk, and the camera looks down
// on the table. It has no result screen, and no level plays it.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "minigames/kit/touch_manager.h"
#include "minigames/mini_game_type.h"
#include "minigames/player_blender/player_blender_game.h"
#include "minigames/player_blender/sender_event.h"

#include <any>

namespace Tovima::Minigame {

class PlayerChooseMiniGame : public engine::Behaviour<PlayerChooseMiniGame, PlayerBlenderGame> {
 public:
  // No level lists this kind, so the game runs only for whoever names it.
  static constexpr MiniGameType kOwnType = static_cast<MiniGameType>(8);
  static constexpr float kTableSeconds = 1;
  static constexpr float kNeedleSeconds = 1;
  static constexpr float kNeedleReach = 45;
  // From the moment both fruits are placed to her choice.
  static constexpr float kChoseFinishAfter = 1;
  // From her choice.
  static constexpr float kSinkSeconds = 4;
  static constexpr float kAsideSeconds = 1;
  static constexpr int kAside = 5;
  // From the blender's arrival after the drink: the view down on the table.
  static constexpr float kDrinkDelay = 3.5f;
  static constexpr float kVomitDelay = 4.7f;
  static constexpr float kEndViewAfter = 7;

  static inline engine::Handle<PlayerChooseMiniGame> i;
  // Choices count only while it is Wait; a fruit that reached its side sets CheckTurn.
  static inline MiniGameState State = MiniGameState::None;

  // --- authored
  engine::Handle<engine::GameObject> main;               // the girl's root object
  engine::Handle<engine::GameObject> needle;             // the dial's needle
  engine::Handle<engine::GameObject> chooseTranform;     // the drop band's upper edge
  engine::Handle<engine::GameObject> chooseTranformBot;  // and its lower edge
  // Where the two fruits wait on the table; the drag plane passes through leftPos.
  engine::Handle<engine::GameObject> leftPos;
  engine::Handle<engine::GameObject> rightPos;
  // Her left and right places in front of her.
  engine::Handle<engine::GameObject> choseLeftPos;
  engine::Handle<engine::GameObject> choseRightPos;
  engine::Handle<engine::GameObject> playerHand;

  PlayerChooseMiniGame();

  // --- IMiniGame
  void Activate() override;
  void Deactivate() override;
  void Initialize() override;
  void BeforeActivate(LevelConfig& config) override;
  // Tells her to take the fruit on the needle's side.
  void ChoseFinish() override;

  // Raised by ChoseFinish with this game as the sender; the game carries out the choice.
  SenderEvent chooseEvent;
  void OnChoose(const std::any& sender, const EventArgs& args);

  void EndGame() { Deactivate(); }
  // The turn's two fruits, one good and one bad, at their places on the table.
  void LoadItem();
  // The ray through a screen point of the current minigame camera, from its near clip distance
  // toward its far one.
  engine::Ray GenerateMouseRay(const engine::Vec3& inputPosition) const;
  // Whether the dragged fruit stands strictly inside the band's screen height.
  bool CheckDragObj() const;
  // Whether it stands on her right: at or past the band's upper edge across the screen.
  bool CheckLeftRight() const;
  // Whether every fruit of the turn is placed; the first one that is not sends the game back to
  // waiting.
  bool CheckTurn();
  void TakeToBlender(Fruit& obj, Fruit& obj2, int z);
  // The needle's rule: a uniform angle in [-45, 45]; zero or more is her right.
  engine::Vec3 GetRandomDir();
  static bool MakeAnswer(float dir) { return dir >= 0; }

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // --- read-outs
  bool CharaterChose() const { return _charaterChose; }
  bool FirstChose() const { return _firstChose; }
  Fruit* Dragged() const { return _obj.TryGet(); }
  Fruit* ChoseObj() const { return _choseObj.TryGet(); }
  const engine::Vec3& BandTop() const { return _screenPos; }
  const engine::Vec3& BandBottom() const { return _screenPosBot; }

 protected:
  void AfterPour() override;

 private:
  void LoadLevel();
  void TableUp();
  void Stand(Fruit& fruit, bool right);
  void Press(const engine::Vec2& pointer);
  void Hold(const engine::Vec2& pointer);
  void Release();
  engine::Vec3 ScreenOf(const engine::Vec3& world) const;

  bool _charaterChose = false;
  bool _firstChose = false;
  int chooseToken_ = 0;
  engine::Handle<Fruit> _obj;
  engine::Handle<Fruit> _choseObj;
  DragPlane _plane;
  engine::Vec3 _screenPos{0, 0, 0};
  engine::Vec3 _screenPosBot{0, 0, 0};
};

}  // namespace Tovima::Minigame
