// Turns the stored level number into a running minigame: destroys the last level object, logs
// the level's analytics, makes the new level object (authored by path, or a default one past the
// last authored level), restarts the play timer and hands the level's settings to the minigame
// controller. Also the ways out of a finished level: next, retry, skip, home.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <string>

namespace Tovima::GameManagers {
class MiniGameController;
}

class LevelManager : public engine::Behaviour<LevelManager> {
 public:
  static constexpr const char* kLevelPath = "Levels/Level_{0}";

  engine::Handle<Tovima::GameManagers::MiniGameController> miniGameController;
  // The template of the level played past the last authored one.
  engine::Handle<engine::GameObject> LevelDefault;
  int Level = 1;

  static LevelManager& Instance();
  static bool HasInstance() { return !instance_.IsEmpty(); }

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

  void OnPlayButtonClick();
  void PrepareGame();
  void WinGame(bool isContinue);
  void TryAgain();
  void SkipLv();
  void BackHome();
  void StopTimer();
  void SetValue();
  void Test(int level);

  int Times() const { return times_; }
  void SetTimes(int value) { times_ = value; }
  int TotalTimesPlay() const { return total_times_play_; }
  void SetTotalTimesPlay(int value) { total_times_play_ = value; }
  int TotalLevelWin() const { return total_level_win_; }
  void SetTotalLevelWin(int value) { total_level_win_ = value; }
  engine::GameObject* CurrentLevelInfo() const { return _currentLevelInfo.TryGet(); }

  // The level object at the level's path, woken under this object, or nothing.
  engine::GameObject* PrepareLevel(int level);
  static std::string LevelPath(int level);

 private:
  void StartGame();
  void IncreaseTimes() { ++times_; }
  void DeactivateCurrent();
  void ShowHome();

  engine::Handle<engine::GameObject> _currentLevelInfo;
  int times_ = 0;
  int total_times_play_ = 0;
  int total_level_win_ = 0;
  static inline engine::Handle<LevelManager> instance_;
};
