// The blindfolded fruit pick, the game of level 1: a bar of fruit cards; in each of three turns
// the player taps two, the boy holds them up, and the blindfolded girl takes one at random. The
// rest of the turn and the blend-and-drink ending are the left-or-right games' shared steps.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "minigames/left_or_right/left_or_right_game.h"

#include <vector>

class FruitItem;

namespace Tovima::Minigame {

class MiniGame1 : public engine::Behaviour<MiniGame1, LeftOrRightGame> {
 public:
  static constexpr int kTurns = 3;
  static constexpr int kRandomCards = 8;
  // The card panel slides in this long after a turn starts.
  static constexpr float kPanelInAt = 1.0f;
  static constexpr float kTutorialBackAt = 1.2f;
  // The turn's timeline from the second pick.
  static constexpr float kBoyAsksAt = 1.2f;
  static constexpr float kGirlPicksAt = 3.0f;
  static constexpr float kGirlSaysAt = 3.8f;
  static constexpr float kTakeAt = 5.0f;
  static constexpr int kTakenFirstSide = -2;
  static constexpr int kTakenSecondSide = 2;

  static inline engine::Handle<MiniGame1> i;
  // The cards' input gate.
  static inline MiniGameState State = MiniGameState::None;

  // --- authored
  engine::Handle<engine::GameObject> playerTranform;        // the girl's place
  engine::Handle<engine::GameObject> playerStandTransfrom;  // the boy's place
  engine::Handle<engine::GameObject> choseRight;            // the second pick's holding point
  engine::Handle<engine::GameObject> choseLeft;             // the first pick's holding point
  engine::Handle<engine::GameObject> rightPos;
  engine::Handle<engine::GameObject> leftPos;
  engine::Handle<engine::GameObject> content;                 // the cards' parent
  engine::Handle<engine::GameObject> fruitItem;               // the card template
  engine::Handle<MainAnimationController> manAnimController;  // the boy
  engine::Handle<engine::GameObject> handTutorial;
  engine::Handle<engine::GameObject> minigame4Item;

  MiniGame1();

  // --- IMiniGame
  void Activate() override;
  void Deactivate() override;
  void Initialize() override;
  void BeforeActivate(LevelConfig& config) override;
  void ChoseFinish() override {}

  // A card was tapped; its index is the fruit's in the deal.
  void OnChoose(int index);
  // Deals a fruit of a quality (capped at four of each) as card i; answers its quality.
  bool SetupFruit(bool quality, int index);
  static bool RandomBoolean();

  engine::Vec3 RightPos() const;
  engine::Vec3 LeftPos() const;
  bool PlayerChose() const { return playerChose_; }
  const std::vector<engine::Handle<Fruit>>& Fruits() const { return _fruits; }
  const std::vector<engine::Handle<engine::GameObject>>& FruitItems() const { return _fruitItems; }
  int PicksThisTurn() const { return _hand; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  MainAnimationController* Partner() const override { return manAnimController.TryGet(); }
  void AfterThrow(Fruit& other) override;
  void NextTurn() override { Activate(); }

 private:
  void LoadLevel();
  void LoadItem();
  void DealRandom();
  void AddCard(Fruit& fruit);
  void HandleTutorial();
  void HoldUp(Fruit& fruit, engine::GameObject& point);
  void RunTurnTimeline();
  void ClearFruits();
  void DestroyCards();

  bool playerChose_ = false;
  bool timeTutorial = false;
  int _hand = 0;
  int _numberGood = 0;
  int _numberBad = 0;
  std::vector<engine::Handle<Fruit>> _fruits;
  std::vector<engine::Handle<Fruit>> _fruitOnHand;
  std::vector<engine::Handle<engine::GameObject>> _fruitItems;
};

}  // namespace Tovima::Minigame
