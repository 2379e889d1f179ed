// One chapter's button on the campaign's chapter list: its name, its stars or its lock, and a
// click that selects the chapter unless it is locked. Its parts are its children: the name's
// label (0), the stars (1), the stars' label (2) and the lock pad (3).
#pragma once

#include "engine/input/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "screens/campaign/player_data.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Tovima::UI::Popups {

class ChapterItem : public engine::Behaviour<ChapterItem> {
 public:
  // Authored on the button; only chapterNumber is read, by the name's label.
  bool locked = false;
  int maxStar = 0;
  int star = 0;
  int chapterNumber = 0;

  // From the chapter's record, once injected.
  bool Locked() const { return isLocked; }
  void SetLocked(bool value) { isLocked = value; }
  int MaxStar() const { return maxStars; }
  void SetMaxStar(int value) { maxStars = value; }
  int Star() const { return stars; }
  void SetStar(int value) { stars = value; }
  // The record's number counted from 1.
  int ChapterNumber() const { return number; }
  void SetChapterNumber(int value) { number = value; }

  engine::Handle<engine::Text> chapterName;
  engine::Handle<engine::Text> textStar;
  engine::Handle<engine::GameObject> lockpad;
  engine::Handle<engine::GameObject> starIcon;
  engine::Handle<engine::Button> btn;

  // Raised with the item when an unlocked chapter is clicked.
  engine::Event<ChapterItem&> OnSelectChapter;

  // Finds its button and parts. Its click is listened to once, however often it is called.
  void Initialize();
  void Inject(const Quillary::Data::Chapter& record);
  // Shows the lock or the stars by Locked; the flag is not consulted.
  void CheckLock(bool flag);
  void BtnClick();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool isLocked = false;
  int maxStars = 0;
  int stars = 0;
  int number = 0;
  engine::Handle<engine::Button> listenedButton;
};

}  // namespace Tovima::UI::Popups
