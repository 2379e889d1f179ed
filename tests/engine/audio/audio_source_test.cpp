/*
 * Drives audio sources through play, pause, stop and one-shots, and checks what they report, what
 * listeners are told and what reaches the output. The fixture writes two short clips and closes
 * the audio around each test, so a test can choose the SDL driver through the environment before
 * the output opens. Helpers spawn sources in the fixture's world and wait for the mixer, which
 * runs in real time apart from the world's ticks.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/played_sounds.h"
#include "engine/audio/wav_file.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, at the wrong moment.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Not copied, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  static constexpr int16_t kLevel = 32000;

  void SetUp() override {
    audio::Close();
    test_audio::WriteWav(folder.Path() / "loop.wav", test_audio::Constant(0.5f, kLevel));
    test_audio::WriteWav(folder.Path() / "blip.wav", test_audio::Constant(0.1f, kLevel));
  }
  void TearDown() override { audio::Close(); }

  std::shared_ptr<const AudioClip> Clip(const char* name) {
    return AudioClip::Load((folder.Path() / (std::string(name) + ".wav")).string());
  }
  AudioSource& MakeSource(const char* name) {
    AudioSource* made = nullptr;
    // The callback hands the component out through a captured pointer, so it must have run by the
    // time Spawn returns. The world keeps the object; callers hold only a reference.
    world.Spawn(name, nullptr, [&made](GameObject& o) { made = &o.AddComponent<AudioSource>(); });
    return *made;
  }
  AudioSource& LoopingSource(const char* name) {
    AudioSource& source = MakeSource(name);
    source.SetClip(Clip("loop"));
    source.SetLoop(true);
    source.Play();
    return source;
  }
  // The mixer runs on its own clock; give a clip ample time to end.
  static bool FallsQuiet(const AudioSource& source) {
    for (int tries = 0; tries < 500 && source.IsPlaying(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !source.IsPlaying();
  }

  World world;
  test_audio::TempFolder folder{"audio-source-test"};
};

TEST_F(AudioSourceTest, StoppingOneSourceLeavesTheOthersPlaying) {
  AudioSource& first = LoopingSource("First");
  AudioSource& second = LoopingSource("Second");
  first.PlayOneShot(Clip("blip"));
  first.Stop();
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
  // The reverse check: starting the first source again must not resume the second.
  second.Pause();
  first.Play();
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_FALSE(second.IsPlaying());
}

// Music is streamed rather than decoded whole: it answers as a clip on a channel does, and a
// second source that streams takes the stream over.
TEST_F(AudioSourceTest, ALongClipStreamsAndAnswersAsAShortOneDoes) {
  // Has to be long enough for the clip to be streamed, and to outlast the checks on the second
  // source, which does not loop.
  constexpr float kMusicSeconds = 11;
  test_audio::WriteWav(folder.Path() / "music.wav", test_audio::Constant(kMusicSeconds, kLevel));
  const auto music = Clip("music");
  EXPECT_NEAR(music->Length(), kMusicSeconds, 0.01f);
  AudioSource& first = MakeSource("First");
  first.SetClip(music);
  first.SetLoop(true);
  first.Play();
  EXPECT_TRUE(first.IsPlaying());
  first.Pause();
  EXPECT_FALSE(first.IsPlaying());
  first.UnPause();
  EXPECT_TRUE(first.IsPlaying());

  AudioSource& second = MakeSource("Second");
  second.SetClip(music);
  second.Play();
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_FALSE(first.IsPlaying());
  first.Stop();  // no longer its stream: the second plays on
  EXPECT_TRUE(second.IsPlaying());
  second.Stop();
  EXPECT_FALSE(second.IsPlaying());
}

using ClipRef = std::shared_ptr<const AudioClip>;

struct Steps {
  const char* label;
  std::function<void(AudioSource&, const ClipRef& blip)> steps;
  // What IsPlaying must answer after the steps, starting from a source that already loops.
  bool playing;
};

void PrintTo(const Steps& steps, std::ostream* out) { *out << steps.label; }

class AudioSourceSteps : public AudioSourceTest, public ::testing::WithParamInterface<Steps> {};

TEST_P(AudioSourceSteps, LeaveTheLoopPlayingOrNot) {
  AudioSource& source = LoopingSource("Music");
  GetParam().steps(source, Clip("blip"));
  EXPECT_EQ(source.IsPlaying(), GetParam().playing);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AudioSourceSteps,
    ::testing::Values(
        Steps{"Pause", [](AudioSource& s, auto&) { s.Pause(); }, false},
        Steps{"PauseUnPause", [](AudioSource& s, auto&) { s.Pause(), s.UnPause(); }, true},
        Steps{"PausePlay", [](AudioSource& s, auto&) { s.Pause(), s.Play(); }, true},
        Steps{"PauseOneShot", [](AudioSource& s, auto& blip) { s.Pause(), s.PlayOneShot(blip); },
              true},
        Steps{"Stop", [](AudioSource& s, auto&) { s.Stop(); }, false},
        Steps{"ClearClip", [](AudioSource& s, auto&) { s.SetClip(nullptr); }, false},
        Steps{"ClearClipPlay", [](AudioSource& s, auto&) { s.SetClip(nullptr), s.Play(); }, false},
        Steps{"HideObject", [](AudioSource& s, auto&) { s.Owner().SetActive(false); }, false},
        Steps{"ManyOneShots",
              [](AudioSource& s, auto& blip) {
                // Twice as many shots as there are channels, so they cannot all have one of their
                // own.
                for (int shot = 0; shot < 2 * AudioSource::kChannels; ++shot) s.PlayOneShot(blip);
              },
              true}),
    [](const auto& info) { return std::string(info.param.label); });

// Without a sound device the game goes on: the mixer runs silently and sources report as usual.
// A disk device that cannot write its file is the case of a host whose audio starts but whose
// device cannot be opened.
TEST_F(AudioSourceTest, PlaysAndTellsWithOrWithoutADevice) {
  struct Case {
    const char* driver;
    const char* disk_file;
    audio::Output output;
  };
  for (const Case& test :
       {Case{"dummy", "", audio::Output::Device}, Case{"no-such-driver", "", audio::Output::Silent},
        Case{"disk", "/no/such/folder/out.raw", audio::Output::Silent}}) {
    SCOPED_TRACE(test.driver);
    // Both variables must be set before Open, and Close must come between, or the output of the
    // round before would still be in use.
    ScopedEnv driver("SDL_AUDIODRIVER", test.driver);
    ScopedEnv file("SDL_DISKAUDIOFILE", test.disk_file);
    audio::Close();
    EXPECT_EQ(audio::Open(), test.output);

    std::vector<audio::PlayedSound> told;
    const int id = audio::AddPlayListener([&told](const auto& played) { told.push_back(played); });
    // Moves the clock off zero, so the time in the report means something. The world lives through
    // all rounds, which gives 0.5, 1.0 and 1.5 s.
    world.Tick(0.5f);
    AudioSource& source = LoopingSource("Music");
    source.PlayOneShot(Clip("blip"));
    // Removed before the second blip, which is why two sounds are told and not three. The listener
    // refers to a local vector, so it must also be gone before the round ends.
    audio::RemovePlayListener(id);
    source.PlayOneShot(Clip("blip"));

    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].clip, "loop");
    EXPECT_EQ(told[0].source, "Music");
    EXPECT_TRUE(told[0].loop);
    EXPECT_DOUBLE_EQ(told[0].time, world.Time().Time());
    EXPECT_EQ(told[1].clip, "blip");
    EXPECT_FALSE(told[1].loop);
    source.Stop();
  }
}

// Recorded output: a clip at full volume stays below full scale, and one-shots add up over each
// other instead of cutting each other off.
TEST_F(AudioSourceTest, OneShotsOverlapWithHeadroom) {
  const auto recording = folder.Path() / "out.raw";
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", recording.string());
    ASSERT_EQ(audio::Open(), audio::Output::Device);
    AudioSource& source = MakeSource("Sfx");
    source.PlayOneShot(Clip("blip"));
    // The first blip has to end alone, so that the recording opens with the level of a single
    // sound; the two after it overlap. The source has no clip, so IsPlaying here answers for
    // one-shots.
    ASSERT_TRUE(FallsQuiet(source));
    source.PlayOneShot(Clip("blip"));
    source.PlayOneShot(Clip("blip"));
    ASSERT_TRUE(FallsQuiet(source));
    // Closes the output before the file is read back, while the variables are still set.
    audio::Close();
  }
  std::ifstream in(recording, std::ios::binary);
  std::vector<int16_t> samples;
  for (int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    samples.push_back(sample);
  }
  // Skips the silence recorded before the first blip.
  const auto first_sound =
      std::find_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; });
  ASSERT_NE(first_sound, samples.end());
  // The level of one sound after headroom. Twice this must fit in 16 bits (32767), or the peak
  // would be clipped and not the sum; with a level of 32000 the headroom may be about 0.51 at
  // most.
  const int one = static_cast<int>(kLevel * audio::kHeadroom);
  EXPECT_NEAR(*first_sound, one, 1);
  // The peak comes from the overlapping pair. The tolerance doubles with it, one step of rounding
  // for each sound.
  EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()), 2 * one, 2);
}

}  // namespace
}  // namespace engine
