#include "engine/ui/canvas_system.h"

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace engine {

namespace {
// A graphic in draw order, with what the tree above it adds.
struct Placed {
  Graphic* graphic;
  CanvasGroup::Effect effect;
  std::optional<Rect> clip;
  int order;
};

// What a walk down the tree carries to the children.
struct Inherited {
  CanvasGroup::Effect effect;
  std::optional<Rect> clip;
  int order = 0;
};

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
  if (!clip) return rect;
  const Vec2 low = glm::max(clip->min, rect.min);
  const Vec2 high = glm::max(low, glm::min(clip->Max(), rect.Max()));
  return Rect{low, high - low};
}

// Every graphic that is shown, bottom first: by the sorting order of its canvas, then in the
// order of the tree, roots in the order they were enabled.
class Placement {
 public:
  Placement() {
    const std::vector<Canvas*> roots = Canvas::Roots();
    for (Canvas* root : roots) {
      for (ScrollView* scroll : root->Owner().GetComponentsInChildren<ScrollView>()) {
        if (scroll->Enabled()) viewports_.insert(&scroll->Viewport().Owner());
      }
    }
    for (Canvas* root : roots) Visit(root->Owner(), Inherited{}, true);
    std::stable_sort(placed_.begin(), placed_.end(),
                     [](const Placed& a, const Placed& b) { return a.order < b.order; });
  }
  const std::vector<Placed>& BottomFirst() const { return placed_; }

 private:
  void Visit(const GameObject& object, Inherited inherited, bool is_root) {
    if (object.Dormant() || !object.ActiveSelf()) return;
    if (const auto* canvas = object.GetComponent<Canvas>()) {
      // A switched-off canvas hides what is on it.
      if (!canvas->Enabled()) return;
      if (is_root || canvas->override_sorting) inherited.order = canvas->sorting_order;
    }
    inherited.effect = CanvasGroup::Below(object, inherited.effect);
    // Most objects hold no graphic, and asking each component costs a cast that fails.
    const auto& components = object.Components();
    for (size_t i = 0; object.GetComponent<Graphic>() && i < components.size(); ++i) {
      auto* graphic = dynamic_cast<Graphic*>(components[i].get());
      if (graphic && graphic->Enabled()) {
        placed_.push_back({graphic, inherited.effect, inherited.clip, inherited.order});
      }
    }
    // A viewport clips what lies below it.
    if (viewports_.contains(&object)) {
      if (const auto* rect = object.GetComponent<RectTransform>()) {
        inherited.clip = Intersect(inherited.clip, rect->CanvasBounds());
      }
    }
    for (size_t i = 0; i < object.Children().size(); ++i) {
      Visit(object.Child(i), inherited, false);
    }
  }

  std::unordered_set<const GameObject*> viewports_;
  std::vector<Placed> placed_;
};

// Those that catch the pointer at a point, topmost first.
std::vector<Placed> CatchingAt(const Vec2& point) {
  const Placement placement;
  std::vector<Placed> caught;
  const auto& placed = placement.BottomFirst();
  for (auto at = placed.rbegin(); at != placed.rend(); ++at) {
    if (!at->graphic->raycast_target || !at->effect.blocks_raycasts) continue;
    if (at->clip && !at->clip->Contains(point)) continue;
    if (at->graphic->Rect().ContainsCanvasPoint(point)) caught.push_back(*at);
  }
  return caught;
}

// The nearest live handler from an object up; with `drag`, the nearest that takes drags.
Component* HandlerAbove(const GameObject& start, bool drag) {
  for (const GameObject* at = &start; at; at = at->Parent()) {
    for (const auto& component : at->Components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (!handler || !component->IsActiveAndEnabled()) continue;
      if (!drag || handler->HandlesDrag()) return component.get();
    }
  }
  return nullptr;
}

// A clear shape still catches the pointer, but there is nothing to draw.
bool Invisible(const UiDrawItem& item) {
  const bool outlined =
      item.kind == UiDrawItem::Kind::Text && item.outline_width > 0 && item.outline_color.a > 0;
  return item.color.a <= 0 && !outlined;
}

// Lays out a tree from its root down, handing each piece its parent's rectangle. Hidden
// pieces wait: they are neither drawn nor touched, and the pass after they show places them.
void LayOut(GameObject& object, bool is_root, const Rect& parent) {
  if (!object.ActiveSelf()) return;
  Rect own{};  // a piece without a rectangle gives its children none

  if (auto* rect = object.GetComponent<RectTransform>()) {
    if (!is_root) rect->ClearRoot();
    const auto& components = object.Components();
    for (size_t i = 0; object.GetComponent<LayoutController>() && i < components.size(); ++i) {
      auto* controller = dynamic_cast<LayoutController*>(components[i].get());
      if (controller && components[i]->Enabled()) controller->ArrangeChildren();
    }
    own = rect->ApplyLayoutWithin(parent);
  }
  for (size_t i = 0; i < object.Children().size(); ++i) LayOut(object.Child(i), false, own);
}
}  // namespace

