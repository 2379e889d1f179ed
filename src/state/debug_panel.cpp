/*
 * Carries out the debug panel's actions by changing stored progress directly or by calling the
 * level and skin owners.
 */
#include "state/debug_panel.h"

#include "engine/core/log.h"
#include "engine/ui/text_field.h"
#include "foundation/startup/root_view.h"
#include "state/game_base.h"
#include "state/level_manager.h"
#include "state/skin_config.h"

#include <charconv>
#include <string>

void DebugPanel::AdđMoney() { GameBase::AddTotalCoin(kMoney); }

void DebugPanel::GoLevel() {
  const std::string text = input ? input->Value() : std::string();
  int level = 0;
  // Parsing stops at the first character that is no digit, so "12a" yields 12 with the end short
  // of the text; comparing the ends rejects it. A number too large for int sets the error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || level < 1) {
    engine::log::Error("GoLevel: \"{}\" is no level number (a whole number from 1)", text);
    return;
  }
  GameBase::SetCurrentLevel(level);
  LevelManager::Instance().PrepareGame();
}

void DebugPanel::OnClickUnlockAllSkin() { RootView::Instance().GetSkinConfig().UnlockAllSkins(); }

void DebugPanel::OnCloned(const engine::CloneMap& map) { map.Remap(input); }
