// The campaign screens on the popup stack beside the home screen, built by hand as authored
// content would: a chapter list of three, a level map of four buttons a chapter, the battle
// screens and the manager that opens the list, over a campaign data root the test fills.
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line_renderer.h"
#include "screens/campaign/battle_popups.h"
#include "screens/campaign/campaign_manager.h"
#include "screens/campaign/campaingn_popup.h"
#include "screens/campaign/chapter_item.h"
#include "screens/campaign/chapter_popup.h"
#include "screens/campaign/level_button.h"
#include "screens/campaign/level_selection_popup.h"
#include "screens/campaign/line_controller.h"
#include "screens/campaign/root_data.h"
#include "screens/home_stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tovima::UI::Popups {
namespace {

using engine::GameObject;
using engine::Vec2;
using Quillary::Data::Chapter;
using Quillary::Data::PlayerData;
using Quillary::Data::RootData;

// The fixture's three records match this number one for one; the missing-data test swaps in two to
// leave a button without a record.
constexpr int kChapters = 3;
constexpr int kLevels = 4;

// The constructor fills the data root but does not call Initialize on it, so each test decides
// when the screens can find it. Any test that expects filled chapter buttons calls
// data->Initialize() before the list is shown.
class CampaignTest : public ::testing::Test {
 protected:
  CampaignTest() {
    auto& list = stage.AddPopup<CampaingnPopup>("CampaingnPopup");
    for (int k = 0; k < kChapters; ++k) AddChapter(*list.animatedGroup, k + 1);
    auto& maps = stage.AddPopup<LevelSelectionPopup>("LevelSelectionPopup");
    for (int chapter = 1; chapter <= kChapters; ++chapter) AddPage(*maps.animatedGroup, chapter);
    before = &stage.AddPopup<BeforeBattlePopup>("BeforeBattlePopup");
    before->text = before->animatedGroup->CreateChild("Level").AddComponent<engine::Text>();
    battle = &stage.AddPopup<BattlePopup>("BattlePopup");
    battle->text = battle->animatedGroup->CreateChild("Level").AddComponent<engine::Text>();
    stage.AddPopup<AfterBattlePopup>("AfterBattlePopup");
    stage.AddPopup<BattleLosePopup>("BattleLosePopup");
    stage.AddPopup<DailyRewardsPopup>("DailyRewardsPopup");
    manager = &stage.world.CreateObject("Campaign").AddComponent<CampaignManager>();
    // Started only once every screen and the manager exist. The manager sits outside the popups,
    // so its object is handed over by name.
    stage.Start({&manager->Owner()});
    stage.ShowHome(false);

    // Chapter 1 with stars, chapter 2 locked, chapter 3 counted from 0 as 2.
    data->playerData = std::make_shared<PlayerData>();
    // Each record holds the locked flag, the stars there are, the stars earned and the chapter
    // counted from 0: {false, 9, 3, 0} is the first chapter, open, and its button reads "3 / 9".
    data->playerData->SetChapters({{false, 9, 3, 0}, {true, 9, 0, 1}, {false, 6, 1, 2}});
  }