CanvasSystem::CanvasSystem(World& world) : world_(world) {
  const std::weak_ptr<bool> alive = alive_;
  world_.OnPhase(FramePhase::Input, [this, alive](float) {
    if (alive.expired()) return;
    Layout();
    Dispatch();
  });
  world_.OnPhase(FramePhase::Commit, [this, alive](float) {
    if (!alive.expired()) Layout();
  });
  // Gestures leave out fingers that began on the interface: a press on a button is not also a
  // drag of the world behind it.
  Gestures::Of(world_).SetUiTest([this, alive](const Vec2& screen) {
    return !alive.expired() && !RaycastAll(ScreenToCanvas(screen)).empty();
  });
}

// ---------------------------------------------------------------- layout and drawing

void CanvasSystem::Layout() {
  const Vec2 size = Canvas::SizeFor(world_.GetInput().ScreenSize());
  const std::vector<Canvas*> roots = Canvas::Roots();
  for (Canvas* root : roots) {
    RectTransform::Of(root->Owner()).SetRootSize(size);
    LayOut(root->Owner(), true, Rect{});
  }
}

UiDrawList CanvasSystem::BuildDrawList() const {
  UiDrawList list;
  const Placement placement;
  for (const Placed& placed : placement.BottomFirst()) {
    if (placed.effect.alpha <= 0) continue;
    UiDrawItem item;
    bool drawn = false;
    world_.Guard(*placed.graphic, "BuildDrawItem",
                 [&] { drawn = placed.graphic->BuildDrawItem(item); });
    if (!drawn || Invisible(item)) continue;
    item.color.a *= placed.effect.alpha;
    item.outline_color.a *= placed.effect.alpha;
    item.clip = placed.clip;
    list.push_back(std::move(item));
  }
  return list;
}

// ---------------------------------------------------------------- hit tests

std::vector<Graphic*> CanvasSystem::RaycastAll(const Vec2& canvas_point) const {
  std::vector<Graphic*> graphics;
  for (const Placed& placed : CatchingAt(canvas_point)) graphics.push_back(placed.graphic);
  return graphics;
}

bool CanvasSystem::Reaches(const GameObject& object, const Vec2& canvas_point) const {
  const std::vector<Placed> caught = CatchingAt(canvas_point);
  if (caught.empty() || !caught.front().effect.interactable) return false;
  for (const GameObject* at = &caught.front().graphic->Owner(); at; at = at->Parent()) {
    if (at == &object) return true;
  }
  return false;
}

Component* CanvasSystem::HandlerAt(const Vec2& canvas_point, bool drag) const {
  const std::vector<Placed> caught = CatchingAt(canvas_point);
  // A press on a group that is not interactable is swallowed there.
  if (caught.empty() || !caught.front().effect.interactable) return nullptr;
  return HandlerAbove(caught.front().graphic->Owner(), drag);
}

Vec2 CanvasSystem::ScreenToCanvas(const Vec2& screen) const {
  return screen * Canvas::UnitsPerPixel(world_.GetInput().ScreenSize());
}

Vec2 CanvasSystem::CanvasToScreen(const Vec2& canvas) const {
  return canvas / Canvas::UnitsPerPixel(world_.GetInput().ScreenSize());
}

// ---------------------------------------------------------------- pointer dispatch

void CanvasSystem::Dispatch() {
  for (const PointerEvent& event : world_.GetInput().FrameEvents()) {
    if (event.kind == PointerEvent::Kind::Down) {
      Press(event);
      continue;
    }
    const auto finger =
        std::find_if(fingers_.begin(), fingers_.end(),
                     [&event](const Finger& each) { return each.id == event.finger_id; });
    if (finger == fingers_.end()) continue;  // a pointer moving with no press
    if (event.kind == PointerEvent::Kind::Move) {
      Move(*finger, event);
    } else {
      Release(*finger, event, true);
      fingers_.erase(finger);
    }
  }
}

