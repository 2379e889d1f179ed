/*
 * Pushes pointer events into the world's input, runs frames, and compares the mouse calls the
 * box's recorder heard. The pointer reaches the box through the camera, so the camera's mask
 * matters as well as the box's layer.
 */
#include "engine/physics/mouse_over_colliders.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "physics_scene.h"

#include <string>
#include <vector>

namespace engine {
namespace {

// A camera ten units behind a box it looks straight at.
class PointerScene : public PhysicsScene {
 protected:
  PointerScene() {
    world.Spawn("Camera", nullptr, [](GameObject& made) {
      made.GetTransform().SetPosition({0, 0, -10});
      made.AddComponent<Camera>();
    });
    Box("Target", {0, 0, 0}, {2, 2, 2});
  }
  Vec2 Center() { return world.GetInput().ScreenSize() * 0.5f; }
};

TEST_F(PointerScene, PressDragAndReleaseGoToTheObjectPressed) {
  const Vec2 on = Center();
  // Near the left edge of the screen at the same height, well clear of the box.
  const Vec2 off{20, on.y};
  using Kind = PointerEvent::Kind;
  struct Beat {
    const char* what;
    std::vector<PointerEvent> events;  // pushed, then one frame
    std::vector<std::string> heard;
  };
  // The beats build on one another, since the button and pointer stay as the last beat left them.
  // A press binds to what was under it: the box hears drag and up even with the pointer off it,
  // while a press begun beside it gives the box only enter.
  const Beat beats[] = {
      {"the pointer moves over it", {{Kind::Move, 0, on}}, {"Target enter"}},
      {"pressed", {{Kind::Down, 0, on}}, {"Target down"}},
      {"held still", {}, {"Target drag"}},
      {"dragged off", {{Kind::Move, 0, off}}, {"Target drag", "Target exit"}},
      {"released off it", {{Kind::Up, 0, off}}, {"Target up"}},
      {"pressed beside it", {{Kind::Down, 0, off}}, {}},
      {"dragged onto it", {{Kind::Move, 0, on}}, {"Target enter"}},
      {"released on it", {{Kind::Up, 0, on}}, {}},
  };
  for (const Beat& beat : beats) {
    SCOPED_TRACE(beat.what);
    for (const PointerEvent& event : beat.events) world.GetInput().Push(event);
    Steps(1);
    EXPECT_EQ(TakeHeard(), beat.heard);
  }
}

TEST_F(PointerScene, TheIgnoredLayerAndACameraThatCullsItAreNotPressed) {
  world.FindObjectOfType<BoxCollider>()->Owner().SetLayer(kIgnoreRaycastLayer);
  world.GetInput().Push({PointerEvent::Kind::Down, 0, Center()});
  Steps(1);
  EXPECT_TRUE(TakeHeard().empty());
  world.FindObjectOfType<BoxCollider>()->Owner().SetLayer(0);
  world.FindObjectOfType<Camera>()->culling_mask = ~LayerBit(0);
  // Lets go of the first press, so the Down after it counts as a new one.
  world.GetInput().Push({PointerEvent::Kind::Up, 0, Center()});
  world.GetInput().Push({PointerEvent::Kind::Down, 0, Center()});
  // Silence also means no enter call, although the pointer rests on the box.
  Steps(2);
  EXPECT_TRUE(TakeHeard().empty());
}

}  // namespace
}  // namespace engine
