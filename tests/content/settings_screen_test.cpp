// The settings screen as the game builds it, walked through by finger: the home's gear opens
// it, each switch flips on its tap and its knob ends on the side of its state, and Close.
#include "content/settings_screen.h"

#include "content/overlay_stage.h"
#include "engine/ui/rect_transform.h"
#include "screens/settings/setting_item_button.h"
#include "screens/settings/setting_popup.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using content_test::OverlayStage;

// Where the switch's knob stands: to the right of the switch's middle, or to the left.
bool KnobRight(const OverlayStage& stage, const std::string& name) {
  const engine::GameObject& body = *stage.Control(name);
  const auto& knob = body.GetComponent<SettingItemButton>()->Button->Owner();
  return stage.Centre(knob).x > stage.Centre(body).x;
}

TEST(SettingsScreen, TheGearOpensItAndEachSwitchFlipsOnItsTap) {
  OverlayStage stage;
  stage.Tap("Settings");
  stage.Run(0.5f);
  ASSERT_EQ(stage.stack->Current(), &stage.stack->GetPopup<Tovima::UI::Popups::SettingPopup>());
  EXPECT_FALSE(stage.HomeReaches("Play")) << "the home below takes no taps";

  struct Switch {
    const char* name;
    std::string_view key;
  };
  for (const Switch& s : {Switch{"Music", GameBase::MUSUC_ON}, Switch{"Sound", GameBase::SOUND_ON},
                          Switch{"Vibration", GameBase::VIBRATE_ON}}) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(KnobRight(stage, s.name)) << "on stands to the right";
    stage.Tap(s.name);
    EXPECT_EQ(GameBase::GetInt(s.key, 1), 0);
    stage.Run(SettingItemButton::kSlideSeconds + 0.1f);
    EXPECT_FALSE(KnobRight(stage, s.name));
  }

  stage.Tap("Close");
  stage.Run(0.5f);
  EXPECT_EQ(stage.stack->Current(), stage.home);
}

}  // namespace
