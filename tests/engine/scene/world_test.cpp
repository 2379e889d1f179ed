/*
 * Pins down the life of objects and components in a world: when callbacks run, when destruction
 * takes effect, and what copies and templates do. Recorder writes each callback into the shared
 * list calls, and the tests compare that list after Wake, SetActive, Destroy or Tick. Order
 * matters throughout, since some effects come at once and others wait for the next Tick. Routines,
 * repeating calls and Euler angles are covered at the end.
 */
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Lives outside the fixture so that components can reach it without a pointer; the fixture has to
// empty it before each test.
std::vector<std::string> calls;

class Recorder : public Behaviour<Recorder> {
 public:
  // Read when a callback runs, so changing it renames later entries and leaves earlier ones alone.
  std::string label = "r";
  void Awake() override { calls.push_back(label + ".Awake"); }
  void OnEnable() override { calls.push_back(label + ".OnEnable"); }
  void Start() override { calls.push_back(label + ".Start"); }
  void Update() override { calls.push_back(label + ".Update"); }
  void OnDisable() override { calls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

class Thrower : public Behaviour<Thrower> {
 public:
  int updates = 0;
  void Update() override {
    // Counted before the throw, so the count shows that the callback was entered even though it
    // never finishes.
    ++updates;
    throw std::runtime_error("boom");
  }
};

class WorldTest : public ::testing::Test {
 protected:
  // The world is new for each test, but calls would still hold the lines of the test before.
  void SetUp() override { calls.clear(); }
  World world;
};

TEST_F(WorldTest, CreationWaitsForWakeAndStartWaitsForTheFrame) {
  GameObject& object = world.CreateObject("Thing");
  auto& recorder = object.AddComponent<Recorder>();
  recorder.label = "a";  // wired before creation runs
  EXPECT_TRUE(calls.empty());
  world.Wake(object);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  world.Tick(1 / 60.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(WorldTest, HidingAndDestroyingRunTheirCallbacksOnce) {
  GameObject& object =
      world.Spawn("Thing", nullptr, [](GameObject& o) { o.AddComponent<Recorder>(); });
  world.Tick(0.016f);
  calls.clear();
  object.SetActive(false);
  // Hiding what is already hidden must add no second OnDisable.
  object.SetActive(false);
  world.Tick(0.016f);
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"}));
  Handle<GameObject> handle(object);
  object.SetActive(true);
  world.Destroy(object);
  EXPECT_FALSE(handle.IsEmpty());  // destruction waits for the end of the frame
  world.Tick(0.016f);
  EXPECT_TRUE(handle.IsEmpty());
  // Start is absent: it ran in the first frame and showing the object again does not repeat it.
  // The object still gets its Update in the frame that destroys it.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update", "r.OnDisable",
                                             "r.OnDestroy"}));
  EXPECT_THROW(handle.Get(), EmptyHandleError);
}

// GetComponent keeps its answers: they must follow components coming and going, a base type's
// answer included.
TEST_F(WorldTest, GetComponentFollowsComponentsAddedAndDestroyed) {
  GameObject& object = world.CreateObject("Thing");
  // Asked before anything is added, so that a kept "nothing" has to give way once a component
  // arrives.
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(object.GetComponent<Component>(), nullptr);
  Recorder& first = object.AddComponent<Recorder>();
  EXPECT_EQ(object.GetComponent<Recorder>(), &first);
  Recorder& second = object.AddComponent<Recorder>();
  // With two matches the one added first wins, through the base type as well.
  EXPECT_EQ(object.GetComponent<Component>(), &first);
  world.Destroy(first);
  // Destroy only marks the component; the tick removes it, and only then must the answer move on
  // to the second.
  world.Tick(0.016f);
  EXPECT_EQ(object.GetComponent<Recorder>(), &second);
  EXPECT_EQ(object.GetComponent<Component>(), &second);
  world.Destroy(second);
  world.Tick(0.016f);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
}

TEST_F(WorldTest, AHiddenChildIsCreatedOnlyWhenFirstShown) {
  GameObject& parent = world.CreateObject("Parent");
  GameObject& child = parent.CreateChild("Child");
  child.AddComponent<Recorder>().label = "child";
  child.SetActive(false);
  world.Wake(parent);
  EXPECT_TRUE(calls.empty());
  child.SetActive(true);
  // Showing the child runs both callbacks inside SetActive, with no tick in between.
  EXPECT_EQ(calls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST_F(WorldTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  GameObject& object = world.Spawn("Bad", nullptr, [](GameObject& o) {
    // Added ahead of the Recorder, so that an exception ending the object's updates would show as
    // missing "r.Update" lines.
    o.AddComponent<Thrower>();
    o.AddComponent<Recorder>();
  });
  world.Tick(0.016f);
  world.Tick(0.016f);
  // Two updates in two frames: a component that threw is called again in the next frame.
  EXPECT_EQ(object.GetComponent<Thrower>()->updates, 2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.Update"), 2);
}

TEST_F(WorldTest, InstantiateCopiesTheTreeAndRemapsHandles) {
  struct Pointer : Behaviour<Pointer> {
    Handle<GameObject> child;
    // Turns the handle from the template's Inner into the copy's; each component that holds
    // handles into its own tree has to do this for itself.
    void OnCloned(const CloneMap& map) override { map.Remap(child); }
  };
  GameObject& original = world.CreateObject("Template");
  GameObject& inner = original.CreateChild("Inner");
  inner.SetTag("Fruit");
  original.AddComponent<Pointer>().child = inner;
  GameObject& copy = world.Instantiate(original, nullptr);
  Pointer* pointer = copy.GetComponent<Pointer>();
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->child.TryGet(), copy.Find("Inner"));
  // Both Inner objects carry the tag, but the original was never woken, so the search passes over
  // it.
  EXPECT_EQ(world.FindWithTag("Fruit"), copy.Find("Inner"));  // the template stays dormant
}

TEST_F(WorldTest, ATemplateInsideAWokenTreeStaysDormantAndItsCopiesLive) {
  GameObject& scene_part = world.CreateObject("Shelf");
  GameObject& kept = scene_part.CreateChild("Template");
  kept.AddComponent<Recorder>().label = "template";
  kept.KeepAsTemplate();
  world.Wake(scene_part);
  world.Tick(1 / 60.0f);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(kept.Dormant());

  GameObject& copy = world.Instantiate(kept, &scene_part);
  // Instantiate has already run Awake under the label copied from the template, so the new name
  // shows only in later callbacks such as Update.
  copy.GetComponent<Recorder>()->label = "copy";
  world.Tick(1 / 60.0f);
  EXPECT_FALSE(copy.Dormant());
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "template.Awake"), 1);  // the copy's own
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "copy.Update"), 1);
}

