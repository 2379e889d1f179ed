// The skin screen over the home: the grid it lays out from the catalogue, the worn mark, trying
// on and selecting, what a show and a close put right, and what a purchase may spend.
#include "screens/skins/skin_popup.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "minigames/kit/main_skin.h"
#include "screens/daily/daily_popup.h"
#include "screens/home_stage.h"
#include "screens/rooms/room_popup.h"
#include "screens/shop/shop_popup.h"
#include "screens/skins/skin_item.h"
#include "screens/skins/skin_row.h"
#include "state/game_base.h"
#include "state/skin_config.h"
#include "state/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using screens_test::events;
using screens_test::HomeStage;
using Tovima::UI::Popups::SkinPopup;

// Ids that are not positions, so a cell that confuses the two shows it.
int IdAt(int position) { return 10 + 3 * position; }

// A catalogue of coin skins after a default one; the default comes first, as shipped.
std::shared_ptr<SkinConfig> Catalogue(int skins) {
  auto catalogue = std::make_shared<SkinConfig>();
  for (int position = 0; position < skins; ++position) {
    SkinData skin;
    skin.Id = IdAt(position);
    skin.SkinType = position == 0 ? SkinType::None : SkinType::Coin;
    skin.Coin = 100 * position;
    skin.image = "icons/skins/skin_" + std::to_string(position) + ".png";
    catalogue->SkinDatas.push_back(skin);
  }
  catalogue->skinDefault = IdAt(0);
  return catalogue;
}

// The screen as the content makes it, with only the parts the screen itself drives: a cell with
// a picture button, a select button and the worn mark; a row of such cells; and a preview whose
// outfits tell which skin it wears.
struct SkinStage : HomeStage {
  explicit SkinStage(int skins) {
    screen = &AddPopup<SkinPopup>("SkinPopup");
    screen->skinConfig = Catalogue(skins);
    engine::GameObject& group = *screen->animatedGroup;
    screen->content = group.CreateChild("Content");
    engine::GameObject& templates = group.CreateChild("Templates");
    templates.SetActive(false);
    screen->skinRowPrefab = RowTemplate(templates, CellTemplate(templates));

    preview = &world.CreateObject("PreviewStage");
    auto& skin = preview->AddComponent<MainSkin>();
    for (int position = 0; position < skins; ++position) {
      skin.dictSkin.push_back({preview->CreateChild("Outfit"), IdAt(position), ""});
    }
    screen->mainView = *preview;
    screen->previewStage = *preview;
    preview->SetActive(false);
    // The first run stores the default skin as worn.
    GameBase::SetCurrentSkinMain(IdAt(0));
  }

  static engine::GameObject& CellTemplate(engine::GameObject& templates) {
    engine::GameObject& cell = templates.CreateChild("SkinItem");
    cell.KeepAsTemplate();
    auto& item = cell.AddComponent<SkinItem>();
    engine::GameObject& picture = cell.CreateChild("Picture");
    item.image = picture.AddComponent<engine::Image>();
    picture.AddComponent<engine::Button>();
    engine::GameObject& select = cell.CreateChild("Select");
    select.AddComponent<engine::Button>();
    item.ButtonSelect = select;
    item.bg2 = cell.CreateChild("Mark").AddComponent<engine::Image>();
    return cell;
  }
  static engine::GameObject& RowTemplate(engine::GameObject& templates, engine::GameObject& cell) {
    engine::GameObject& row = templates.CreateChild("SkinRow");
    row.KeepAsTemplate();
    auto& skin_row = row.AddComponent<SkinRow>();
    skin_row.SkinItem = cell;
    skin_row.RowTransform = row;
    return row;
  }

  void Start(std::vector<engine::GameObject*> more = {}) {
    more.push_back(preview);
    HomeStage::Start(std::move(more));
  }
  void ShowSkins() {
    ShowHome(false);
    stack->Show<SkinPopup>(false);
  }
  void CloseSkins() { screen->Close(); }

  std::vector<SkinItem*> Cells() const {
    std::vector<SkinItem*> cells;
    for (const auto& row : screen->SkinRows) {
      for (const auto& item : row->SkinItems) cells.push_back(item.TryGet());
    }
    return cells;
  }
  SkinItem& Cell(int position) const { return *Cells().at(static_cast<size_t>(position)); }
  static void Tap(const engine::GameObject& part) { part.GetComponent<engine::Button>()->Click(); }

  // One letter a cell: M for the worn mark alone, S for the select button alone.
  std::string Marks() const {
    std::string marks;
    for (const SkinItem* cell : Cells()) {
      const bool mark = cell->bg2->Owner().ActiveSelf();
      const bool select = cell->ButtonSelect->ActiveSelf();
      marks += mark == select ? '?' : (mark ? 'M' : 'S');
    }
    return marks;
  }
  // The id of the one outfit the preview shows, or -1.
  int PreviewWears() const {
    int worn = -1;
    for (const SkinMain& outfit : preview->GetComponent<MainSkin>()->dictSkin) {
      if (!outfit.Skin->ActiveSelf()) continue;
      if (worn != -1) return -1;
      worn = outfit.Id;
    }
    return worn;
  }

  SkinPopup* screen = nullptr;
  engine::GameObject* preview = nullptr;
};

