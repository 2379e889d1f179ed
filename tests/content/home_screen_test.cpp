// The home screen and the heads-up layer as the game builds them: the controls a player (and the
// test driver) knows by name, the badges and the developer's panel wired to the home, and the
// tutorial hand wired to the layer.
#include "content/home_screen.h"

#include "content/heads_up_screens.h"
#include "content/ui_kit.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/button.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/heads_up/mini_game1_popup.h"
#include "screens/main_popup.h"
#include "screens/setting_manager.h"

#include "content/named_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Tovima::UI::Popups::MiniGame1Popup;
using Tovima::UI::Popups::PopupController;

using content_test::Named;

// Builds the home and heads-up screens on one popup stack and checks that their parts are wired
// together, by name and by place in the tree. This helper climbs from an object through its
// parents and counts the root as below itself, so a badge may sit at any depth in its button.
// Screens sets up an in-memory store, the stack and both sets of screens, then wakes and
// initializes them. The tests look controls up through it and call their clicks directly, without
// running time.
bool Below(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::GameObject* at = &object; at; at = at->Parent()) {
    if (at == &root) return true;
  }
  return false;
}

struct Screens {
  Screens() {
    // Made current before the screens are built, so they start from an empty store.
    store->MakeCurrent();
    engine::GameObject& popups = content::RootCanvas(world.CreateObject("Popups"), 0);
    stack = &popups.AddComponent<PopupController>();
    home = &content::BuildHomeScreen(popups);
    content::BuildHeadsUpScreens(popups);
    world.Wake(popups);
    stack->Initialize();
  }
  // Null both when no object has the name and when the object has no Button, so one check covers
  // either.
  engine::Button* Control(const engine::GameObject& screen, const std::string& name) const {
    engine::GameObject* object = Named(screen, name);
    return object ? object->GetComponent<engine::Button>() : nullptr;
  }

  // Declared ahead of the world and so destroyed after it.
  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  engine::World world;
  PopupController* stack = nullptr;
  MainPopup* home = nullptr;
};

TEST(HomeScreen, HasTheHubsControlsAndBadges) {
  Screens screens;
  const engine::GameObject& home = screens.home->Owner();
  for (const char* name : {"Play", "Daily", "Skins", "Shop", "Decorate", "Settings"}) {
    EXPECT_NE(screens.Control(home, name), nullptr) << name;
  }
  EXPECT_NE(screens.home->SettingManager(), nullptr) << "found when the stack registered it";
  EXPECT_TRUE(Below(*screens.home->notiDaily, *Named(home, "Daily")));
  EXPECT_TRUE(Below(*screens.home->notiCostumes, *Named(home, "Skins")));
}

TEST(HomeScreen, TheDevelopersPanelOpensAndClosesInDebugBuilds) {
  Screens screens;
  const engine::GameObject& home = screens.home->Owner();
#ifdef NDEBUG
  EXPECT_FALSE(screens.home->BtnDebug->ActiveSelf());
#else
  EXPECT_TRUE(screens.home->BtnDebug->ActiveSelf());
#endif
  // From here on both kinds of build behave alike: Click is called on the button itself, so even a
  // hidden one opens the panel.
  ASSERT_FALSE(screens.home->DebugPanel->ActiveSelf());
  screens.Control(home, "BtnDebug")->Click();
  EXPECT_TRUE(screens.home->DebugPanel->ActiveSelf());
  // Searched from the panel, so that a Close elsewhere on the home cannot be picked.
  screens.Control(*screens.home->DebugPanel, "Close")->Click();
  EXPECT_FALSE(screens.home->DebugPanel->ActiveSelf());
}

TEST(HeadsUpScreens, TheCardGameLayerHasABackButtonAndAHiddenHand) {
  Screens screens;
  // Read as built: the layer is never shown in this test.
  const MiniGame1Popup& layer = screens.stack->GetPopup<MiniGame1Popup>();
  EXPECT_NE(screens.Control(layer.Owner(), "Back"), nullptr);
  // Fatal, because the next lines dereference the hand.
  ASSERT_TRUE(layer.HandTutorial);
  EXPECT_TRUE(Below(*layer.HandTutorial, layer.Owner()));
  EXPECT_FALSE(layer.HandTutorial->ActiveSelf());
}

}  // namespace