  // A chapter button with its parts in the order the item reads them.
  void AddChapter(GameObject& group, int number) {
    // The items find these children by order while the tests find them by name, so neither the
    // order nor the names can change alone.
    GameObject& item = group.CreateChild("Chapter" + std::to_string(number));
    item.AddComponent<engine::Button>();
    item.AddComponent<ChapterItem>().chapterNumber = number;
    item.CreateChild("Name").AddComponent<engine::Text>();
    item.CreateChild("Star");
    item.CreateChild("StarText").AddComponent<engine::Text>();
    item.CreateChild("Lockpad");
  }
  // One map page, its line and its buttons. The line is given no points here; the tests expect the
  // page to put it through the button positions.
  void AddPage(GameObject& group, int chapter) {
    GameObject& page = group.CreateChild("Page" + std::to_string(chapter));
    auto& map = page.AddComponent<ChapterPopup>();
    map.chapterNumber = chapter;
    map.Line = page.CreateChild("Path").AddComponent<engine::UiLineRenderer>();
    for (int level = 0; level < kLevels; ++level) {
      GameObject& button = page.CreateChild("Level" + std::to_string(level + 1));
      button.AddComponent<engine::RectTransform>().anchored_position = Spot(level);
      button.AddComponent<engine::Button>();
      // Level numbers run on from chapter to chapter: with four a page, chapter 1 has 1 to 4,
      // chapter 2 starts at (2 - 1) * 4 + 0 + 1 = 5 and chapter 3 ends at 12.
      button.AddComponent<LevelButton>().levelIndex = (chapter - 1) * kLevels + level + 1;
      button.CreateChild("Label");
      button.CreateChild("Unlocked");
    }
  }
  // A zigzag that climbs 150 a level, from 0: Spot(0) is (-200, 0), Spot(1) is (200, 150), Spot(2)
  // is (-200, 300). No two are equal, so a line that skips or swaps a button shows in the
  // comparison.
  static Vec2 Spot(int level) { return {level % 2 == 0 ? -200.0f : 200.0f, 150.0f * level}; }

  PopupController& Stack() const { return *stage.stack; }
  BasePopup* Top() const { return Stack().Current(); }
  // Numbers count from 1, as on screen. An item the list has not collected makes at() throw rather
  // than read past the end.
  ChapterItem& Item(int number) const {
    return *Stack().GetPopup<CampaingnPopup>().Items().at(static_cast<size_t>(number - 1));
  }
  ChapterPopup& Page(int chapter) const {
    return *Stack().GetPopup<LevelSelectionPopup>().Chapters().at(static_cast<size_t>(chapter - 1));
  }
  // The level counts from 1 within its page, unlike levelIndex: Level(2, 1) is the button whose
  // levelIndex is 5.
  LevelButton& Level(int chapter, int level) const {
    return *Page(chapter).LevelButtons().at(static_cast<size_t>(level - 1));
  }
  // Works for items and level buttons alike because each shares its object with its Button; a
  // control without one would be a null dereference.
  static void Click(const engine::Component& control) {
    control.Owner().GetComponent<engine::Button>()->Click();
  }
  static std::string Label(const ChapterItem& item, const char* part) {
    return item.Owner().Find(part)->GetComponent<engine::Text>()->text;
  }
  static bool Shown(const ChapterItem& item, const char* part) {
    return item.Owner().Find(part)->ActiveSelf();
  }
  PlayerData& Player() const { return *data->playerData; }
  // Goes the way a player does, through the list, so the chapter must be unlocked. The half second
  // lets the change of screens play out before the map is used.
  void OpenChapter(int number) {
    manager->ShowCamPaignPopup();
    Click(Item(number));
    stage.Run(0.5f);
  }

  screens_test::HomeStage stage;
  std::shared_ptr<RootData> data = std::make_shared<RootData>();
  CampaignManager* manager = nullptr;
  BeforeBattlePopup* before = nullptr;
  BattlePopup* battle = nullptr;
};

TEST_F(CampaignTest, TheChapterListShowsItsRecordsAndOpensTheChosenChaptersMap) {
  data->Initialize();
  manager->ShowCamPaignPopup();
  ASSERT_EQ(Top(), &Stack().GetPopup<CampaingnPopup>());
  EXPECT_EQ(Label(Item(1), "Name"), "CHAPTER 1");
  EXPECT_EQ(Label(Item(1), "StarText"), "3 / 9");
  EXPECT_TRUE(Shown(Item(1), "Star"));
  EXPECT_FALSE(Shown(Item(1), "Lockpad"));
  // The locked chapter shows its lock, hides its stars and ignores a click.
  EXPECT_TRUE(Shown(Item(2), "Lockpad"));
  EXPECT_FALSE(Shown(Item(2), "Star"));
  EXPECT_FALSE(Shown(Item(2), "StarText"));
  Click(Item(2));
  EXPECT_EQ(Top(), &Stack().GetPopup<CampaingnPopup>());

  // The record counted from 0 as 2 is chapter 3, and the map's third page is the one shown.
  Click(Item(3));
  // The same choice is kept in two counts: the list's from 1, the player data's from 0, hence 3
  // here and 2 below.
  EXPECT_EQ(CampaingnPopup::ChapterSelected(), 3);
  EXPECT_EQ(Player().ChapterToPlay(), 2);
  EXPECT_EQ(Top(), &Stack().GetPopup<LevelSelectionPopup>());
  EXPECT_EQ(Stack().Stack().size(), 2u) << "the list was dismissed, the home stays below";
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    EXPECT_EQ(Page(chapter).Owner().ActiveSelf(), chapter == 3) << chapter;
  }
}

