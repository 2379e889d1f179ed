/*
 * Exercises the process-wide FileCache with files in a temporary folder and decoders that count
 * how often they run. Write puts a file on disk, Preload brings it into the cache, and Bytes,
 * Decoded and Take then show which form is held. The counters tell a decode done during Preload
 * from one done for a reader.
 */
#include "engine/assets/file_cache.h"

#include "engine/assets/asset_paths.h"
#include "engine/core/errors.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <cctype>
#include <fstream>
#include <optional>
#include <string>

namespace engine {
namespace {

// A folder of assets made for one test, and a decoder for each way of decoding that counts its
// calls and makes the file's text upper case.
class FileCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_);
    SetAssetRoot(folder_);
    // The cache outlives the fixture, so the decoders are set again for every test, tied to that
    // test's own counters.
    FileCache& cache = FileCache::Instance();
    cache.SetDecoder(".ahead", Counting(ahead_calls_), FileCache::Decoding::Ahead);
    cache.SetDecoder(".onuse", Counting(on_use_calls_), FileCache::Decoding::OnUse);
  }
  void TearDown() override {
    // Entries would otherwise stay in the shared cache for the next test.
    FileCache::Instance().Clear();
    SetAssetRoot(saved_root_);
    std::filesystem::remove_all(folder_);
  }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  static std::string Text(const std::optional<std::any>& decoded) {
    return decoded ? std::any_cast<std::string>(*decoded) : "(none)";
  }

  int ahead_calls_ = 0;
  int on_use_calls_ = 0;

 private:
  // The counter is taken and captured by reference, so the returned decoder adds to the fixture's
  // field and not to a copy.
  static FileCache::Decoder Counting(int& calls) {
    return [&calls](const std::filesystem::path&, const std::string& bytes) -> std::any {
      // Counted before the possible throw, so a failed decode counts too.
      ++calls;
      if (bytes == "broken") throw AssetError("broken", "", "cannot be decoded");
      std::string upper = bytes;
      // toupper is undefined for negative values other than EOF, which a plain char may hold,
      // hence the cast to unsigned char.
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return upper;
    };
  }

  // Initialised as the fixture is constructed, before SetUp replaces the root, so TearDown has the
  // earlier one to restore.
  std::filesystem::path saved_root_ = AssetRoot();
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("file_cache_test-" + std::to_string(::getpid()));
};

// Decoded ahead, a file keeps its decoded form only; decoded on use, it keeps its bytes and
// decodes a fresh copy for each reader; taken, it is forgotten either way.
TEST_F(FileCacheTest, KeepsOneFormOfEachFileAndForgetsWhatIsTaken) {
  struct Case {
    std::string file;
    // Null marks a file whose extension has no decoder.
    const int* calls;
    bool bytes_kept;
  };
  for (const Case& c : {Case{"a.ahead", &ahead_calls_, false},
                        Case{"b.onuse", &on_use_calls_, true}, Case{"c.plain", nullptr, true}}) {
    SCOPED_TRACE(c.file);
    Write(c.file, "hello");
    FileCache& cache = FileCache::Instance();
    cache.Preload(c.file);
    // The baseline leaves out whatever Preload decoded: the two reads below must then add 0 calls
    // for "a.ahead" and 2 for "b.onuse".
    const int after_preload = c.calls ? *c.calls : 0;
    EXPECT_EQ(cache.Bytes(c.file) != nullptr, c.bytes_kept);
    if (!c.calls) {
      EXPECT_EQ(*cache.Bytes(c.file), "hello");
      EXPECT_FALSE(cache.Decoded(c.file)) << "no decoder, nothing decoded";
      EXPECT_FALSE(cache.Take(c.file));
      continue;
    }
    EXPECT_EQ(Text(cache.Decoded(c.file)), "HELLO");
    EXPECT_EQ(Text(cache.Decoded(c.file)), "HELLO");
    // Checked before Take, whose own decode of "b.onuse" would raise the count.
    EXPECT_EQ(*c.calls - after_preload, c.bytes_kept ? 2 : 0) << "decodes a reader waited for";
    EXPECT_EQ(Text(cache.Take(c.file)), "HELLO");
    EXPECT_FALSE(cache.Take(c.file)) << "taken once";
    EXPECT_FALSE(cache.Decoded(c.file));
    EXPECT_EQ(cache.Bytes(c.file), nullptr);
  }
}

TEST_F(FileCacheTest, AFileThatCannotBeDecodedFailsWhenItsDecoderRuns) {
  Write("bad.ahead", "broken");
  Write("bad.onuse", "broken");
  FileCache& cache = FileCache::Instance();
  EXPECT_THROW(cache.Preload("bad.ahead"), AssetError);
  // Nothing is thrown here, because this extension's decoder first runs when a reader asks.
  cache.Preload("bad.onuse");
  EXPECT_THROW(cache.Decoded("bad.onuse"), AssetError);
  EXPECT_THROW(cache.Take("bad.onuse"), AssetError);
  EXPECT_NE(cache.Bytes("bad.onuse"), nullptr) << "a failed take forgets nothing";
}

}  // namespace
}  // namespace engine
