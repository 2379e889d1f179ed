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

}  // namespace
}  // namespace engine
