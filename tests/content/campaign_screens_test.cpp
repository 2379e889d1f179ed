// The campaign screens as their template builds them, beside the home screen, clicked through
// with the pointer as a player would: the chapter list, a chapter's map with its path, a level's
// before-battle screen and back, and the screens that lead home.
#include "content/campaign_screens.h"

#include "engine/input/input.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line_renderer.h"
#include "screens/campaign/battle_popups.h"
#include "screens/campaign/campaign_manager.h"
#include "screens/campaign/campaingn_popup.h"
#include "screens/campaign/chapter_popup.h"
#include "screens/campaign/level_selection_popup.h"
#include "screens/campaign/root_data.h"
#include "screens/home_stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::GameObject;
using Tovima::UI::Popups::AfterBattlePopup;
using Tovima::UI::Popups::BasePopup;
using Tovima::UI::Popups::BattleLosePopup;
using Tovima::UI::Popups::BattlePopup;
using Tovima::UI::Popups::BeforeBattlePopup;
using Tovima::UI::Popups::CampaignManager;
using Tovima::UI::Popups::CampaingnPopup;
using Tovima::UI::Popups::ChapterPopup;
using Tovima::UI::Popups::DailyRewardsPopup;
using Tovima::UI::Popups::LevelSelectionPopup;

// Plays the campaign flow with pointer events and checks which screen is on top after each click.
// The fixture builds the campaign screens into a home stage, starts it, shows the home, then loads
// three chapters of player data. Tests open a first screen through the manager or the popup stack
// and go on by Click, which finds a control by name, presses it and lets the stage run. One test
// walks from the chapter list to a level and back to the map, the other closes the battle and
// reward screens to reach home.
constexpr int kLevelsPerChapter = 6;

// Depth first, with the first match winning; the root's own name is not compared, and null means
// no match. Names such as Chapter2 occur in more than one screen, so callers search from the
// screen they mean.
GameObject* Named(const GameObject& root, const std::string& name) {
  for (const auto& child : root.Children()) {
    if (child->Name() == name) return child.get();
    if (GameObject* found = Named(*child, name)) return found;
  }
  return nullptr;
}

class CampaignScreens : public ::testing::Test {
 protected:
  CampaignScreens() {
    stage.world.GetInput().SetScreenSize(540, 960);
    manager = &content::BuildCampaignScreens(*stage.popups, {3, kLevelsPerChapter});
    stage.Start();
    stage.ShowHome(false);
    root->playerData = std::make_shared<Quillary::Data::PlayerData>();
    // The third chapter is the one with its first flag set, and the first test expects Chapter3 to
    // stay shut.
    root->playerData->SetChapters({{false, 9, 2, 0}, {false, 9, 0, 1}, {true, 9, 0, 2}});
    root->Initialize();
  }

  BasePopup* Top() const { return stage.stack->Current(); }
  template <class T>
  T& Screen() const {
    // Works for a screen that is not showing too: the second test fetches the ending screens
    // before it shows them.
    return stage.stack->GetPopup<T>();
  }
  // A press and a release on the middle of the named control of a screen, once it is laid out.
  void Click(const BasePopup& screen, const std::string& name) {
    stage.Run(0.05f);
    GameObject* control = Named(screen.Owner(), name);
    // A fatal failure here returns from this helper alone, and the calling test carries on.
    ASSERT_NE(control, nullptr) << name;
    const engine::Vec2 at =
        canvas.CanvasToScreen(engine::RectTransform::Of(*control).CanvasBounds().Center());
    stage.world.GetInput().Push({engine::PointerEvent::Kind::Down, 0, at});
    // Keeps the press and the release in separate updates.
    stage.Run(0.05f);
    stage.world.GetInput().Push({engine::PointerEvent::Kind::Up, 0, at});
    // Gives the screens time to change before the caller looks at the top one.
    stage.Run(0.5f);
  }
  std::string TitleOf(const BasePopup& screen) const {
    // The screen must have a Title object that carries a Text.
    return Named(screen.Owner(), "Title")->GetComponent<engine::Text>()->text;
  }

  // Declared before the canvas, which is constructed from its world.
  screens_test::HomeStage stage;
  engine::CanvasSystem canvas{stage.world};
  CampaignManager* manager = nullptr;
  std::shared_ptr<Quillary::Data::RootData> root = std::make_shared<Quillary::Data::RootData>();
};

TEST_F(CampaignScreens, AChapterALevelAndBackToTheMap) {
  manager->ShowCamPaignPopup();
  auto& list = Screen<CampaingnPopup>();
  ASSERT_EQ(Top(), &list);
  EXPECT_EQ(Named(list.Owner(), "Chapter1")->Child(0).GetComponent<engine::Text>()->text,
            "CHAPTER 1");

  // The locked chapter is tried first, while the list is on top, so the next click can use the
  // same list.
  Click(list, "Chapter3");
  EXPECT_EQ(Top(), &list) << "a locked chapter stays shut";
  Click(list, "Chapter2");
  auto& maps = Screen<LevelSelectionPopup>();
  ASSERT_EQ(Top(), &maps);
  GameObject* page = Named(maps.Owner(), "Chapter2");
  EXPECT_TRUE(page->ActiveSelf());
  EXPECT_FALSE(Named(maps.Owner(), "Chapter1")->ActiveSelf());
  EXPECT_EQ(page->GetComponent<ChapterPopup>()->Line->PositionCount(), kLevelsPerChapter)
      << "the path runs through every level of the chapter";

  // With six levels to a chapter, level 8 is the second of chapter two, the page now active.
  Click(maps, "Level8");
  auto& before = Screen<BeforeBattlePopup>();
  ASSERT_EQ(Top(), &before);
  EXPECT_EQ(TitleOf(before), "LEVEL 8");
  Click(before, "Close");
  // Closing goes back one step, to the map and not to the chapter list.
  EXPECT_EQ(Top(), &maps);
  EXPECT_TRUE(stage.home->IsVisible());
}

TEST_F(CampaignScreens, TheScreensAfterABattleLeadHome) {
  // Set before the screen is shown. The title is read with no time run in between, so it has to be
  // filled in by the showing itself.
  root->playerData->SetLevelToPlay(3);
  stage.stack->Show<BattlePopup>(false);
  EXPECT_EQ(TitleOf(Screen<BattlePopup>()), "LEVEL 3");
  Click(Screen<BattlePopup>(), "Close");
  EXPECT_EQ(Top(), stage.home);
  // The casts give the three screens one pointer type, which the braced list needs to be deduced.
  for (BasePopup* ending : {static_cast<BasePopup*>(&Screen<AfterBattlePopup>()),
                            static_cast<BasePopup*>(&Screen<BattleLosePopup>()),
                            static_cast<BasePopup*>(&Screen<DailyRewardsPopup>())}) {
    SCOPED_TRACE(ending->Owner().Name());
    stage.stack->Show(*ending, false);
    Click(*ending, "Close");
    // Also sets up the next pass, which starts with home on top again.
    EXPECT_EQ(Top(), stage.home);
  }
}

}  // namespace