PointerData CanvasSystem::DataFor(const Finger& finger, const PointerEvent& event,
                                  const Vec2& point) const {
  PointerData data;
  data.finger_id = event.finger_id;
  data.screen_position = event.position;
  data.canvas_position = point;
  data.canvas_delta = point - finger.last_position;
  data.press_canvas_position = finger.press_position;
  return data;
}

void CanvasSystem::Send(const Handle<Component>& target, const char* what, Callback callback,
                        const PointerData& data) {
  Component* component = target.TryGet();
  if (!component || !component->IsActiveAndEnabled()) return;
  auto* handler = dynamic_cast<PointerHandler*>(component);
  if (!handler) return;
  world_.Guard(*component, what, [&] { (handler->*callback)(data); });
}

void CanvasSystem::Press(const PointerEvent& event) {
  for (Finger& earlier : fingers_) {
    // A press without a release before it: end the old one without a click.
    if (earlier.id == event.finger_id) Release(earlier, event, false);
  }
  std::erase_if(fingers_, [&event](const Finger& each) { return each.id == event.finger_id; });

  const Vec2 point = ScreenToCanvas(event.position);
  Finger finger;
  finger.id = event.finger_id;
  finger.press_position = point;
  finger.last_position = point;
  finger.pressed = HandlerAt(point, false);
  finger.dragger = HandlerAt(point, true);
  finger.hovered = finger.pressed;
  fingers_.push_back(finger);

  TextField* focused = TextField::Focused();
  if (focused && static_cast<Component*>(focused) != finger.pressed.TryGet()) focused->Blur();

  const PointerData data = DataFor(finger, event, point);
  Send(finger.pressed, "OnPointerEnter", &PointerHandler::OnPointerEnter, data);
  Send(finger.pressed, "OnPointerDown", &PointerHandler::OnPointerDown, data);
  Send(finger.dragger, "OnPotentialDrag", &PointerHandler::OnPotentialDrag, data);
}

void CanvasSystem::Move(Finger& finger, const PointerEvent& event) {
  const Vec2 point = ScreenToCanvas(event.position);
  const PointerData data = DataFor(finger, event, point);
  finger.last_position = point;

  const Handle<Component> over(HandlerAt(point, false));
  if (over != finger.hovered) {
    Send(finger.hovered, "OnPointerExit", &PointerHandler::OnPointerExit, data);
    Send(over, "OnPointerEnter", &PointerHandler::OnPointerEnter, data);
    finger.hovered = over;
  }

  const bool beyond = glm::length(point - finger.press_position) > kDragThreshold;
  if (!finger.dragging && finger.dragger && beyond) {
    finger.dragging = true;
    if (finger.pressed != finger.dragger) {
      // The drag takes the press over: the pressed control lets go and will not be clicked.
      Send(finger.pressed, "OnPointerUp", &PointerHandler::OnPointerUp, data);
      finger.press_ended = true;
    }
    Send(finger.dragger, "OnBeginDrag", &PointerHandler::OnBeginDrag, data);
  }
  if (finger.dragging) Send(finger.dragger, "OnDrag", &PointerHandler::OnDrag, data);
}

void CanvasSystem::Release(Finger& finger, const PointerEvent& event, bool may_click) {
  const Vec2 point = ScreenToCanvas(event.position);
  if (point != finger.last_position) Move(finger, event);
  const PointerData data = DataFor(finger, event, point);
  if (finger.dragging) Send(finger.dragger, "OnEndDrag", &PointerHandler::OnEndDrag, data);
  if (!finger.press_ended) Send(finger.pressed, "OnPointerUp", &PointerHandler::OnPointerUp, data);
  const bool over_pressed = finger.pressed && HandlerAt(point, false) == finger.pressed.TryGet();
  if (may_click && !finger.dragging && over_pressed) {
    Send(finger.pressed, "OnPointerClick", &PointerHandler::OnPointerClick, data);
  }
  Send(finger.hovered, "OnPointerExit", &PointerHandler::OnPointerExit, data);
}

}  // namespace engine
