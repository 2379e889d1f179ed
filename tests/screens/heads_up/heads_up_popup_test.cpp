// The heads-up family on a member with a stand-in game: the tutorial hand's cue, what the layer
// does to the home screen and the banner, and the order of the back button's steps.
#include "screens/heads_up/heads_up_popup.h"

#include "engine/tween/tween_manager.h"
#include "screens/home_stage.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using screens_test::events;
using screens_test::HomeStage;
using Tovima::UI::Popups::BasePopup;
using Tovima::UI::Popups::HandCue;
using Tovima::UI::Popups::HeadsUpPopupOf;

// A game that, like the real ones, stops every tween when it is deactivated, and notes which
// popup was on top when it was.
class StandInGame : public engine::Behaviour<StandInGame> {
 public:
  static inline engine::Handle<StandInGame> i;

  void Deactivate() {
    const BasePopup* top = Tovima::UI::Popups::PopupController::Instance().Current();
    events.push_back("game off under " + (top ? top->Owner().Name() : std::string("nothing")));
    GetWorld().Tweens().KillAll();
  }
};

constexpr HandCue kCue{1, 2.5f};
class StandInPopup : public HeadsUpPopupOf<StandInPopup, StandInGame, kCue> {};

struct HeadsUpStage : HomeStage {
  HeadsUpStage() {
    layer = &AddPopup<StandInPopup>("StandInPopup");
    hand = &layer->animatedGroup->CreateChild("HandTutorial");
    layer->HandTutorial = *hand;
    game = &world.CreateObject("Game").AddComponent<StandInGame>();
    StandInGame::i = *game;
    Start({&game->Owner()});
  }
  // As a level starts: the home first, then the game's layer in its place.
  void StartLevel() {
    ShowHome(false);
    stack->Show<StandInPopup>(false, Action::DismissCurrent);
  }

  StandInPopup* layer = nullptr;
  engine::GameObject* hand = nullptr;
  StandInGame* game = nullptr;
};

TEST(HeadsUpPopup, TheHandShowsOnItsLevelAfterItsDelayUnlessTheGameEndsFirst) {
  struct Case {
    int level;
    bool game_ends_at_one_second;  // the win screen replaces the layer, the game stops
    bool hand;
  };
  for (const Case& c : {Case{1, false, true}, Case{2, false, false}, Case{1, true, false}}) {
    SCOPED_TRACE(testing::Message()
                 << "level " << c.level << (c.game_ends_at_one_second ? ", ends" : ""));
    HeadsUpStage stage;
    GameBase::SetCurrentLevel(c.level);
    stage.hand->SetActive(true);  // left on by an earlier level
    stage.StartLevel();
    EXPECT_FALSE(stage.hand->ActiveSelf());
    stage.Run(1);
    if (c.game_ends_at_one_second) {
      stage.stack->DismissCurrent(false);
      stage.game->Deactivate();
    }
    stage.Run(kCue.seconds - 1 - 0.1f);
    EXPECT_FALSE(stage.hand->ActiveSelf()) << "not before its delay";
    stage.Run(0.2f);
    EXPECT_EQ(stage.hand->ActiveSelf(), c.hand);
  }
}

TEST(HeadsUpPopup, TheLayerHidesTheHomeWhileItShows) {
  HeadsUpStage stage;
  stage.StartLevel();
  EXPECT_FALSE(stage.home->IsVisible());
  EXPECT_FALSE(stage.mainView->ActiveSelf());
  EXPECT_EQ(events.back(), "banner on");
  stage.stack->DismissCurrent(false);
  EXPECT_TRUE(stage.home->IsVisible());
  EXPECT_EQ(events.back(), "banner off");
}

TEST(HeadsUpPopup, BackStopsTheGameThenLeavesThenShowsTheHome) {
  HeadsUpStage stage;
  stage.StartLevel();
  events.clear();
  stage.layer->OnBack();
  EXPECT_EQ(events,
            (std::vector<std::string>{"game off under StandInPopup", "banner off", "banner on"}));
  EXPECT_EQ(stage.stack->Current(), stage.home);
  EXPECT_FALSE(stage.layer->Owner().ActiveSelf());
  EXPECT_TRUE(stage.home->IsVisible());
  EXPECT_TRUE(stage.mainView->ActiveSelf());
}

}  // namespace
