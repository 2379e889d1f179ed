// The settings screen over the home: which stored key each switch reads and writes, where its
// knob stands and how it gets there, the music pausing the moment it is switched off, and the
// gear that opens the screen.
#include "screens/settings/setting_popup.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/wav_file.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/home_stage.h"
#include "screens/setting_manager.h"
#include "screens/settings/setting_item_button.h"
#include "state/game_base.h"
#include "state/sound_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

using screens_test::HomeStage;
using Tovima::UI::Popups::SettingPopup;

constexpr float kOn = SettingItemButton::kDefaultPos / 3;  // 83.33
constexpr float kOff = SettingItemButton::kDefaultPos;
constexpr float kSlide = SettingItemButton::kSlideSeconds;

struct Switch {
  SettingType type;
  std::string_view key;
};
constexpr std::array<Switch, 3> kSwitches = {{
    {SettingType::Music, GameBase::MUSUC_ON},
    {SettingType::SoundFX, GameBase::SOUND_ON},
    {SettingType::Vibration, GameBase::VIBRATE_ON},
}};

// The screen with its three switches (each with its on parts and its knob), the gear on the
// home that opens it, and a sound manager whose music is a short constant tone.
struct SettingsStage : HomeStage {
  SettingsStage() {
    screen = &AddPopup<SettingPopup>("SettingPopup");
    for (const Switch& s : kSwitches) {
      engine::GameObject& body = screen->animatedGroup->CreateChild(std::string(s.key));
      auto& item = body.AddComponent<SettingItemButton>();
      item.type = s.type;
      item.enable = body.CreateChild("Enable");
      item.BtnOn = body.CreateChild("On").AddComponent<engine::Image>();
      item.Button = body.CreateChild("Knob").AddComponent<engine::RectTransform>();
      screen->items.emplace_back(item);
    }
    gear = &home->animatedGroup->CreateChild("Settings").AddComponent<SettingManager>();
    const auto music = folder.Path() / "background.wav";
    test_audio::WriteWav(music, test_audio::Constant(0.5f, 1000));
    world.Spawn("SoundManager", nullptr, [&music](engine::GameObject& object) {
      object.AddComponent<SoundManager>().listSound = {
          {SoundType::Background, engine::AudioClip::Load(music.string(), "Background")}};
    });
  }
  ~SettingsStage() { engine::audio::Close(); }

  void Open() {
    ShowHome(false);
    gear->ShowSettingPopup();
    Run(kFrame);
  }
  SettingItemButton& Item(size_t index) const { return *screen->items.at(index); }
  float KnobX(size_t index) const { return Item(index).Button->anchored_position.x; }
  bool Lit(size_t index) const {
    return Item(index).enable->ActiveSelf() && Item(index).BtnOn->Owner().ActiveSelf();
  }
  bool Dark(size_t index) const {
    return !Item(index).enable->ActiveSelf() && !Item(index).BtnOn->Owner().ActiveSelf();
  }

  test_audio::TempFolder folder{"settings-screen-test"};
  SettingPopup* screen = nullptr;
  SettingManager* gear = nullptr;
};

TEST(SettingPopup, OpensOverTheHomeWithEachSwitchAsStored) {
  // Nothing stored reads as on; one switch stored off at a time.
  for (int stored_off = -1; stored_off < static_cast<int>(kSwitches.size()); ++stored_off) {
    SCOPED_TRACE(stored_off);
    SettingsStage stage;
    if (stored_off >= 0) GameBase::SetInt(kSwitches[static_cast<size_t>(stored_off)].key, 0);
    stage.Start();
    stage.Open();
    EXPECT_EQ(stage.stack->Current(), stage.screen);
    EXPECT_FALSE(stage.mainView->ActiveSelf());
    for (size_t i = 0; i < kSwitches.size(); ++i) {
      const bool on = static_cast<int>(i) != stored_off;
      EXPECT_EQ(stage.Item(i).status, on) << kSwitches[i].key;
      // Placed at once, without a slide.
      EXPECT_FLOAT_EQ(stage.KnobX(i), on ? kOn : kOff) << kSwitches[i].key;
      EXPECT_TRUE(on ? stage.Lit(i) : stage.Dark(i)) << kSwitches[i].key;
    }
    stage.screen->Close();
    EXPECT_TRUE(stage.mainView->ActiveSelf());
  }
}

TEST(SettingPopup, ASwitchStoresItsOwnKeyAtOnceAndSlidesItsKnob) {
  for (size_t flipped = 0; flipped < kSwitches.size(); ++flipped) {
    SCOPED_TRACE(kSwitches[flipped].key);
    SettingsStage stage;
    stage.Start();
    stage.Open();
    stage.Item(flipped).ChangeStatus();
    for (size_t i = 0; i < kSwitches.size(); ++i) {
      EXPECT_EQ(GameBase::GetInt(kSwitches[i].key, 1), i == flipped ? 0 : 1) << kSwitches[i].key;
    }
    EXPECT_TRUE(stage.Dark(flipped));

    stage.Run(kSlide / 2);
    EXPECT_GT(stage.KnobX(flipped), kOn);
    EXPECT_LT(stage.KnobX(flipped), kOff);
    stage.Run(kSlide / 2 + HomeStage::kFrame);
    EXPECT_FLOAT_EQ(stage.KnobX(flipped), kOff);

    // And back.
    stage.Item(flipped).ChangeStatus();
    EXPECT_EQ(GameBase::GetInt(kSwitches[flipped].key, 0), 1);
    EXPECT_TRUE(stage.Lit(flipped));
    stage.Run(kSlide + HomeStage::kFrame);
    EXPECT_FLOAT_EQ(stage.KnobX(flipped), kOn);
  }
}

TEST(SettingPopup, TheMusicPausesAndResumesTheMomentItIsSwitched) {
  SettingsStage stage;
  stage.Start();
  stage.Open();  // the frame starts the sound manager, and the music with it
  const SoundManager& sound = SoundManager::Instance();
  ASSERT_TRUE(sound.music->IsPlaying());
  SettingItemButton& music = stage.Item(0);
  music.ChangeStatus();
  EXPECT_FALSE(sound.music->IsPlaying());
  music.ChangeStatus();
  EXPECT_TRUE(sound.music->IsPlaying());
}

}  // namespace