TEST_F(CampaignTest, EveryLevelButtonSelectsItsLevelAndTheLineRunsThroughThem) {
  data->Initialize();
  OpenChapter(1);
  // Reads the line afresh at each call, since the page is initialized again further down.
  const auto line = [this] { return Page(1).Line->Positions(); };
  EXPECT_EQ(line(), (std::vector<Vec2>{Spot(0), Spot(1), Spot(2), Spot(3)}))
      << "no button is ever marked unlocked";
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    Click(Level(1, level));
    // In chapter 1 the number within the page and the levelIndex are the same, so level serves for
    // both.
    EXPECT_EQ(Player().LevelToPlay(), level);
    ASSERT_EQ(Top(), before);
    EXPECT_EQ(before->text->text, "LEVEL " + std::to_string(level));
    before->Close();  // back to the map
    stage.Run(0.5f);
    ASSERT_EQ(Top(), &Stack().GetPopup<LevelSelectionPopup>());
    EXPECT_TRUE(stage.home->IsVisible());
  }

  // Marked unlocked, a button ends the line before it, shows its mark, and selects nothing.
  struct Case {
    int unlocked;  // 1 to 4
    std::vector<Vec2> line;
  };
  // With button 3 marked, the line keeps buttons 1 and 2. With button 1 marked there is nothing
  // before it, and the line is left with a single point at the origin.
  const Case cases[] = {{3, {Spot(0), Spot(1)}}, {1, {{0, 0}}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.unlocked);
    // Sets all four, so the mark of the case before is cleared and just one button is unlocked.
    for (int level = 1; level <= kLevels; ++level)
      Level(1, level).SetUnlocked(level == each.unlocked);
    Page(1).Initialize();
    EXPECT_EQ(line(), each.line);
    EXPECT_TRUE(Level(1, each.unlocked).Owner().Find("Unlocked")->ActiveSelf());
    // The loop above left 4 here. No button has level 0, so a 0 after the click means the click
    // selected nothing.
    Player().SetLevelToPlay(0);
    Click(Level(1, each.unlocked));
    EXPECT_EQ(Player().LevelToPlay(), 0);
  }
}

TEST_F(CampaignTest, ShowingAScreenAgainListensToEachButtonOnce) {
  data->Initialize();
  int chapter_clicks = 0;
  int level_clicks = 0;
  // A screen that added its listeners at each show without dropping the old ones would answer one
  // click several times. By the last click the list has been shown six times, and the map twice
  // before its level is clicked.
  for (int round = 0; round < 3; ++round) {
    manager->ShowCamPaignPopup();
    Stack().GetPopup<CampaingnPopup>().Close();
    stage.Run(0.5f);
  }
  OpenChapter(1);
  Stack().GetPopup<LevelSelectionPopup>().Close();
  stage.Run(0.5f);
  OpenChapter(1);
  // The test's own handlers are added once, after the repeated shows, so a count above 1 can only
  // come from the buttons' side. Both subscriptions are held until the counts are read.
  const engine::Subscription chapters =
      Item(1).OnSelectChapter.Add([&chapter_clicks](ChapterItem&) { ++chapter_clicks; });
  const engine::Subscription levels =
      Level(1, 2).OnSelectLevel.Add([&level_clicks](LevelButton&) { ++level_clicks; });
  Click(Level(1, 2));
  manager->ShowCamPaignPopup();
  Click(Item(1));
  EXPECT_EQ(level_clicks, 1);
  EXPECT_EQ(chapter_clicks, 1);
}

