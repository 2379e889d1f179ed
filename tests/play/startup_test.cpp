// The game from launch to the home screen, driven as a player would, and what it keeps.
#include "content/game_runtime.h"
#include "engine/assets/asset_paths.h"
#include "engine/core/errors.h"
#include "engine/storage/pref_store.h"
#include "play_kit.h"
#include "playtest/driver.h"
#include "playtest/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace playtest {
namespace {

Options WithData(const std::filesystem::path& folder) {
  Options options;
  options.data = folder;
  return options;
}

TEST(Startup, TheFirstRunGoesFromTheLoadingScreenIntoLevelOneAndIsKept) {
  const auto data = NewFolder("startup");
  {
    // The inner block destroys this driver before the second launch, since a folder still in use
    // is refused, as the next test shows.
    Driver driver(WithData(data), false);
    driver.Launch();
    driver.RunSeconds(0.5);
    const auto loading = driver.Texts();
    EXPECT_NE(std::find(loading.begin(), loading.end(), "Loading..."), loading.end());
    EXPECT_TRUE(driver.Popups().empty());
    driver.RunSeconds(1.5);
    // The home screen shows, and on the very first run starts level 1 by itself.
    EXPECT_TRUE(driver.OnTop("MiniGame1Popup"));
    // The fallback of -1 differs from the expected 0, so a key that was never written fails here.
    EXPECT_EQ(engine::PrefStore::Current().GetInt("IS_FIRST_PLAYING", -1), 0);
    EXPECT_EQ(engine::PrefStore::Current().GetInt("IS_START_LV1", 0), 1);
    engine::PrefStore::Current().SetInt("TOTAL_COIN", 250);
  }
  // A second launch on the same folder is not a first run and finds what the first kept.
  Driver again(WithData(data), false);
  // Set between construction and Launch, so the check below also proves that launching keeps a
  // stored value.
  engine::PrefStore::Current().SetInt("CURRENT_SKIN_MAIN", 3);
  again.Launch();
  again.RunSeconds(2);
  EXPECT_TRUE(again.OnTop("MainPopup"));  // level 1 started once, and not again
  EXPECT_EQ(engine::PrefStore::Current().GetInt("TOTAL_COIN", 0), 250);
  EXPECT_EQ(engine::PrefStore::Current().GetInt("CURRENT_SKIN_MAIN", 0), 3);
  std::filesystem::remove_all(data);
}

TEST(Startup, ASecondCopyOnTheSameFolderIsRefused) {
  const auto data = NewFolder("two-copies");
  Driver first(WithData(data), false);
  // The first driver is a named local and so still holds the folder here; refusal is a null
  // result, not an exception.
  EXPECT_EQ(content::GameRuntime::Create({data}), nullptr);
  std::filesystem::remove_all(data);
}

TEST(Startup, ABrokenCatalogueStopsTheGameWithTheFileAndTheField) {
  const auto assets = NewFolder("broken-assets");
  // Held as a copy, so the shipped path outlives the switch of root and can be restored at the
  // end.
  const auto shipped = engine::AssetRoot();
  std::filesystem::copy(
      shipped, assets,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
  // This remove is not recursive and throws on a filled directory, so it relies on data having
  // been copied as a link. Real copies of the files replace it, which keeps the write to
  // skins.json below out of the shipped assets.
  std::filesystem::remove(assets / "data");
  std::filesystem::create_directory(assets / "data");
  for (const auto& file : std::filesystem::directory_iterator(shipped / "data")) {
    std::filesystem::copy(file.path(), assets / "data" / file.path().filename());
  }
  // The temporary stream closes at the end of this statement, so the whole text is on disk before
  // the launch.
  std::ofstream(assets / "data" / "skins.json")
      << R"({"skinDefault": 0, "girl": [{"id": "zero"}]})";
  engine::SetAssetRoot(assets);
  const auto data = NewFolder("broken-data");
  {
    // The error may come from construction, launch or the first three seconds. Leaving the try
    // destroys the driver before its folders are removed.
    try {
      Driver driver(WithData(data), false);
      driver.Launch();
      driver.RunSeconds(3);
      ADD_FAILURE() << "the broken catalogue went unnoticed";
    } catch (const engine::AssetError& error) {
      EXPECT_NE(error.File().find("skins.json"), std::string::npos);
      EXPECT_FALSE(error.Field().empty());
    }
  }
  // The root is shared by the whole process, so later tests would otherwise look in the deleted
  // folder.
  engine::SetAssetRoot(shipped);
  std::filesystem::remove_all(assets);
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace playtest
