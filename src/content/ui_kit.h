// Small builders for the interface's one family of panels, buttons, labels and bars, so scene
// assembly reads as a list of what is where rather than a wall of fields.
#pragma once

#include "engine/math/types.h"
#include "engine/ui/rect_transform.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Button;
class Image;
class Text;
class Canvas;
struct Sprite;
}  // namespace engine

namespace content {

// Where a piece sits in its parent: an anchor point, an offset from it and a size.
struct Placement {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 offset{0, 0};
  engine::Vec2 size{100, 100};
};

// The interface's pictures by name, with their natural sizes and slice borders.
engine::Sprite UiSprite(std::string_view path);

// A child with a rectangle placed as given.
engine::GameObject& Box(engine::GameObject& parent, std::string name, const Placement& placement);
// A child that covers its parent.
engine::GameObject& Cover(engine::GameObject& parent, std::string name);

// A root canvas drawn in the given order.
engine::GameObject& RootCanvas(engine::GameObject& object, int sorting_order);

engine::Image& Picture(engine::GameObject& parent, std::string name, std::string_view sprite,
                       const Placement& placement);
engine::Image& Sliced(engine::GameObject& parent, std::string name, std::string_view sprite,
                      const Placement& placement);
engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, float font_size,
                    const Placement& placement);
// A fat rounded button with a white label; its object is named `name`, which is what a
// player (and the test driver) knows it by.
engine::Button& MakeButton(engine::GameObject& parent, std::string name, std::string label,
                           std::string_view sprite, const Placement& placement);

// A round button with a white mark (ui/mark_*.svg) on its face.
engine::Button& MarkButton(engine::GameObject& parent, std::string name, std::string_view face,
                           std::string_view mark, const Placement& placement);

}  // namespace content
