/*
 * Deals props at random from working decks that are refilled from the authored lists. Passing
 * isNew 0 rebuilds the decks; other values go on dealing from what is left, so a level's first
 * request should pass 0. Fruits and drinks come back as copies under this object, while table
 * items come back as templates that the caller must instantiate.
 */
#include "minigames/kit/game_assets.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <stdexcept>
#include <utility>

namespace Tovima::Assets {

namespace {
constexpr int kGoodItems = 3;
constexpr int kBadItems = 2;

// Takes the entry at `index` out of the deck and answers it.
template <class T>
T TakeAt(std::vector<T>& deck, int index) {
  T taken = deck[static_cast<size_t>(index)];
  // Erasing keeps the order of the remaining entries, which the shuffled drink decks rely on when
  // they are dealt from the front.
  deck.erase(deck.begin() + index);
  return taken;
}

template <class T>
int RandomIndex(const std::vector<T>& deck) {
  // The upper bound has to be exclusive for the result to be a valid index, and callers check
  // first that the deck is not empty.
  return engine::World::Current().Rng().Range(0, static_cast<int>(deck.size()));
}
}  // namespace

void GameAssets::Initialize() {
  throw std::logic_error("GameAssets::Initialize is not implemented");
}

Fruit* GameAssets::GetRandomFruit(bool quality, int isNew) {
  // Both decks are refilled whichever quality is asked for, so passing 0 on a later call of the
  // same level brings back fruits already dealt.
  if (isNew == 0) {
    Refill(listBadFruits, BadFruits);
    Refill(listGoodFruits, GoodFruits);
  }
  auto& deck = quality ? listGoodFruits : listBadFruits;
  if (deck.empty()) {
    engine::log::Error("GameAssets has no {} fruit left to deal", quality ? "good" : "bad");
    return nullptr;
  }
  return CopyUnderPool(TakeAt(deck, RandomIndex(deck)));
}

Fruit* GameAssets::GetRandomDrink(bool quality, int isNew) {
  if (isNew == 0) {
    Refill(ListDrinkGood, GoodDrinks);
    Shuffle(ListDrinkGood);
    Refill(ListDrinkBad, BadDrinks);
    Shuffle(ListDrinkBad);
  }
  auto& deck = quality ? ListDrinkGood : ListDrinkBad;
  if (deck.empty()) {
    engine::log::Error("GameAssets has no {} drink left to deal", quality ? "good" : "bad");
    return nullptr;
  }
  // The random order was fixed by the shuffle at refill, so taking the front entry is already a
  // random pick.
  return CopyUnderPool(TakeAt(deck, 0));
}

std::vector<GameAssets::Template> GameAssets::GetRandomItemMiniGame4(int isNew) {
  if (isNew == 0) RebuildItemDecks();
  // Checked before anything is taken, so a failed deal leaves both decks as they were. With 7 good
  // and 4 bad items, two deals leave 1 and 0, and a third without a refill returns an empty list.
  if (listItemGoodMiniGame4.size() < kGoodItems || listItemBadMiniGame4.size() < kBadItems) {
    engine::log::Error("GameAssets needs {} good and {} bad table items, has {} and {}", kGoodItems,
                       kBadItems, listItemGoodMiniGame4.size(), listItemBadMiniGame4.size());
    return {};
  }
  std::vector<Template> dealt;
  dealt.reserve(kGoodItems + kBadItems);
  for (int n = 0; n < kGoodItems; ++n) {
    dealt.push_back(TakeAt(listItemGoodMiniGame4, RandomIndex(listItemGoodMiniGame4)));
  }
  for (int n = 0; n < kBadItems; ++n) {
    dealt.push_back(TakeAt(listItemBadMiniGame4, RandomIndex(listItemBadMiniGame4)));
  }
  return dealt;
}

void GameAssets::ClearChild() {
  // Walks direct children only; a prop that has since been moved under another parent, such as a
  // hand, is not reached.
  for (const auto& child : Owner().Children()) GetWorld().Destroy(*child);
}

Fruit* GameAssets::CopyUnderPool(const engine::Handle<Fruit>& original) {
  const Fruit* fruit = original.TryGet();
  if (!fruit) {
    engine::log::Error("GameAssets deals a prop whose template is gone");
    return nullptr;
  }
  engine::GameObject& copy = GetWorld().Instantiate(fruit->Owner(), &Owner());
  // Waiting copies stand in a row a stride apart, so their bodies never touch (touching bodies
  // would be pushed apart by the physics every step).
  const float slot = static_cast<float>(Owner().Children().size() - 1);
  // The new copy is already among the children, hence the minus one: with two copies waiting, the
  // third gets slot 2 and x = 2 * 1.5 = 3.
  copy.GetTransform().SetLocalPosition({slot * kWaitingStride, 0, 0});
  return copy.GetComponent<Fruit>();
}

void GameAssets::Refill(std::vector<engine::Handle<Fruit>>& deck,
                        const std::vector<engine::Handle<Fruit>>& catalogue) {
  deck.assign(catalogue.begin(), catalogue.end());
}

void GameAssets::Shuffle(std::vector<engine::Handle<Fruit>>& deck) {
  const int count = static_cast<int>(deck.size());
  for (int k = 0; k < count; ++k) {
    // Draws from k onwards, k included, so each entry may also stay in place and all orders are
    // equally likely.
    const int j = GetWorld().Rng().Range(k, count);
    std::swap(deck[static_cast<size_t>(k)], deck[static_cast<size_t>(j)]);
  }
}

// Sorts the items by tag. Templates that are gone and items with other tags land in neither deck,
// and a "Fruit" without a Fruit component counts as bad.
void GameAssets::RebuildItemDecks() {
  listItemGoodMiniGame4.clear();
  listItemBadMiniGame4.clear();
  for (const Template& item : ItemMiniGame4ToothPaste) {
    const engine::GameObject* object = item.TryGet();
    if (!object) continue;
    if (object->CompareTag("itemMiniGame4")) {
      listItemGoodMiniGame4.push_back(item);
    } else if (object->CompareTag("CreamCake")) {
      listItemBadMiniGame4.push_back(item);
    } else if (object->CompareTag("Fruit")) {
      const Fruit* fruit = object->GetComponent<Fruit>();
      (fruit && fruit->Quality() ? listItemGoodMiniGame4 : listItemBadMiniGame4).push_back(item);
    }
  }
}

}  // namespace Tovima::Assets
