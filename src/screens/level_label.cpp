/*
 * Writes the current level into the text below this object on each enable, or does nothing when
 * there is none.
 */
#include "screens/level_label.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "state/game_base.h"

#include <string>

void LevelLabel::OnEnable() {
  if (auto* label = Owner().GetComponentInChildren<engine::Text>(true)) {
    label->text = "LEVEL ";
    label->text += std::to_string(GameBase::CurrentLevel());
  }
}