TEST_F(WorldTest, RoutinesWaitAndEndWhenTheirObjectIsHidden) {
  struct Waiter : Behaviour<Waiter> {
    int passes = 0;
    Routine Run() {
      ++passes;
      co_await NextFrame();
      ++passes;
      co_await WaitSeconds(0.5f);
      ++passes;
    }
  };
  GameObject& object = world.Spawn("W", nullptr, [](GameObject& o) { o.AddComponent<Waiter>(); });
  auto& waiter = *object.GetComponent<Waiter>();
  waiter.StartRoutine(waiter.Run());
  EXPECT_EQ(waiter.passes, 1);  // the first pass runs at once
  world.Tick(0.1f);
  EXPECT_EQ(waiter.passes, 2);
  // The wait began in the previous frame: 0.3 s is short of 0.5 s, and the next tick brings it to
  // 0.6 s.
  world.Tick(0.3f);
  EXPECT_EQ(waiter.passes, 2);
  world.Tick(0.3f);
  EXPECT_EQ(waiter.passes, 3);

  waiter.StartRoutine(waiter.Run());
  object.SetActive(false);
  // Showing the object again must not revive the routine; if it did, the next tick would finish
  // NextFrame and make passes 5.
  object.SetActive(true);
  world.Tick(0.1f);
  EXPECT_EQ(waiter.passes, 4);  // hiding ended the second run after its first pass
}

TEST_F(WorldTest, RepeatingCallsGoOnWhileHidden) {
  GameObject& object = world.Spawn("T", nullptr, [](GameObject& o) { o.AddComponent<Recorder>(); });
  int ticks = 0;
  object.GetComponent<Recorder>()->InvokeRepeating([&ticks] { ++ticks; }, 0, 1);
  object.SetActive(false);
  // The 25 ticks cover 2.5 s, so a fourth call at 3.1 s stays out of reach. Unlike a routine, the
  // repeating call outlives the hiding.
  for (int i = 0; i < 25; ++i) world.Tick(0.1f);  // calls at 0.1, 1.1 and 2.1 s
  EXPECT_EQ(ticks, 3);
}

TEST(EulerAngles, ReadBackInZeroTo360AndPositiveXLooksDown) {
  const Quat down = FromEuler({30, 0, 0});
  EXPECT_LT((down * kForward).y, 0);
  const Vec3 back = ToEuler(FromEuler({-30, 90, 10}));
  // An angle of -30 reads back as 360 - 30 = 330, so code that compares pitch has to expect the
  // wrapped value.
  EXPECT_NEAR(back.x, 330, 1e-3);
  EXPECT_NEAR(back.y, 90, 1e-3);
  EXPECT_NEAR(back.z, 10, 1e-3);
  // A quarter turn about y takes forward to positive x, which fixes the sense of the turn.
  EXPECT_NEAR((FromEuler({0, 90, 0}) * kForward).x, 1, 1e-5);
}

}  // namespace
}  // namespace engine
