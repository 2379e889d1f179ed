// The campaign's level map: one page per chapter, of which it shows only the chosen chapter's,
// laid out afresh each time it shows.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/popups/base_popup.h"

#include <vector>

namespace Tovima::UI::Popups {

class ChapterPopup;

class LevelSelectionPopup : public engine::Behaviour<LevelSelectionPopup, BasePopup> {
 public:
  // The pages, found on the first show.
  const std::vector<engine::Handle<ChapterPopup>>& Chapters() const { return chapters; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void BeforeShow(const std::any& data) override;

 private:
  std::vector<engine::Handle<ChapterPopup>> chapters;
  bool chaptersFound = false;
};

}  // namespace Tovima::UI::Popups
