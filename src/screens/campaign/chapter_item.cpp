/*
 * Binds a chapter button to its child objects and fills them from a chapter record. Initialize has
 * to run before Inject, which writes to the labels found there. A click goes out through
 * OnSelectChapter, and the listener decides what selecting means.
 */
#include "screens/campaign/chapter_item.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace Tovima::UI::Popups {

namespace {
// These indexes must match the order of the button's children; reordering the children would bind
// the wrong parts.
constexpr size_t kNameChild = 0;
constexpr size_t kStarChild = 1;
constexpr size_t kStarTextChild = 2;
constexpr size_t kLockChild = 3;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void ChapterItem::Initialize() {
  btn = Owner().GetComponent<engine::Button>();
  // A screen initialises its items each time it shows; one listener is enough.
  if (btn && btn != listenedButton) {
    // The listener holds a handle, not a bare this, so a click after the item is gone does
    // nothing.
    btn->AddListener([self = engine::Handle<ChapterItem>(this)] {
      if (self) self->BtnClick();
    });
    listenedButton = btn;
  }
  chapterName = Owner().Child(kNameChild).GetComponent<engine::Text>();
  starIcon = Owner().Child(kStarChild);
  textStar = Owner().Child(kStarTextChild).GetComponent<engine::Text>();
  lockpad = Owner().Child(kLockChild);
}

void ChapterItem::Inject(const Quillary::Data::Chapter& record) {
  SetLocked(record.locked);
  SetMaxStar(record.maxStar);
  SetStar(record.star);
  // The record counts from 0, so its chapter 0 becomes number 1 here.
  SetChapterNumber(record.chapterNumber + 1);
  chapterName->text = fmt::format("CHAPTER {}", chapterNumber);
  // Follows SetLocked, because CheckLock reads the stored state and not its argument.
  CheckLock(Locked());
  if (!Locked()) textStar->text = fmt::format("{} / {}", Star(), MaxStar());
}

void ChapterItem::CheckLock(bool) {
  SetShown(lockpad, Locked());
  SetShown(starIcon, !Locked());
  if (textStar) textStar->Owner().SetActive(!Locked());
}

void ChapterItem::BtnClick() {
  if (!Locked()) OnSelectChapter(*this);
}

void ChapterItem::OnCloned(const engine::CloneMap& map) {
  map.Remap(chapterName);
  map.Remap(textStar);
  map.Remap(lockpad);
  map.Remap(starIcon);
  map.Remap(btn);
}

}  // namespace Tovima::UI::Popups
