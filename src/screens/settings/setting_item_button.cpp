/*
 * Keeps one switch's status, its look and its stored setting in step: Initialize reads the
 * setting, ChangeStatus flips and saves it, and both draw through UpdateUI.
 */
#include "screens/settings/setting_item_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "state/game_base.h"

void SettingItemButton::OnCloned(const engine::CloneMap& map) {
  map.Remap(enable);
  map.Remap(Button);
  map.Remap(BtnOn);
  // The copy starts without a slide, so its first Kill cannot reach the tween of the switch it was
  // cloned from.
  slide_ = {};
}

void SettingItemButton::Initialize() {
  status = GameBase::GetSettingStatus(type);
  UpdateUI(0);
}

void SettingItemButton::UpdateUI(float duration) {
  if (enable) enable->SetActive(status);
  if (BtnOn) BtnOn->Owner().SetActive(status);
  engine::RectTransform* knob = Button.TryGet();
  if (!knob) return;
  // A quick second tap turns the knob round where it is, rather than two slides pulling at it.
  slide_.Kill();
  // With pos at 250 the knob goes to x = 250 when off and to about 83.3 when on.
  slide_ =
      engine::tween::To<engine::Vec2>([knob] { return knob->anchored_position; },
                                      [knob](engine::Vec2 at) { knob->anchored_position = at; },
                                      {KnobX(status), 0}, duration)
          .SetTarget(*knob);
}

void SettingItemButton::ChangeStatus() {
  status = !status;
  UpdateUI(kSlideSeconds);
  SaveData();
}

void SettingItemButton::SaveData() { GameBase::SetSettingStatus(type, status); }
