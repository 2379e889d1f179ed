/*
 * Checks how the pool deals props from its catalogue lists. Dealing works on decks: index 0
 * refills and shuffles them, and later indices draw from what is left, so a level must begin at 0
 * and a spent deck logs an error. Fruits are dealt as children of the pool, which ClearChild
 * removes, while toothpaste items are handed out as the templates themselves. The fixture makes
 * templates outside the pool, so clearing it leaves them alone.
 */
#include "minigames/kit/game_assets.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Tovima::Assets::GameAssets;

class GameAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Spawn("Pool", nullptr,
                [](engine::GameObject& object) { object.AddComponent<GameAssets>(); });
    pool = GameAssets::i.TryGet();  // the pool registers itself when it is created
    // A fatal failure in SetUp skips the test body, so no test goes on to use a null pool.
    ASSERT_NE(pool, nullptr);
  }

  // A dormant template, as authored content keeps them.
  engine::GameObject& Template(const std::string& name, const std::string& tag) {
    engine::GameObject& object = world.CreateObject(name);
    object.SetTag(tag);
    return object;
  }
  engine::Handle<Fruit> FruitTemplate(const std::string& name, bool quality) {
    Fruit& fruit = Template(name, "Fruit").AddComponent<Fruit>();
    fruit.quality = quality;
    return fruit;
  }
  // A null deal becomes an empty name, so it fails a comparison instead of being dereferenced.
  static std::string NameOf(const Fruit* fruit) { return fruit ? fruit->Owner().Name() : ""; }

  engine::World world;
  GameAssets* pool = nullptr;
};

TEST_F(GameAssetsTest, FruitsAreDealtWithoutRepeatsUntilAFreshDealRefillsTheDecks) {
  pool->GoodFruits = {FruitTemplate("Apple", true), FruitTemplate("Pear", true),
                      FruitTemplate("Kiwi", true)};
  pool->BadFruits = {FruitTemplate("Sock", false)};

  std::set<std::string> dealt;
  // Index 0 fills the deck and indices 1 and 2 carry on with it; three draws giving three names
  // proves there was no repeat.
  for (int index = 0; index < 3; ++index) dealt.insert(NameOf(pool->GetRandomFruit(true, index)));
  EXPECT_EQ(dealt, (std::set<std::string>{"Apple", "Pear", "Kiwi"}));

  const int errors = engine::log::ErrorCount();
  EXPECT_EQ(pool->GetRandomFruit(true, 3), nullptr);  // the deck is spent
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1);

  // A fresh deal restores both decks, whatever the last level left.
  Fruit* fresh = pool->GetRandomFruit(true, 0);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->Owner().Parent(), &pool->Owner());
  EXPECT_TRUE(fresh->Quality());
  // Three fruits went back in and one was drawn.
  EXPECT_EQ(pool->listGoodFruits.size(), 2u);
  // Index 1 does not refill, so "Sock" is there only because the good deal at index 0 filled the
  // bad deck too.
  EXPECT_EQ(NameOf(pool->GetRandomFruit(false, 1)), "Sock");
}

TEST_F(GameAssetsTest, DrinksAreShuffledAndASingleDrinkIsAlwaysTheOneDealt) {
  pool->GoodDrinks = {FruitTemplate("Milk", true)};
  pool->BadDrinks = {FruitTemplate("Ink", false), FruitTemplate("Glue", false),
                     FruitTemplate("Oil", false), FruitTemplate("Mud", false)};

  std::set<std::string> firsts;
  for (int deal = 0; deal < 20; ++deal) {
    // Index 0 refills both decks, so the bad drink drawn next is the first of a newly shuffled
    // deck.
    EXPECT_EQ(NameOf(pool->GetRandomDrink(true, 0)), "Milk");
    firsts.insert(NameOf(pool->GetRandomDrink(false, 1)));
  }
  // With four equally likely drinks, twenty deals starting alike would have a chance of 1 in 4^19,
  // so this does not fail by bad luck in practice.
  EXPECT_GT(firsts.size(), 1u);  // the bad deck does not always lead with the same drink

  std::set<std::string> rest;
  for (int index = 1; index < 4; ++index) rest.insert(NameOf(pool->GetRandomDrink(false, index)));
  EXPECT_EQ(rest.size(), 3u);  // with the one drawn above, each bad drink once
}

TEST_F(GameAssetsTest, ToothpasteItemsComeAsThreeGoodThenTwoBad) {
  engine::GameObject& goodFruit = Template("Banana", "Fruit");
  goodFruit.AddComponent<Fruit>().quality = true;
  engine::GameObject& badFruit = Template("Onion", "Fruit");
  badFruit.AddComponent<Fruit>().quality = false;
  // Good and bad are mixed here, so the order of the result must come from sorting: by tag for
  // Brush, Paste and Cake, by quality for the two fruits. Junk fits neither group and must not be
  // dealt.
  pool->ItemMiniGame4ToothPaste = {&Template("Brush", "itemMiniGame4"),
                                   &Template("Cake", "CreamCake"),
                                   &badFruit,
                                   &Template("Paste", "itemMiniGame4"),
                                   &goodFruit,
                                   &Template("Junk", "Untagged")};

  const auto items = pool->GetRandomItemMiniGame4(0);
  ASSERT_EQ(items.size(), 5u);
  // Sets leave the order within the good and bad groups free; only the split at index 3 is fixed.
  std::set<std::string> good;
  for (int k = 0; k < 3; ++k) good.insert(items[k]->Name());
  EXPECT_EQ(good, (std::set<std::string>{"Brush", "Paste", "Banana"}));
  std::set<std::string> bad{items[3]->Name(), items[4]->Name()};
  EXPECT_EQ(bad, (std::set<std::string>{"Cake", "Onion"}));
  EXPECT_TRUE(pool->Owner().Children().empty());  // templates, not copies

  const int errors = engine::log::ErrorCount();
  EXPECT_TRUE(pool->GetRandomItemMiniGame4(1).empty());  // the decks are spent
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
}

TEST_F(GameAssetsTest, ClearChildRemovesDealtPropsAndAnythingAGameParentedUnderThePool) {
  pool->GoodFruits = {FruitTemplate("Apple", true)};
  ASSERT_NE(pool->GetRandomFruit(true, 0), nullptr);
  // Not dealt by the pool, so it is removed only if ClearChild goes through the children and not a
  // list of deals.
  world.CreateObject("Tray", &pool->Owner());
  ASSERT_EQ(pool->Owner().Children().size(), 2u);

  pool->ClearChild();
  world.Tick(1 / 60.0f);
  EXPECT_TRUE(pool->Owner().Children().empty());
  EXPECT_TRUE(pool->GoodFruits[0]);  // the catalogue stays
}

}  // namespace
