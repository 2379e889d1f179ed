#include "state/debug_panel.h"

#include "engine/ui/text_field.h"
#include "foundation/startup/root_view.h"
#include "state/game_base.h"
#include "state/level_manager.h"
#include "state/skin_config.h"

#include <charconv>
#include <stdexcept>

void DebugPanel::AdđMoney() { GameBase::AddTotalCoin(kMoney); }

void DebugPanel::GoLevel() {
  if (!input || input->Value().empty()) return;
  const std::string& text = input->Value();
  int level = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("'" + text + "' is not a whole number");
  }
  GameBase::SetCurrentLevel(level);
  LevelManager::Instance().PrepareGame();
}

void DebugPanel::OnClickUnlockAllSkin() { RootView::Instance().GetSkinConfig().UnlockAllSkins(); }

void DebugPanel::OnCloned(const engine::CloneMap& map) { map.Remap(input); }
