// The campaign's data root, a data asset holding the player record. The campaign screens read it
// through Instance, which only Initialize sets; nothing in the level-by-level game does, so
// authored content that shows those screens initialises a filled root first. Assets are held by
// shared pointers, which Initialize relies on; the instance goes with the world.
#pragma once

#include "screens/campaign/player_data.h"

#include <memory>
#include <string_view>

namespace Quillary::Data {

class RootData : public std::enable_shared_from_this<RootData> {
 public:
  // Authored.
  std::shared_ptr<PlayerData> playerData;

  // The initialised root, or null.
  static RootData* Instance() { return instance_.get(); }
  void Initialize();

  bool FistInstall() const { return fistInstall; }
  void SetFistInstall(bool value) { fistInstall = value; }
  int Priority() const { return 0; }

  // The player record of the initialised root, for `needed_for` ("the chapter list"); null with
  // an error line that says what is missing when there is no root or it has no record.
  static PlayerData* Player(std::string_view needed_for);

 private:
  static inline std::shared_ptr<RootData> instance_;
  bool fistInstall = false;
};

}  // namespace Quillary::Data
