// One chapter's page of the level map: its level buttons joined by a line. The line runs
// through the buttons from the first up to the first one marked unlocked, at the buttons'
// anchored positions; authored content places the line so that those positions are its own.
#pragma once

#include "engine/input/event.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <vector>

namespace engine {
class UiLineRenderer;
}

namespace Tovima::UI::Popups {

class LevelButton;

class ChapterPopup : public engine::Behaviour<ChapterPopup> {
 public:
  // Authored.
  int chapterNumber = 0;
  engine::Handle<engine::UiLineRenderer> Line;

  int ChapterNumber() const { return chapterNumber; }
  int NumberLevel() const { return numberLevel; }
  void SetNumberLevel(int value) { numberLevel = value; }
  const std::vector<engine::Handle<LevelButton>>& LevelButtons() const { return levelButtons; }
  const std::vector<engine::Vec2>& TransformButtons() const { return transformButtons; }
  // How many buttons the line runs through.
  int I() const { return i; }

  // Finds the buttons, listens to each once, and lays the line.
  void Initialize();
  // Remembers the button's level as the one to play and shows the before-battle screen.
  void LevelSelect(LevelButton& sender);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Handle<LevelButton>> levelButtons;
  std::vector<engine::Vec2> transformButtons;
  std::vector<engine::Subscription> buttonSubscriptions;
  int numberLevel = 0;
  int i = 0;
};

}  // namespace Tovima::UI::Popups