TEST_F(CampaignTest, MissingCampaignDataIsSaidClearly) {
  // The log's count is not reset here, so errors are measured from where it stood: one for the
  // list without data, one for the choice, one for the short record list.
  const int errors = engine::log::ErrorCount();
  manager->ShowCamPaignPopup();
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1) << "shown before the data root is set";
  EXPECT_EQ(Label(Item(1), "Name"), "") << "left as authored";
  Click(Item(1));  // chosen all the same: the level map opens, the choice is said to go nowhere
  EXPECT_EQ(engine::log::ErrorCount(), errors + 2);
  EXPECT_EQ(Top(), &Stack().GetPopup<LevelSelectionPopup>());

  // Fewer records than buttons: the ones there are fill the first buttons.
  Player().SetChapters({{false, 9, 3, 0}, {false, 5, 5, 1}});
  // From here the root can be found, with two records for three buttons.
  data->Initialize();
  Stack().GetPopup<LevelSelectionPopup>().Close();
  manager->ShowCamPaignPopup();
  EXPECT_EQ(engine::log::ErrorCount(), errors + 3);
  EXPECT_EQ(Label(Item(2), "StarText"), "5 / 5");
  // Still blank from the first showing, as no record ever reached it.
  EXPECT_EQ(Label(Item(3), "Name"), "");
}

TEST_F(CampaignTest, TheBattleScreensLeadBackToTheMapAndHome) {
  data->Initialize();
  // Set directly, without a map or a button, so the label has to come from the player data.
  Player().SetLevelToPlay(7);
  Stack().Show<BattlePopup>(false);
  EXPECT_EQ(battle->text->text, "LEVEL 7");

  // Hidden first, so that the check after Close shows the screen brought the home back. The map
  // has not been opened in this test either, so Close must show it, not just uncover it.
  stage.home->Visible(false);
  Stack().Show<BeforeBattlePopup>(false);
  before->Close();
  EXPECT_TRUE(stage.home->IsVisible());
  EXPECT_EQ(Top(), &Stack().GetPopup<LevelSelectionPopup>());

  // Closed through the base type, one after another on the same stack. The first opens with the
  // level map on top, yet closing it must end at the home.
  for (BasePopup* ending : std::vector<BasePopup*>{&Stack().GetPopup<AfterBattlePopup>(),
                                                   &Stack().GetPopup<BattleLosePopup>(),
                                                   &Stack().GetPopup<DailyRewardsPopup>()}) {
    SCOPED_TRACE(ending->Owner().Name());
    Stack().Show(*ending, false);
    ending->Close();
    stage.Run(0.5f);
    EXPECT_EQ(Top(), stage.home);
  }
}

TEST_F(CampaignTest, ALineControllerKeepsTheLineOnItsPoints) {
  GameObject& a = stage.world.CreateObject("A");
  GameObject& b = stage.world.CreateObject("B");
  a.GetTransform().SetPosition({100, 200, 0});
  b.GetTransform().SetPosition({300, 400, 0});
  // The renderer is added while the object is being spawned, ahead of the controller. The test
  // never sets controller->line, so the controller has to find the renderer itself.
  auto* controller =
      &stage.world
           .Spawn("Path", nullptr,
                  [](GameObject& made) { made.AddComponent<engine::UiLineRenderer>(); })
           .AddComponent<LineController>();
  stage.world.Wake({&a, &b});
  controller->SetupLine({a, b});
  stage.Run(0.05f);
  EXPECT_EQ(controller->line->Positions(), (std::vector<Vec2>{{100, 200}, {300, 400}}));
  // One point moves and the other loses its object before the next frames: the line must follow to
  // (500, 600), keep (100, 200) and still have two points. The reference a is not used after
  // Destroy.
  b.GetTransform().SetPosition({500, 600, 0});
  stage.world.Destroy(a);
  stage.Run(0.05f);
  EXPECT_EQ(controller->line->Positions(), (std::vector<Vec2>{{100, 200}, {500, 600}}))
      << "a point whose object is gone stays where it was";
}

}  // namespace
}  // namespace Tovima::UI::Popups
