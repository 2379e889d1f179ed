// The coin counter label: shows the stored coin balance and, whenever it changes, counts to the
// new value a moment later, so a payment is seen arriving.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/core/event_types.h"

#include <any>

namespace engine {
class Text;
}

class UIGold : public engine::Behaviour<UIGold> {
 public:
  static constexpr float kCountDelay = 0.8f;
  static constexpr float kCountSeconds = 0.3f;

  engine::Handle<engine::Text> textGold;
  engine::TweenHandle Sequence;
  int currentTotalCoin = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

  void OnGoldChanged(Quillary::Observer::EventTypes type, const std::any& data);
  void UpdateCoinText();

 private:
  void Show(int coins);
};
