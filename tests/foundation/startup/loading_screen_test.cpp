/*
 * Runs a loading screen against a tiny scene whose activation raises a counter, stepping the world
 * by hand in quarter seconds. The tests watch the fill of the progress bar, the overlay's
 * visibility and that counter to see when the new scene is let in. Activation waits for the load,
 * the minimum time and the caller's condition, while hiding the overlay is left to a separate
 * call.
 */
#include "foundation/startup/loading_screen.h"

#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

namespace {

class LoadingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Loader().Define("Next", {{}, [this](engine::Scene& scene) {
                                     ++activations;
                                     scene.CreateRoot("Arrived");
                                   }});
    engine::GameObject& object = world.CreateObject("LoadingScreen");
    loading = &object.AddComponent<LoadingScreen>();
    engine::GameObject& overlay = object.CreateChild("Overlay");
    overlay.AddComponent<engine::RectTransform>();
    loading->canvas = overlay.AddComponent<engine::Canvas>();
    // The overlay starts hidden, so finding it active after LoadScene shows that the call switched
    // it on.
    overlay.SetActive(false);
    engine::GameObject& bar = overlay.CreateChild("Bar");
    bar.AddComponent<engine::RectTransform>();
    loading->progress = bar.AddComponent<engine::Image>();
    // Woken last, once the canvas and progress references are set, so the screen never wakes with
    // them empty.
    world.Wake(object);
  }

  float Fill() const { return loading->progress->fill_amount; }
  void Frame() { world.Tick(kStep); }

  static constexpr float kStep = 0.25f;
  engine::World world;
  LoadingScreen* loading = nullptr;
  int activations = 0;
};

TEST_F(LoadingScreenTest, AFastLoadWaitsForTheMinimumTimeAndTheCondition) {
  loading->minLoadTime = 1;
  bool ready = false;
  loading->LoadScene("Next", [&ready] { return ready; });
  loading->LoadScene("Next", nullptr);  // ignored while loading
  EXPECT_TRUE(loading->Loading());
  EXPECT_TRUE(loading->canvas->Owner().ActiveSelf());
  for (int i = 0; i < 3; ++i) Frame();
  // Three frames of 0.25 make 0.75 seconds out of a minimum of 1, hence a fill of 0.75.
  EXPECT_NEAR(Fill(), 0.75f, 1e-4);  // the time share is the smaller one
  // Four more frames bring the time to 1.75 seconds, well past the minimum, so the condition is
  // the one thing still holding the scene back.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(activations, 0);  // the condition holds the scene back
  ready = true;
  Frame();
  Frame();
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(loading->IsAlive());  // persistent: it outlives the old scene
  EXPECT_TRUE(loading->Loading());  // until someone says loading finished
  loading->OnLoadingFinished();
  EXPECT_FALSE(loading->canvas->Owner().ActiveSelf());
}

TEST_F(LoadingScreenTest, WithNoMinimumTheSceneComesAsSoonAsItIsRead) {
  loading->minLoadTime = 0;
  loading->LoadScene("Next", nullptr);
  // Stops at the first activation. The limit of four frames keeps a load that does not finish from
  // looping forever and lets the check below report it.
  for (int i = 0; i < 4 && activations == 0; ++i) Frame();
  EXPECT_EQ(activations, 1);
}

}  // namespace
