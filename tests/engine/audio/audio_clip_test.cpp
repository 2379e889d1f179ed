/*
 * Checks that loading a clip fails with an error naming the file when it is missing or malformed,
 * and that loading one file twice shares its samples. The broken files are parameters of one test,
 * each written to a temporary folder; audio is closed after every test.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/wav_file.h"
#include "engine/core/errors.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

struct BrokenFile {
  const char* label;
  const char* contents;  // null: no file at all
};

// GoogleTest finds this by overload and prints the label in place of the struct's bytes.
void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.label; }

class AudioClipTest : public ::testing::TestWithParam<BrokenFile> {
 protected:
  void TearDown() override { audio::Close(); }
  test_audio::TempFolder folder{"audio-clip-test"};
};

TEST_P(AudioClipTest, AMissingOrBrokenFileThrowsNamingIt) {
  const auto file = folder.Path() / (std::string(GetParam().label) + ".wav");
  // A null pointer leaves the file absent, while "" still creates it, empty.
  if (GetParam().contents) std::ofstream(file, std::ios::binary) << GetParam().contents;
  try {
    AudioClip::Load(file.string());
    FAIL() << "loaded " << file;
  } catch (const AssetError& error) {
    EXPECT_EQ(std::filesystem::path(error.File()), file);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, AudioClipTest,
                         ::testing::Values(BrokenFile{"missing", nullptr}, BrokenFile{"empty", ""},
                                           BrokenFile{"text", "not a sound at all"},
                                           BrokenFile{"truncated", "RIFF\x10\0\0\0WAVEfmt "}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AudioClipLoad, DecodesAFileOnceAndSharesItUnderEveryName) {
  test_audio::TempFolder folder("audio-clip-share");
  const auto file = folder.Path() / "tone.wav";
  test_audio::WriteWav(file, test_audio::Constant(0.25f, 1000));

  const auto plain = AudioClip::Load(file.string());
  const auto named = AudioClip::Load(file.string(), "Win");
  EXPECT_EQ(plain->Name(), "tone");
  EXPECT_EQ(named->Name(), "Win");
  // The name belongs to the clip and the samples to the file, so a second name must not decode
  // again.
  EXPECT_TRUE(plain->SharesSamplesWith(*named));
  EXPECT_NEAR(named->Length(), 0.25f, 0.01f);
  audio::Close();
}

}  // namespace
}  // namespace engine
