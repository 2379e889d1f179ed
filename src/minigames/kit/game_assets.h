// The pool of props the minigames draw from: fruits, drinks, the toothpaste game's table items
// and the cup. It deals like a deck, so a level shows no prop twice until the deck is refilled,
// and keeps every copy below its own object, so that one call clears the props of a level.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "foundation/startup/i_game_core.h"
#include "minigames/kit/fruit.h"

#include <vector>

namespace Tovima::Assets {

class GameAssets : public engine::Behaviour<GameAssets>, public IGameCore {
 public:
  using Template = engine::Handle<engine::GameObject>;

  static inline engine::Handle<GameAssets> i;
  // How far apart the copies waiting below the pool stand.
  static constexpr float kWaitingStride = 1.5f;

  // --- authored
  Template pfCup;
  Template coin;
  std::vector<engine::Handle<Fruit>> BadFruits;
  std::vector<engine::Handle<Fruit>> GoodFruits;
  std::vector<engine::Handle<Fruit>> BadDrinks;
  std::vector<engine::Handle<Fruit>> GoodDrinks;
  std::vector<Template> ItemMiniGame4ToothPaste;

  // --- working decks
  std::vector<engine::Handle<Fruit>> listBadFruits;
  std::vector<engine::Handle<Fruit>> listGoodFruits;
  std::vector<engine::Handle<Fruit>> ListDrinkBad;
  std::vector<engine::Handle<Fruit>> ListDrinkGood;
  std::vector<Template> listItemMiniGame4;
  std::vector<Template> listItemGoodMiniGame4;
  std::vector<Template> listItemBadMiniGame4;

  void Awake() override { i = this; }
  // Not supported: the pool needs no start-up step. Throws.
  void Initialize() override;

  // A copy of a good (quality true) or bad fruit under the pool; isNew 0 refills the decks
  // first. An empty deck is a logged error and answers nullptr.
  Fruit* GetRandomFruit(bool quality, int isNew);
  // The same for drinks, dealt from shuffled decks.
  Fruit* GetRandomDrink(bool quality, int isNew);
  // Five templates (not copies): three good items, then two bad ones. Too few items in a deck
  // is a logged error and answers an empty list.
  std::vector<Template> GetRandomItemMiniGame4(int isNew);
  // A copy of any prop under the pool, standing apart from the others; for a level's own list.
  Fruit* CopyUnderPool(const engine::Handle<Fruit>& original);
  // Destroys every object below the pool at the end of the frame.
  void ClearChild();
  Template GetCup() const { return pfCup; }

 private:
  void Refill(std::vector<engine::Handle<Fruit>>& deck,
              const std::vector<engine::Handle<Fruit>>& catalogue);
  void Shuffle(std::vector<engine::Handle<Fruit>>& deck);
  void RebuildItemDecks();
};

}  // namespace Tovima::Assets
