// A button: squashes while pressed, springs back, and calls its listeners on a click. While it
// or a group above it is not interactable it ignores the pointer.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

#include <functional>
#include <vector>

namespace engine {

class Button : public Behaviour<Button>, public PointerHandler {
 public:
  bool interactable = true;
  float pressed_scale = 0.92f;

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // Calls the listeners as a click would.
  void Click();
  // Interactable here and in every group above.
  bool IsInteractable() const;

  void OnPointerDown(const PointerData&) override;
  void OnPointerUp(const PointerData&) override;
  void OnPointerClick(const PointerData&) override;
  void OnDisable() override;

 private:
  std::vector<std::function<void()>> listeners_;
  Vec3 rest_scale_{1, 1, 1};
  bool pressed_ = false;
};

}  // namespace engine
