// The campaign's player record, a data asset: the chapters with their stars and locks, and which
// chapter and level the player goes to next. Chapter is one chapter's entry.
#pragma once

#include <string>
#include <vector>

namespace Quillary::Data {

struct Chapter {
  bool locked = false;
  int maxStar = 0;
  int star = 0;
  int chapterNumber = 0;  // counted from 0
};

class PlayerData {
 public:
  // Authored.
  std::string key;
  int maxLvGamePlay = 0;
  int maxChapters = 0;
  std::vector<int> LevelKey;

  const std::string& Key() const { return key; }

  const std::vector<Chapter>& Chapters() const { return chapters; }
  void SetChapters(std::vector<Chapter> value) { chapters = std::move(value); }
  const std::string& PlayerName() const { return playerName; }
  void SetPlayerName(std::string value) { playerName = std::move(value); }
  int AvartaIndex() const { return avartaIndex; }
  void SetAvartaIndex(int value) { avartaIndex = value; }
  int VelmoraIndex() const { return velmoraIndex; }
  void SetVelmoraIndex(int value) { velmoraIndex = value; }
  int CurrentLvGamePlay() const { return currentLvGamePlay; }
  void SetCurrentLvGamePlay(int value) { currentLvGamePlay = value; }
  int LV() const { return lv; }
  void SetLV(int value) { lv = value; }
  int LevelToPlay() const { return levelToPlay; }
  void SetLevelToPlay(int value) { levelToPlay = value; }
  int ChapterToPlay() const { return chapterToPlay; }
  void SetChapterToPlay(int value) { chapterToPlay = value; }

 private:
  std::vector<Chapter> chapters;
  std::string playerName;
  int avartaIndex = 0;
  int velmoraIndex = 0;
  int currentLvGamePlay = 0;
  int lv = 0;
  int levelToPlay = 0;
  int chapterToPlay = 0;
};

}  // namespace Quillary::Data
