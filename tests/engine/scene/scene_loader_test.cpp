// Background scene loads: a scene whose files cannot all be read is not waited for, even while
// its activation is held back, and fails with the file's name.
#include "engine/scene/scene_loader.h"

#include "engine/core/errors.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SceneLoader, AFileThatCannotBeReadEndsAHeldLoadWithItsName) {
  World world;
  world.Loader().SetWaitForWorkers(true);
  world.Loader().Define("Broken", {{"data/no_such_file.json"}, [](Scene&) {}});
  auto load = world.Loader().LoadAsync("Broken");
  load->allowSceneActivation = false;  // as a loading screen holds it until its bar is full
  try {
    for (int frame = 0; frame < 10; ++frame) world.Tick(1 / 60.0f);
    ADD_FAILURE() << "the broken scene was waited for";
  } catch (const AssetError& error) {
    EXPECT_NE(error.File().find("no_such_file.json"), std::string::npos);
  }
  EXPECT_FALSE(load->IsDone());
}

// A loading screen holds a load until its progress reaches the read share: it must get there
// exactly, whatever the number of files.
TEST(SceneLoader, AllFilesReadReachTheHeldShareWhateverTheirNumber) {
  World world;
  world.Loader().SetWaitForWorkers(true);
  for (const size_t count : {1, 2, 3, 6, 9, 12, 41, 53}) {
    const std::string name = "Files" + std::to_string(count);
    world.Loader().Define(name,
                          {std::vector<std::string>(count, "data/config.json"), [](Scene&) {}});
    auto load = world.Loader().LoadAsync(name);
    load->allowSceneActivation = false;
    world.Tick(1 / 60.0f);
    EXPECT_GE(load->Progress(), AsyncSceneLoad::kReadShare) << count << " files";
    load->allowSceneActivation = true;
    world.Tick(1 / 60.0f);
    EXPECT_TRUE(load->IsDone()) << count << " files";
  }
}

}  // namespace
}  // namespace engine