TEST(SkinPopup, TheGridHoldsThreeCellsARowInCatalogueOrder) {
  struct Case {
    int skins;
    std::vector<size_t> rows;
  };
  for (const Case& c :
       {Case{0, {}}, Case{1, {1}}, Case{3, {3}}, Case{4, {3, 1}}, Case{7, {3, 3, 1}}}) {
    SCOPED_TRACE(c.skins);
    SkinStage stage(c.skins);
    stage.Start();
    std::vector<size_t> rows;
    for (const auto& row : stage.screen->SkinRows) {
      rows.push_back(row->SkinItems.size());
      EXPECT_EQ(row->Owner().Parent(), stage.screen->content.TryGet());
    }
    EXPECT_EQ(rows, c.rows);
    const std::vector<SkinItem*> cells = stage.Cells();
    for (int position = 0; position < c.skins; ++position) {
      EXPECT_EQ(cells[static_cast<size_t>(position)]->skinData.Id, IdAt(position));
      // Laying the grid out stores the default skin as unlocked, and only that one.
      EXPECT_EQ(SkinData{.Id = IdAt(position)}.IsUnlocked(), position == 0);
    }
  }
}

TEST(SkinPopup, SelectingWearsAnySkinAndMovesTheMark) {
  SkinStage stage(7);
  stage.Start();
  stage.ShowSkins();
  EXPECT_EQ(stage.Marks(), "MSSSSSS");
  EXPECT_EQ(stage.PreviewWears(), IdAt(0));

  // A locked coin skin is selected as readily as an unlocked one.
  SkinStage::Tap(*stage.Cell(4).ButtonSelect);
  EXPECT_EQ(GameBase::CurrentSkinMain(), IdAt(4));
  EXPECT_FALSE(stage.Cell(4).skinData.IsUnlocked());
  EXPECT_EQ(stage.Marks(), "SSSSMSS");
  EXPECT_EQ(stage.PreviewWears(), IdAt(4)) << "the characters follow the stored skin";

  // The next show reads the store again.
  stage.CloseSkins();
  stage.Run(0.5f);
  GameBase::SetCurrentSkinMain(IdAt(6));
  stage.ShowSkins();
  EXPECT_EQ(stage.Marks(), "SSSSSSM");
}

TEST(SkinPopup, TryingOnStoresNothingAndTheNextShowPutsTheWornSkinBack) {
  SkinStage stage(7);
  stage.Start();
  stage.ShowSkins();
  EXPECT_TRUE(stage.preview->ActiveSelf()) << "the preview shows with the screen";

  SkinStage::Tap(stage.Cell(2).image->Owner());
  EXPECT_EQ(stage.PreviewWears(), IdAt(2));
  EXPECT_EQ(GameBase::CurrentSkinMain(), IdAt(0));
  EXPECT_EQ(stage.Marks(), "MSSSSSS");

  stage.CloseSkins();
  stage.Run(0.5f);
  EXPECT_EQ(GameBase::CurrentSkinMain(), IdAt(0));
  EXPECT_FALSE(stage.preview->ActiveSelf()) << "a closed screen draws no preview";
  stage.ShowSkins();
  EXPECT_EQ(stage.PreviewWears(), IdAt(0));
}

TEST(SkinPopup, ShowingMakesTheOtherOverlaysGiveWayAndClosingGivesTheHomeBack) {
  SkinStage stage(4);
  stage.AddPopup<Tovima::UI::Popups::DailyPopup>("DailyPopup");
  stage.AddPopup<Tovima::UI::Popups::ShopPopup>("ShopPopup");
  stage.AddPopup<Tovima::UI::Popups::RoomPopup>("RoomPopup");
  // The room's camera, and one a game has switched off, which the screen must leave off.
  auto& room = stage.world.CreateObject("RoomCamera").AddComponent<engine::Camera>();
  auto& idle = stage.world.CreateObject("IdleCamera").AddComponent<engine::Camera>();
  idle.SetEnabled(false);
  stage.Start({&room.Owner(), &idle.Owner()});
  stage.ShowHome(false);
  stage.stack->Show<Tovima::UI::Popups::DailyPopup>(false);
  stage.stack->Show<SkinPopup>(false);
  stage.Run(0.5f);
  EXPECT_EQ(stage.stack->Stack(),
            (std::vector<Tovima::UI::Popups::BasePopup*>{stage.home, stage.screen}));
  // The screen turns the main view off first; the daily screen and the shop then turn it back
  // on as they are dismissed.
  EXPECT_TRUE(stage.mainView->ActiveSelf());
  EXPECT_FALSE(room.Enabled()) << "the screen covers the room, which rests";

  events.clear();
  stage.CloseSkins();
  EXPECT_TRUE(stage.mainView->ActiveSelf());
  EXPECT_TRUE(room.Enabled());
  EXPECT_FALSE(idle.Enabled());
  EXPECT_EQ(events, std::vector<std::string>{"banner on"});
}

TEST(SkinPopup, APurchaseNeverTakesTheBalanceBelowZero) {
  constexpr int kPrice = 300;  // the skin at position 3
  struct Case {
    int balance;
    int after;
    bool granted;
  };
  for (const Case& c :
       {Case{kPrice - 1, kPrice - 1, false}, Case{kPrice, 0, true}, Case{kPrice + 50, 50, true}}) {
    SCOPED_TRACE(c.balance);
    SkinStage stage(4);
    // A celebration sound with no clip: the purchase plays it without reading any file.
    stage.world.Spawn("SoundManager", nullptr, [](engine::GameObject& object) {
      object.AddComponent<SoundManager>().listSound = {{SoundType::PurchaseComplete, nullptr}};
    });
    stage.Start();
    stage.ShowSkins();
    GameBase::SetTotalCoin(c.balance);
    stage.Cell(3).OnClickButtonBuy();
    EXPECT_EQ(GameBase::TotalCoin(), c.after);
    EXPECT_EQ(stage.Cell(3).skinData.IsUnlocked(), c.granted);
    EXPECT_EQ(GameBase::CurrentSkinMain(), c.granted ? IdAt(3) : IdAt(0));
    EXPECT_EQ(stage.Marks(), c.granted ? "SSSM" : "MSSS");
  }
}

}  // namespace
