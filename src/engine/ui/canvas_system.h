// The canvas each frame: lays out rectangles, hands pointer events to the topmost graphic that
// catches them, and lists what to draw. Draw and hit order is the canvas's sorting order, then
// the order of the tree.
//
// A press goes to the topmost graphic under it that catches the pointer (raycast_target, in
// groups that block raycasts, within any scroll view's viewport), and from there up the tree to
// the nearest enabled PointerHandler; a press on a graphic in a non-interactable group is
// swallowed. The handler that got the Down gets the Up, and the Click when the pointer is
// released over it without having dragged. Once the pointer travels kDragThreshold from where it
// went down, the nearest handler above the press that HandlesDrag() takes the drag; if that is
// another handler (a scroll view around a button), the pressed one gets its Up at once and no
// Click. Enter and Exit follow the handler under a pointer while it is down.
//
// It also tells the world's gesture layer whether a finger began over the interface.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/handle.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_handler.h"

#include <memory>
#include <vector>

namespace engine {

class World;
class Graphic;
class GameObject;
class Component;
struct PointerEvent;

class CanvasSystem {
 public:
  // Canvas units a pointer travels from where it went down before it drags.
  static constexpr float kDragThreshold = 20;

  // Hooks itself into the world's frame: input dispatch after the input phase, layout after
  // the late updates. The hooks do nothing once this system is gone.
  explicit CanvasSystem(World& world);
  CanvasSystem(const CanvasSystem&) = delete;
  CanvasSystem& operator=(const CanvasSystem&) = delete;

  // Lays out every canvas for the current screen size.
  void Layout();
  // Graphics that catch the pointer at a canvas point, topmost first.
  std::vector<Graphic*> RaycastAll(const Vec2& canvas_point) const;
  // Whether a press at this canvas point would reach the object (not covered by something
  // above it that catches the pointer): the topmost catching graphic there is the object's own
  // or a descendant's, and its groups are interactable.
  bool Reaches(const GameObject& object, const Vec2& canvas_point) const;
  // What to draw, bottom first.
  UiDrawList BuildDrawList() const;

  // Screen pixels (from the lower left) to canvas units and back.
  Vec2 ScreenToCanvas(const Vec2& screen) const;
  Vec2 CanvasToScreen(const Vec2& canvas) const;

 private:
  // One pointer from its press to its release.
  struct Finger {
    int id = 0;
    Handle<Component> pressed;  // got the Down: gets the Up, and maybe the Click
    Handle<Component> dragger;  // the nearest handler above the press that takes drags
    Handle<Component> hovered;  // the handler under the pointer, for Enter and Exit
    Vec2 press_position{0, 0};
    Vec2 last_position{0, 0};
    bool dragging = false;
    bool press_ended = false;  // the pressed handler had its Up when a drag took over
  };
  using Callback = void (PointerHandler::*)(const PointerData&);

  void Dispatch();
  void Press(const PointerEvent& event);
  void Move(Finger& finger, const PointerEvent& event);
  void Release(Finger& finger, const PointerEvent& event, bool may_click);
  // The handler a press at this point would go to; with `drag`, the one a drag would.
  Component* HandlerAt(const Vec2& canvas_point, bool drag) const;
  PointerData DataFor(const Finger& finger, const PointerEvent& event, const Vec2& point) const;
  void Send(const Handle<Component>& target, const char* what, Callback callback,
            const PointerData& data);

  World& world_;
  std::vector<Finger> fingers_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
