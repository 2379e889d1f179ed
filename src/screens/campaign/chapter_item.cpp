#include "screens/campaign/chapter_item.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace Tovima::UI::Popups {

namespace {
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
    btn->AddListener([self = engine::Handle<ChapterItem>(this)] {
      if (self) self->BtnClick();
    });
    listenedButton = btn;
  }
  _ChapterName = Owner().Child(kNameChild).GetComponent<engine::Text>();
  _Star = Owner().Child(kStarChild);
  _TextStar = Owner().Child(kStarTextChild).GetComponent<engine::Text>();
  _Lockpad = Owner().Child(kLockChild);
}

void ChapterItem::Inject(const Quillary::Data::Chapter& record) {
  SetLocked(record.locked);
  SetMaxStar(record.maxStar);
  SetStar(record.star);
  SetChapterNumber(record.chapterNumber + 1);
  _ChapterName->text = fmt::format("CHAPTER {}", chapterNumber);
  CheckLock(Locked());
  if (!Locked()) _TextStar->text = fmt::format("{} / {}", Star(), MaxStar());
}

void ChapterItem::CheckLock(bool) {
  SetShown(_Lockpad, Locked());
  SetShown(_Star, !Locked());
  if (_TextStar) _TextStar->Owner().SetActive(!Locked());
}

void ChapterItem::BtnClick() {
  if (!Locked()) OnSelectChapter(*this);
}

void ChapterItem::OnCloned(const engine::CloneMap& map) {
  map.Remap(_ChapterName);
  map.Remap(_TextStar);
  map.Remap(_Lockpad);
  map.Remap(_Star);
  map.Remap(btn);
}

}  // namespace Tovima::UI::Popups
