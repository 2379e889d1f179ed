// One-step initialisation shared by the managers of the game scene; each is called directly.
#pragma once

class IGameCore {
 public:
  virtual ~IGameCore() = default;
  virtual void Initialize() = 0;
};
