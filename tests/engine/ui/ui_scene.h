// A world with a canvas system, a phone-shaped screen, and short ways to build rectangles on a
// canvas and to press, move and release the pointer at canvas points, a frame each.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {

class UiScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  // Half the canvas's reference size, so a pixel is two canvas units.
  static constexpr int kScreenWidth = 540;
  static constexpr int kScreenHeight = 960;

  UiScene() { world.GetInput().SetScreenSize(kScreenWidth, kScreenHeight); }

  GameObject& MakeCanvas(const std::string& name, int order = 0, GameObject* parent = nullptr) {
    return world.Spawn(name, parent, [order](GameObject& made) {
      made.AddComponent<Canvas>().sorting_order = order;
    });
  }

  // A rectangle whose centre sits `center` from the parent's lower left corner.
  GameObject& MakeRect(GameObject& parent, const std::string& name, const Vec2& center,
                       const Vec2& size) {
    return world.Spawn(name, &parent, [&](GameObject& made) {
      made.AddComponent<RectTransform>().Place({0, 0}, center, size);
    });
  }

  // The same with a plain colour image that catches the pointer.
  GameObject& MakeBox(GameObject& parent, const std::string& name, const Vec2& center,
                      const Vec2& size) {
    GameObject& box = MakeRect(parent, name, center, size);
    box.AddComponent<Image>();
    return box;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Tick(kFrame);
  }
  void Pointer(PointerEvent::Kind kind, const Vec2& canvas_point) {
    world.GetInput().Push({kind, 0, canvas.CanvasToScreen(canvas_point)});
    Frames(1);
  }
  void Press(const Vec2& at) { Pointer(PointerEvent::Kind::Down, at); }
  void MoveTo(const Vec2& at) { Pointer(PointerEvent::Kind::Move, at); }
  void Release(const Vec2& at) { Pointer(PointerEvent::Kind::Up, at); }
  void Tap(const Vec2& at) {
    Press(at);
    Release(at);
  }

  World world;
  CanvasSystem canvas{world};
};

}  // namespace engine
