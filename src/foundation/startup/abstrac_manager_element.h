// A part of the game manager's battle cycle: the manager calls each of these hooks on every
// element below it as a battle loads, starts, ends and restarts. All do nothing here.
#pragma once

#include "engine/scene/component.h"

namespace Tovima::GameManagers {

class AbstracManagerElement : public engine::Component {
 public:
  virtual void Initialize() {}
  virtual void LoadBattle() {}
  virtual void StartBattle() {}
  virtual void BattleOver() {}
  virtual void EndBattle() {}
  virtual void PlayerDied() {}
  virtual void BattleRestart() {}
};

}  // namespace Tovima::GameManagers
