/*
 * Loads Config from a temporary asset root and from the shipped assets, and checks that one loaded
 * instance serves a whole world. The asset root is global, so each test saves it and puts it back.
 */
#include "state/config.h"

#include "engine/assets/asset_paths.h"
#include "engine/core/errors.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace Game_Base::Data {
namespace {

namespace fs = std::filesystem;

class ConfigTest : public ::testing::Test {
 protected:
  ConfigTest() {
    fs::create_directories(folder_ / "data");
    engine::SetAssetRoot(folder_);
  }
  ~ConfigTest() override {
    engine::SetAssetRoot(saved_);
    fs::remove_all(folder_);
  }
  void Write(const char* text) { std::ofstream(folder_ / Config::kDataFile) << text; }

  fs::path saved_ = engine::AssetRoot();
  // The process id keeps test processes running side by side out of each other's folder.
  fs::path folder_ = fs::temp_directory_path() / ("config_test-" + std::to_string(::getpid()));
};

TEST_F(ConfigTest, LoadsOnFirstUseAndKeepsTheAssetUntilTheWorldGoes) {
  {
    engine::World world;
    EXPECT_THROW(Config::LevelMax(), engine::AssetError) << "no file yet";
    Write(R"({"levelMax": 40, "coinPerLevel": 150})");
    // The failed load above was not remembered; the next use tries again.
    EXPECT_EQ(Config::LevelMax(), 40);
    EXPECT_EQ(Config::CoinPerLevel(), 150);
    EXPECT_EQ(Config::FreeCoinOnIAP(), 1000) << "a field the file leaves out keeps its default";
    Config* first = &Config::Instance();

    Write(R"({"levelMax": 7})");
    Config::SetCoinPerLevel(90);
    EXPECT_EQ(Config::LevelMax(), 40) << "loaded once";
    EXPECT_EQ(&Config::Instance(), first);
    EXPECT_EQ(Config::CoinPerLevel(), 90);
  }
  engine::World next;
  EXPECT_EQ(Config::LevelMax(), 7);
  // The second file names only levelMax, so the 90 set in the old world is gone and the default of
  // 100 applies.
  EXPECT_EQ(Config::CoinPerLevel(), 100);
}

TEST(ShippedConfigTest, TheShippedFileLoads) {
  const auto saved = engine::AssetRoot();
  engine::SetAssetRoot(fs::path(__FILE__).parent_path() / "../../assets");
  engine::World world;
  EXPECT_NO_THROW(Config::Instance());
  engine::SetAssetRoot(saved);
}

}  // namespace
}  // namespace Game_Base::Data
