/*
 * Presses, holds and releases a button that shrinks under the finger, with a real pointer on a
 * small canvas. Two counters separate the button's own click event from the engine button's
 * listeners, which follow different rules on where the pointer is released. Sounds are observed
 * through a global listener that notes clip names, and the sound manager is added just in the
 * tests that need it. Preferences live in memory and are made current before the button exists.
 */
#include "foundation/widgets/ripple_button.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/played_sounds.h"
#include "engine/storage/pref_store.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_scene.h"
#include "state/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillary::UI::Buttons {
namespace {

class RippleButtonTest : public engine::UiScene {
 protected:
  static constexpr engine::Vec2 kAt{540, 960};
  static constexpr engine::Vec2 kAway{100, 100};

  RippleButtonTest() {
    store->MakeCurrent();
    listener = engine::audio::AddPlayListener(
        [this](const engine::audio::PlayedSound& sound) { heard.push_back(sound.clip); });
    engine::GameObject& root = MakeCanvas("Canvas");
    button = &MakeBox(root, "Button", kAt, {300, 120}).AddComponent<RippleButton>();
    button->m_OnClick.AddListener([this] { ++ripple_clicks; });
    button->AddListener([this] { ++true_clicks; });
  }
  // The listener captures this fixture, so it has to be taken off before the fixture goes, or a
  // later sound would call into a destroyed object.
  ~RippleButtonTest() override {
    engine::audio::RemovePlayListener(listener);
    engine::audio::Close();
  }

  // The sound list is filled inside the spawn callback, so the manager has its click clip when
  // Spawn returns.
  void AddSoundManager() {
    world.Spawn("SoundManager", nullptr, [](engine::GameObject& object) {
      object.AddComponent<SoundManager>().listSound = {
          {SoundType::Clickbutton, engine::AudioClip::Load("sounds/clickbutton.ogg", "Click")}};
    });
  }
  float Scale() const { return button->GetTransform().LocalScale().x; }
  int Tweens() { return world.Tweens().Count(); }

  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  RippleButton* button = nullptr;
  std::vector<std::string> heard;
  int listener = -1;
  int ripple_clicks = 0;
  int true_clicks = 0;
};

TEST_F(RippleButtonTest, APressSinksWithTheClickSoundAndTheReleaseSnapsBackAndClicks) {
  AddSoundManager();
  Press(kAt);
  EXPECT_EQ(heard, (std::vector<std::string>{"Click"}));
  EXPECT_TRUE(button->Clicking());
  Frames(3);
  EXPECT_LT(Scale(), 1);
  // After three frames the scale is somewhere between the rest size of 1 and the pressed size of
  // 0.9, which shows that it moves gradually.
  EXPECT_GT(Scale(), 0.9f);  // still on its way, on the out-quint curve
  Frames(20);
  EXPECT_FLOAT_EQ(Scale(), 0.9f);
  EXPECT_EQ(ripple_clicks, 0);

  Release(kAt);
  EXPECT_FLOAT_EQ(Scale(), 1);  // at once, with no spring left running
  // No tween may be left after the release, since one still running would pull the scale away from
  // 1 again.
  EXPECT_EQ(Tweens(), 0);
  EXPECT_EQ(ripple_clicks, 1);
  EXPECT_EQ(true_clicks, 1);
  EXPECT_FALSE(button->Clicking());
}

TEST_F(RippleButtonTest, ItsOwnClickFiresOnReleaseWhereverThePointerEndsUp) {
  Press(kAt);
  MoveTo(kAway);
  Release(kAway);
  EXPECT_EQ(ripple_clicks, 1);
  EXPECT_EQ(true_clicks, 0) << "the engine button's listeners wait for a true click";
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_TRUE(heard.empty()) << "no sound manager, no sound; the rest as usual";
}

TEST_F(RippleButtonTest, AHoldButtonClicksEveryFramePressedAndNotOnRelease) {
  button->hold = true;
  Press(kAt);  // this frame's update already sees the press
  Frames(4);
  // One click comes from the frame of the press and four from the frames after it, five in all.
  // The release adds none.
  EXPECT_EQ(ripple_clicks, 5);
  Release(kAt);
  EXPECT_EQ(ripple_clicks, 5);
}

TEST_F(RippleButtonTest, AButtonThatIsNotUsableStaysStillAndSilentYetAReleaseRestsIt) {
  struct Case {
    const char* label;
    bool ripple_switch;
    bool engine_switch;
  };
  // With a sound manager present, silence in the cases below comes from the switches and not from
  // a missing sound.
  AddSoundManager();
  for (const Case& c : {Case{"its own switch off", false, true},
                        Case{"the engine button's switch off", true, false}}) {
    SCOPED_TRACE(c.label);
    heard.clear();
    ripple_clicks = true_clicks = 0;
    button->isInteractable = c.ripple_switch;
    button->interactable = c.engine_switch;
    // Half size is neither the rest size of 1 nor the pressed size of 0.9, so a press that moved
    // the button and a release that resets it both show up.
    button->GetTransform().SetLocalScale(engine::Vec3(0.5f));
    Press(kAt);
    Frames(10);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_TRUE(heard.empty());
    Release(kAt);
    EXPECT_EQ(ripple_clicks + true_clicks, 0);
    EXPECT_FLOAT_EQ(Scale(), 1) << "the release puts it back to its rest size all the same";
  }
}

TEST_F(RippleButtonTest, HidingItMidPressClearsThePressButKeepsItsSize) {
  button->hold = true;
  Press(kAt);
  // Long enough for the button to reach 0.9, the size it is expected to keep after being hidden
  // and shown.
  Frames(20);
  button->Owner().SetActive(false);
  button->Owner().SetActive(true);
  // Read after the button is back on, so clicks from the frames it was held do not count. With
  // hold on, a press that survived the hiding would add one per frame.
  const int clicks = ripple_clicks;
  Frames(3);
  EXPECT_EQ(ripple_clicks, clicks) << "no longer pressed";
  EXPECT_FLOAT_EQ(Scale(), 0.9f);
}

}  // namespace
}  // namespace Quillary::UI::Buttons
