#include "content/campaign_screens.h"

#include "content/popup_kit.h"
#include "content/ui_kit.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line_renderer.h"
#include "screens/campaign/battle_popups.h"
#include "screens/campaign/campaign_manager.h"
#include "screens/campaign/campaingn_popup.h"
#include "screens/campaign/chapter_item.h"
#include "screens/campaign/chapter_popup.h"
#include "screens/campaign/level_button.h"
#include "screens/campaign/level_selection_popup.h"

#include <string>

namespace content {

namespace {

using Tovima::UI::Popups::AfterBattlePopup;
using Tovima::UI::Popups::BasePopup;
using Tovima::UI::Popups::BattleLosePopup;
using Tovima::UI::Popups::BattlePopup;
using Tovima::UI::Popups::BeforeBattlePopup;
using Tovima::UI::Popups::CampaignManager;
using Tovima::UI::Popups::CampaingnPopup;
using Tovima::UI::Popups::ChapterItem;
using Tovima::UI::Popups::ChapterPopup;
using Tovima::UI::Popups::DailyRewardsPopup;
using Tovima::UI::Popups::LevelButton;
using Tovima::UI::Popups::LevelSelectionPopup;

constexpr std::string_view kPanel = "ui/panel.svg";
constexpr std::string_view kBlue = "ui/button_blue.svg";
constexpr std::string_view kGreen = "ui/button_green.svg";
constexpr std::string_view kRound = "ui/button_round_blue.svg";

const Placement kWholePanel{{0.5f, 0.5f}, {0, 0}, {980, 1600}};
const Placement kTitle{{0.5f, 1}, {0, -260}, {900, 140}};
const Placement kClose{{0.5f, 0}, {0, 300}, {420, 160}};
constexpr float kTitleSize = 100;

// The chapter list: a column of wide buttons below the title.
constexpr engine::Vec2 kChapterSize{860, 190};
constexpr float kFirstChapterY = -480;
constexpr float kChapterStep = 230;
// The stars sit at the right end, where the lock goes on a locked chapter.
const Placement kChapterStarIcon{{1, 0.5f}, {-200, 8}, {70, 70}};
const Placement kChapterStarText{{1, 0.5f}, {-100, 8}, {130, 70}};
const Placement kChapterLock{{1, 0.5f}, {-110, 0}, {110, 110}};

// A level map: round buttons zig-zagging up the page, joined by the path line beneath them.
constexpr engine::Vec2 kLevelSize{170, 170};
constexpr float kLevelSideX = 220;
constexpr float kFirstLevelY = -520;
constexpr float kLevelStep = 200;
constexpr float kPathThickness = 24;
const engine::Color kPathColor = engine::Color::Hex(0xF2C14E);
const Placement kUnlockedMark{{1, 1}, {-30, -30}, {70, 70}};

// Every screen of the set: a panel over the popup's animated group, titled.
engine::Text& Panel(BasePopup& popup, const std::string& title) {
  engine::GameObject& group = *popup.animatedGroup;
  Sliced(group, "Panel", kPanel, kWholePanel);
  return Label(group, "Title", title, kTitleSize, kTitle);
}

// A button that closes the screen it is on.
void CloseButton(BasePopup& popup, const std::string& label) {
  MakeButton(*popup.animatedGroup, "Close", label, kBlue, kClose).AddListener([&popup] {
    popup.Close();
  });
}

// A screen with a title and a button that closes it.
template <class Popup>
Popup& TitledScreen(engine::GameObject& popups, std::string name, const std::string& title,
                    const std::string& button) {
  auto& popup = MakePopup<Popup>(popups, std::move(name));
  Panel(popup, title);
  CloseButton(popup, button);
  return popup;
}

void BuildChapterList(engine::GameObject& popups, const CampaignShape& shape) {
  auto& list = MakePopup<CampaingnPopup>(popups, "CampaingnPopup");
  Panel(list, "CAMPAIGN");
  engine::GameObject& group = *list.animatedGroup;
  for (int k = 0; k < shape.chapters; ++k) {
    const Placement place{{0.5f, 1}, {0, kFirstChapterY - kChapterStep * k}, kChapterSize};
    // The parts in the order the item reads them: name, stars, stars' count, lock.
    engine::Button& button =
        MakeButton(group, "Chapter" + std::to_string(k + 1), "", kGreen, place);
    engine::GameObject& item = button.Owner();
    Picture(item, "Star", "ui/icon_star.svg", kChapterStarIcon);
    Label(item, "StarText", "", kChapterStarText.size.y, kChapterStarText);
    Picture(item, "Lockpad", "ui/icon_lock.svg", kChapterLock);
    item.AddComponent<ChapterItem>().chapterNumber = k + 1;
  }
}

void BuildLevelMaps(engine::GameObject& popups, const CampaignShape& shape) {
  auto& maps = MakePopup<LevelSelectionPopup>(popups, "LevelSelectionPopup");
  Panel(maps, "LEVELS");
  engine::GameObject& group = *maps.animatedGroup;
  for (int chapter = 0; chapter < shape.chapters; ++chapter) {
    engine::GameObject& page = Cover(group, "Chapter" + std::to_string(chapter + 1));
    auto& map = page.AddComponent<ChapterPopup>();
    map.chapterNumber = chapter + 1;
    // Centred on the page with no size, so the buttons' anchored positions are its own points.
    engine::GameObject& path = Box(page, "Path", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& line = path.AddComponent<engine::UiLineRenderer>();
    line.thickness = kPathThickness;
    line.color = kPathColor;
    map.Line = line;
    for (int level = 0; level < shape.levelsPerChapter; ++level) {
      const int number = chapter * shape.levelsPerChapter + level + 1;
      const float side = level % 2 == 0 ? -kLevelSideX : kLevelSideX;
      const Placement place{{0.5f, 0.5f}, {side, kFirstLevelY + kLevelStep * level}, kLevelSize};
      engine::Button& button =
          MakeButton(page, "Level" + std::to_string(number), std::to_string(number), kRound, place);
      Picture(button.Owner(), "Unlocked", "ui/badge_check.svg", kUnlockedMark);
      button.Owner().AddComponent<LevelButton>().levelIndex = number;
    }
  }
}

void BuildBattleScreens(engine::GameObject& popups) {
  // The two screens of a level show its number as their title.
  auto& before = TitledScreen<BeforeBattlePopup>(popups, "BeforeBattlePopup", "", "BACK");
  before.text = *before.animatedGroup->Find("Title")->GetComponent<engine::Text>();
  auto& battle = TitledScreen<BattlePopup>(popups, "BattlePopup", "", "CLOSE");
  battle.text = *battle.animatedGroup->Find("Title")->GetComponent<engine::Text>();
  TitledScreen<AfterBattlePopup>(popups, "AfterBattlePopup", "VICTORY", "HOME");
  TitledScreen<BattleLosePopup>(popups, "BattleLosePopup", "DEFEAT", "HOME");
  TitledScreen<DailyRewardsPopup>(popups, "DailyRewardsPopup", "DAILY REWARDS", "CLOSE");
}

}  // namespace

CampaignManager& BuildCampaignScreens(engine::GameObject& popups, const CampaignShape& shape) {
  BuildChapterList(popups, shape);
  BuildLevelMaps(popups, shape);
  BuildBattleScreens(popups);
  return popups.CreateChild("CampaignManager").AddComponent<CampaignManager>();
}

}  // namespace content
