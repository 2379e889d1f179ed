// The campaign's chapter list: each time it shows it fills its chapter buttons from the
// campaign's chapter records, in order; choosing an unlocked chapter opens its level map.
// Shown before the campaign data is initialised, or with fewer records than buttons, it logs
// an error and leaves the buttons it cannot fill as they are.
#pragma once

#include "engine/input/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/popups/base_popup.h"

#include <vector>

namespace Tovima::UI::Popups {

class ChapterItem;

class CampaingnPopup : public engine::Behaviour<CampaingnPopup, BasePopup> {
 public:
  // The chapter last chosen, counted from 1; it goes with the world.
  static int ChapterSelected() { return chapterSelected; }
  static void SetChapterSelected(int value);

  const std::vector<engine::Handle<ChapterItem>>& Items() const { return items; }

  void UpdateInfo();
  void ChapterSelect(ChapterItem& sender);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void BeforeShow(const std::any& data) override;

 private:
  std::vector<engine::Handle<ChapterItem>> items;
  std::vector<engine::Subscription> itemSubscriptions;
  static inline int chapterSelected = 0;
};

}  // namespace Tovima::UI::Popups
