/*
 * Runs a SoundManager on four audio sources and compares what it did with a table of cases. SetUp
 * installs in-memory settings, fake haptics and a listener that writes down each clip start as
 * "source:clip"; the test body then stores the case's settings, builds the manager, ticks once to
 * start it and runs the case's steps. A separate test reads sound lists from JSON, both the
 * shipped one and files written on the spot.
 */
#include "state/sound_manager.h"

#include "engine/assets/asset_paths.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/played_sounds.h"
#include "engine/audio/wav_file.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "services/services.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::AudioSource;

// Taps only while switched on, as a phone's haptics library does.
class FakeHaptics : public services::Haptics {
 public:
  void Play(services::HapticImpact impact) override {
    if (enabled_) taps.push_back(impact);
  }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }

  std::vector<services::HapticImpact> taps;

 private:
  // Off until SetEnabled is called, so a recorded tap also proves that haptics were switched on
  // along the way.
  bool enabled_ = false;
};

// Everything is on by default, so a case names only what it switches off.
struct Settings {
  bool music = true;
  bool sound = true;
  bool vibrate = true;
};

// One row of the table. `played` includes the music started by the first tick, while
// `music_playing` and `taps` are read after the steps have run.
struct Case {
  const char* label;
  Settings at_start;
  std::function<void(SoundManager&)> steps;
  std::vector<std::string> played;  // "source:clip", in order
  bool music_playing;
  size_t taps = 0;
  std::vector<std::string> log_lines = {};
};

// GoogleTest finds this by argument-dependent look-up and prints the label for a case instead of
// its raw bytes.
void PrintTo(const Case& test, std::ostream* out) { *out << test.label; }

class SoundManagerTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    store->MakeCurrent();
    services::Current().SetHaptics(haptics);
    listener = engine::audio::AddPlayListener([this](const engine::audio::PlayedSound& sound) {
      played.push_back(sound.source + ":" + sound.clip);
    });
  }
  // The listener captures `this` and the haptics sit in a process-wide service, so both must be
  // taken out before the fixture is destroyed.
  void TearDown() override {
    engine::audio::RemovePlayListener(listener);
    services::Current().SetHaptics(nullptr);
    engine::audio::Close();
  }

  // The clip's name is given apart from its file name, and it is the name that appears after the
  // colon in `played`.
  std::shared_ptr<const engine::AudioClip> Clip(const char* file, const char* name) {
    const auto path = folder.Path() / file;
    test_audio::WriteWav(path, test_audio::Constant(0.5f, 1000));
    return engine::AudioClip::Load(path.string(), name);
  }

  // A manager as a scene would carry it: a source on a child object each.
  SoundManager& MakeManager() {
    // The list is uneven on purpose: Win has two entries, Lose has an entry without a clip, and
    // RegretBoy has no entry at all. The cases below depend on each of these.
    std::vector<SoundClass> list = {
        {SoundType::Background, Clip("background.wav", "Background")},
        {SoundType::Win, Clip("win_first.wav", "FirstWin")},
        {SoundType::Win, Clip("win_second.wav", "SecondWin")},
        {SoundType::Lose, nullptr},
        {SoundType::HahaGirl, Clip("haha_girl.wav", "HahaGirl")},
        {SoundType::HahaBoy, Clip("haha_boy.wav", "HahaBoy")},
    };
    SoundManager* made = nullptr;
    world.Spawn("SoundManager", nullptr, [&](engine::GameObject& object) {
      made = &object.AddComponent<SoundManager>();
      // Fills the four source pointers before the manager's first tick. Each child's name is what
      // the expected strings carry before the colon.
      for (auto [source, name] : {std::pair{&made->music, "music"},
                                  {&made->sfx, "sfx"},
                                  {&made->sfx1, "sfx1"},
                                  {&made->sfx2, "sfx2"}}) {
        *source = &object.CreateChild(name).AddComponent<AudioSource>();
      }
      made->listSound = std::move(list);
    });
    return *made;
  }

  engine::World world;
  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  std::shared_ptr<FakeHaptics> haptics = std::make_shared<FakeHaptics>();
  test_audio::TempFolder folder{"sound-manager-test"};
  std::vector<std::string> played;
  int listener = 0;
};

