// One fruit card of the card game's bar: shows the fruit's picture and, when tapped while the
// game waits for a pick, pops and hands its index to the game.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class FruitItem : public engine::Behaviour<FruitItem> {
 public:
  static constexpr float kPopScale = 1.4f;
  static constexpr float kPopSeconds = 0.2f;

  engine::Handle<engine::Image> icon;
  int index = 0;
  engine::Handle<engine::Button> btn;

  // The button is wired on the card's own copy, so a copy's taps reach the copy.
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

  void Setup(const engine::Sprite& picture, int i);
  void OnBtnClick();
};
