// One switch of the settings screen: shows the stored state of its setting, flips it when
// tapped, sliding its knob across, and stores the new state at once (music also starts or
// pauses there and then).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "state/setting_type.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class SettingItemButton : public engine::Behaviour<SettingItemButton> {
 public:
  // The knob's x when off; on, it stands at a third of that.
  static constexpr float kDefaultPos = 250;
  static constexpr float kOnShare = 1.0f / 3.0f;
  static constexpr float kSlideSeconds = 0.5f;

  // Set by the scene.
  SettingType type = SettingType::Music;
  // Shown while the setting is on.
  engine::Handle<engine::GameObject> enable;
  // The knob, moved by its anchored position.
  engine::Handle<engine::RectTransform> Button;
  float pos = kDefaultPos;
  // Shown while the setting is on.
  engine::Handle<engine::Image> BtnOn;

  // The state shown.
  bool status = false;

  void OnCloned(const engine::CloneMap& map) override;

  // Reads the stored state and shows it, the knob put in place without a slide.
  void Initialize();
  // Shows the state; the knob slides there over `duration` seconds of game time.
  void UpdateUI(float duration);
  // The switch's tap: flips the state, slides the knob and stores the state.
  void ChangeStatus();
  void SaveData();

  // Where the knob stands for a state.
  float KnobX(bool on) const { return on ? pos * kOnShare : pos; }

 private:
  // The running slide, which a new one replaces.
  engine::TweenHandle slide_;
};
