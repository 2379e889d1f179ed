/*
 * Drives play around one stored level number. The play button and the exits from a level lead
 * either to PrepareGame, which rereads that number, or to ShowHome, which leaves it alone.
 * PrepareGame must fill _currentLevelInfo before it calls StartGame, because StartGame takes the
 * minigame's settings from that object.
 */
#include "state/level_manager.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "foundation/popups/base_popup_controller.h"
#include "foundation/startup/mini_game_controller.h"
#include "minigames/level_config.h"
#include "screens/main_popup.h"
#include "state/analytics_manager.h"
#include "state/config.h"
#include "state/game_base.h"
#include "state/sound_manager.h"

#include <stdexcept>

namespace {

using Tovima::GameManagers::MiniGameController;
using Tovima::Minigame::MiniGameType;
using Tovima::UI::Popups::BasePopupController;
using Tovima::UI::Popups::PopupController;

// Levels up to this one log their first start, once for the life of the installation.
constexpr int kLastFirstStartLogged = 40;
// The remainder keeps the cast within 0 to 6: level 43 gives 42 % 7 = 0 and level 44 gives 1.
constexpr int kMiniGameKinds = 7;
constexpr float kTimerPeriod = 1;

}  // namespace

LevelManager& LevelManager::Instance() {
  if (!instance_) throw engine::EmptyHandleError("no LevelManager in the scene");
  return *instance_;
}

void LevelManager::Awake() {
  instance_ = this;
  SetValue();
}

void LevelManager::OnCloned(const engine::CloneMap& map) {
  map.Remap(miniGameController);
  map.Remap(LevelDefault);
}

// The 3 is the length of "{0}", so level 12 gives "Levels/Level_12". kLevelPath must keep the
// placeholder: without it find returns npos and replace throws.
std::string LevelManager::LevelPath(int level) {
  std::string path = kLevelPath;
  path.replace(path.find("{0}"), 3, std::to_string(level));
  return path;
}

void LevelManager::OnPlayButtonClick() {
  PrepareGame();
  SoundManager::Instance().PlaySfx(SoundType::StartButtonClick);
}

void LevelManager::PrepareGame() {
  if (_currentLevelInfo) GetWorld().Destroy(*_currentLevelInfo);
  // Emptied before anything below can throw, so a failed start leaves no handle to the destroyed
  // level.
  _currentLevelInfo.Reset();
  Level = GameBase::CurrentLevel();
  if (Level <= kLastFirstStartLogged) AnalyticsManager::LogEventOnFirstStartLevel(Level);
  AnalyticsManager::LogEventOnStartLevel(Level);
  if (Level > Game_Base::Data::Config::LevelMax()) {
    engine::GameObject& made = GetWorld().Instantiate(*LevelDefault, &Owner());
    // Past the authored levels the seven kinds come round in their order.
    made.GetComponent<LevelConfig>()->MiniGameType =
        static_cast<MiniGameType>((Level - 1) % kMiniGameKinds);
    _currentLevelInfo = made;
  } else {
    engine::GameObject* made = PrepareLevel(Level);
    if (!made) throw std::runtime_error("there is no level object at " + LevelPath(Level));
    _currentLevelInfo = made;
  }
  StartGame();
}

engine::GameObject* LevelManager::PrepareLevel(int level) {
  return engine::Resources::Instantiate(GetWorld(), LevelPath(level), &Owner());
}

void LevelManager::StartGame() {
  // The counter reaches 1 as the level starts, and n + 1 after n whole seconds.
  times_ = 0;
  // A retry or skip arrives here without StopTimer, so the previous repeating call may still be
  // pending; left in place, it would count each second twice.
  CancelInvoke();
  IncreaseTimes();
  InvokeRepeating([this] { IncreaseTimes(); }, kTimerPeriod, kTimerPeriod);
  auto* config = _currentLevelInfo->GetComponent<LevelConfig>();
  if (!config) throw std::runtime_error(_currentLevelInfo->Path() + " has no LevelConfig");
  engine::log::Info("{}", Tovima::Minigame::MiniGameTypeName(config->MiniGameType));
  miniGameController->PlayMiniGame(*config);
}

void LevelManager::DeactivateCurrent() {
  if (auto* current = MiniGameController::Current()) current->Deactivate();
}

void LevelManager::ShowHome() {
  PopupController::Instance().Show<MainPopup>(false,
                                              BasePopupController::ShowAction::DismissCurrent);
}

// Neither branch changes the stored level: with isContinue, PrepareGame plays whatever number the
// store holds by then.
void LevelManager::WinGame(bool isContinue) {
  if (isContinue) {
    DeactivateCurrent();
    PrepareGame();
  } else {
    ShowHome();
    DeactivateCurrent();
  }
}

void LevelManager::TryAgain() {
  DeactivateCurrent();
  PrepareGame();
}

void LevelManager::SkipLv() {
  DeactivateCurrent();
  // The new number has to be stored before PrepareGame, which reads the level from the store.
  GameBase::AddCurrentLevel(1);
  PrepareGame();
}

void LevelManager::BackHome() {
  DeactivateCurrent();
  ShowHome();
}

// The count starts at 1, so a play stopped after 3 whole seconds adds 4 to the total. times_
// itself is not cleared here.
void LevelManager::StopTimer() {
  total_times_play_ += times_;
  CancelInvoke();
}

void LevelManager::SetValue() {
  total_times_play_ = 0;
  total_level_win_ = 0;
}

void LevelManager::Test(int) { GameBase::SetTotalCoin(5000); }
