// The skin screen as the game builds it from the shipped catalogue, walked through by finger:
// open from the home, a drag down the grid, a try-on, a selection and Close.
#include "content/skin_screen.h"

#include "content/overlay_stage.h"
#include "engine/ui/scroll_view.h"
#include "minigames/kit/main_skin.h"
#include "screens/skins/skin_popup.h"
#include "screens/skins/skin_row.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

namespace {

using content_test::OverlayStage;
using Tovima::UI::Popups::SkinPopup;

// The one outfit the preview shows, or -1.
int Wears(const SkinPopup& screen) {
  int worn = -1;
  for (const SkinMain& outfit : screen.mainView->GetComponent<MainSkin>()->dictSkin) {
    if (outfit.Skin && outfit.Skin->ActiveSelf()) worn = worn == -1 ? outfit.Id : -2;
  }
  return worn;
}

TEST(SkinScreen, AFingerOpensItScrollsTriesSelectsAndClosesIt) {
  OverlayStage stage;
  GameBase::SetCurrentSkinMain(0);
  stage.Tap("Skins");
  const auto& screen = stage.stack->GetPopup<SkinPopup>();
  ASSERT_EQ(stage.stack->Current(), &screen);
  EXPECT_EQ(screen.SkinRows.size(), (stage.catalogue->SkinDatas.size() + 2) / 3);
  EXPECT_FALSE(stage.HomeReaches("Play")) << "the home below takes no taps";
  EXPECT_TRUE(screen.previewStage->ActiveSelf());
  EXPECT_EQ(Wears(screen), 0);

  // The third row peeks out under the second; a drag up the grid brings it into reach.
  EXPECT_FALSE(stage.Reaches("Select7"));
  const engine::Vec2 grip = stage.Centre(*stage.Control("Try4"));
  stage.Drag(grip, grip + engine::Vec2(0, 400));
  stage.Run(1);
  EXPECT_TRUE(stage.Reaches("Select7"));

  stage.Tap("Try7");
  EXPECT_EQ(Wears(screen), 7);
  EXPECT_EQ(GameBase::CurrentSkinMain(), 0);
  stage.Tap("Select8");
  EXPECT_EQ(GameBase::CurrentSkinMain(), 8);
  EXPECT_EQ(Wears(screen), 8);
  EXPECT_EQ(stage.Control("Select8"), nullptr) << "the worn cell shows its mark instead";

  stage.Tap("Close");
  stage.Run(0.5f);
  EXPECT_EQ(stage.stack->Current(), stage.home);
  EXPECT_FALSE(screen.previewStage->ActiveSelf());
}

}  // namespace