TEST_P(SoundManagerTest, PlaysWhatTheSettingsAllow) {
  const Case& test = GetParam();
  // The settings go in before the manager exists, so that it starts under them.
  GameBase::SetIsMusicOn(test.at_start.music);
  GameBase::SetIsSoundOn(test.at_start.sound);
  GameBase::SetIsVibrateOn(test.at_start.vibrate);
  SoundManager& manager = MakeManager();
  // With music on, this tick already records "music:Background", which is why most cases list it
  // first.
  world.Tick(0.02f);  // starts the manager

  ::testing::internal::CaptureStderr();
  // Capturing begins after the start, so only lines logged by the steps are seen.
  test.steps(manager);
  const std::string log = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(played, test.played);
  EXPECT_EQ(manager.music->IsPlaying(), test.music_playing);
  EXPECT_EQ(haptics->taps.size(), test.taps);
  for (const auto tap : haptics->taps) EXPECT_EQ(tap, services::HapticImpact::Medium);
  // Looks for each line as a part of the log; other output does not fail a case, and a case
  // without lines checks nothing here.
  for (const std::string& line : test.log_lines) EXPECT_NE(log.find(line), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundManagerTest,
    ::testing::Values(Case{"MusicOffAtStartThenOn",
                           {.music = false},
                           [](SoundManager&) {
                             // The start must have played nothing, since the single recorded entry
                             // comes from this switch.
                             GameBase::SetSettingStatus(SettingType::Music, true);
                           },
                           {"music:Background"},
                           true},
                      Case{"MusicPausedAndResumed",
                           {},
                           [](SoundManager& m) {
                             // Still one entry in the record: switching music back on resumes the
                             // paused track rather than starting it again.
                             GameBase::SetSettingStatus(SettingType::Music, false);
                             EXPECT_FALSE(m.music->IsPlaying());
                             GameBase::SetSettingStatus(SettingType::Music, true);
                           },
                           {"music:Background"},
                           true},
                      Case{"MusicOffKeepsThePausedTrack",
                           {},
                           [](SoundManager& m) {
                             // With music off neither form of PlayMusic may resume the paused
                             // track or start a new one, so the record keeps its one entry and the
                             // source stays silent.
                             m.PauseMusic();
                             GameBase::SetIsMusicOn(false);
                             m.PlayMusic();
                             m.PlayMusic(SoundType::Background);
                           },
                           {"music:Background"},
                           false},
                      Case{"SoundOffPlaysNothingYetLogsMisses",
                           {.sound = false},
                           [](SoundManager& m) {
                             // Win has a clip and is simply silent. RegretBoy has no entry and
                             // Lose has no clip, and each gets its own message, so the look-up and
                             // its logging happen even with sound off.
                             m.PlaySfx(SoundType::Win);
                             m.PlaySfx(SoundType::RegretBoy);
                             m.PlaySfxGirl(SoundType::Lose);
                           },
                           {"music:Background"},
                           true,
                           0,
                           {"Miss key sound RegretBoy", "Miss audio Lose"}},
                      Case{"FirstEntryOfATypeWins",
                           {},
                           [](SoundManager& m) { m.PlaySfx(SoundType::Win); },
                           {"music:Background", "sfx:FirstWin"},
                           true},
                      Case{"EachVoiceOnItsChannel",
                           {},
                           [](SoundManager& m) {
                             // The girl plays on sfx1 and the boy on sfx2. The boy's repeated
                             // sound is recorded twice, so a second request is not dropped while
                             // the first may still be playing.
                             m.PlaySfxGirl(SoundType::HahaGirl);
                             m.PlaySfxBoy(SoundType::HahaBoy);
                             m.PlaySfxBoy(SoundType::HahaBoy);
                           },
                           {"music:Background", "sfx1:HahaGirl", "sfx2:HahaBoy", "sfx2:HahaBoy"},
                           true},
                      Case{"StopSoundLeavesTheMusic",
                           {},
                           [](SoundManager& m) {
                             m.PlaySfx(SoundType::Win);
                             m.PlaySfxGirl(SoundType::HahaGirl);
                             m.PlaySfxBoy(SoundType::HahaBoy);
                             m.StopSound();
                             EXPECT_FALSE(m.sfx->IsPlaying() || m.sfx1->IsPlaying() ||
                                          m.sfx2->IsPlaying());
                           },
                           {"music:Background", "sfx:FirstWin", "sfx1:HahaGirl", "sfx2:HahaBoy"},
                           true},
                      Case{"VibrationSwitchedOnLaterTaps",
                           {.vibrate = false},
                           [](SoundManager& m) {
                             // The first call comes while vibration is off and leaves no tap; only
                             // the one after the switch counts, which makes 1.
                             m.PlayVibrate();
                             GameBase::SetSettingStatus(SettingType::Vibration, true);
                             m.PlayVibrate();
                           },
                           {"music:Background"},
                           true,
                           1},
                      Case{"VibrationSwitchedOffLaterIsQuiet",
                           {},
                           [](SoundManager& m) {
                             // The mirror case: the first call taps, the one after the switch does
                             // not, so the total is again 1.
                             m.PlayVibrate();
                             GameBase::SetSettingStatus(SettingType::Vibration, false);
                             m.PlayVibrate();
                           },
                           {"music:Background"},
                           true,
                           1}),
    [](const auto& info) { return std::string(info.param.label); });

// The shipped list names every type once; a list entry whose file is missing keeps its type with
// an empty clip, and an unknown type is skipped.
TEST(SoundListTest, ReadsEntriesInOrder) {
  const auto list = SoundManager::LoadSoundList();
  std::set<SoundType> types;
  for (const SoundClass& entry : list) types.insert(entry.SoundType);
  // Together the two counts rule out both a missing type and a repeated one: a duplicate would
  // make the set smaller than the list.
  EXPECT_EQ(list.size(), static_cast<size_t>(kSoundTypeCount));
  EXPECT_EQ(types.size(), static_cast<size_t>(kSoundTypeCount));

  test_audio::TempFolder folder("sound-list-test");
  test_audio::WriteWav(folder.Path() / "win.wav", test_audio::Constant(0.1f, 1000));
  const auto file = folder.Path() / "sounds.json";
  // Three entries: a clip that exists, a clip whose file is missing, and no clip field. The stream
  // is a temporary, so the file is flushed and closed before it is read.
  std::ofstream(file) << R"([{"type": "Win", "clip": ")" << (folder.Path() / "win.wav").string()
                      << R"("}, {"type": "Lose", "clip": "sounds/not_made_yet.ogg"},
                             {"type": "Win"}])";
  const auto read = SoundManager::LoadSoundList(file.string());
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].SoundType, SoundType::Win);
  ASSERT_TRUE(read[0].AudioClip);
  // The clip is named after its type, not after the file win.wav.
  EXPECT_EQ(read[0].AudioClip->Name(), "Win");
  EXPECT_EQ(read[1].SoundType, SoundType::Lose);
  EXPECT_FALSE(read[1].AudioClip);
  // The second Win stays in the list as its own entry; reading does not merge types.
  EXPECT_EQ(read[2].SoundType, SoundType::Win);
  EXPECT_FALSE(read[2].AudioClip);

  const auto broken = folder.Path() / "broken.json";
  // The first entry is valid, so the index in "[1].type" shows that the error points at the
  // offending entry. Here the whole load throws.
  std::ofstream(broken) << R"([{"type": "Win"}, {"type": "NoSuchSound"}])";
  try {
    SoundManager::LoadSoundList(broken.string());
    ADD_FAILURE() << "an unknown sound type was accepted";
  } catch (const engine::AssetError& error) {
    EXPECT_EQ(error.Field(), "[1].type");
  }
  // There is no fixture to do this here, so the test closes the audio itself.
  engine::audio::Close();
}

}  // namespace
