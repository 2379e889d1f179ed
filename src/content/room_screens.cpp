/*
 * Builds the room shop and the visit screen as trees of scene objects and hands the parts to the
 * components that run them. BuildRoomScreens makes both; each builder creates its popup, fills the
 * popup's animatedGroup and stores what it makes in the popup's fields. The shop's list starts
 * empty and its row is kept as a template, while the three visit cards are built at once, each
 * with its own VisitRoomItem. Close, visit and card buttons call back through lambdas that hold
 * references, so those components must outlive their buttons. RoomScreensFiles works apart from
 * this, from the decor catalogue alone.
 */
#include "content/room_screens.h"

#include "content/coin_counter.h"
#include "content/popup_kit.h"
#include "content/screen_frame.h"
#include "content/ui_kit.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/main_popup.h"
#include "screens/rooms/item_room_shop.h"
#include "screens/rooms/room_decor_config.h"
#include "screens/rooms/room_popup.h"
#include "screens/rooms/scroll_view_room_shop.h"
#include "screens/rooms/visit_room_item.h"
#include "screens/rooms/visit_room_popup.h"

#include <array>
#include <set>
#include <string>

namespace content {

namespace {

using Tovima::UI::ItemRoomShop;
using Tovima::UI::ScrollViewRoomShop;
using Tovima::UI::VisitRoomItem;
using Tovima::UI::Popups::RoomPopup;
using Tovima::UI::Popups::VisitRoomPopup;

const engine::Color kCannotAfford = engine::Color::Hex(0xE6D8F2);
// Anchors are fractions of the parent's size, x from its left and y from its foot, and an offset
// runs from that point to the child's middle. So kRoomTag, at {210, -60} from the top left and 360
// by 110 in size, spans 30 to 390 across and 5 to 115 down.
constexpr engine::Vec2 kTopLeft{0, 1};
constexpr engine::Vec2 kTopRight{1, 1};
constexpr engine::Vec2 kTop{0.5f, 1};
constexpr engine::Vec2 kBottomLeft{0, 0};
constexpr engine::Vec2 kBottom{0.5f, 0};
constexpr engine::Vec2 kLeft{0, 0.5f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// Clear of the banner, which may lie along the foot of the screen.
const Placement kVisit{kBottomLeft, {230, 230}, {380, 150}};
const Placement kVisitIcon{kLeft, {72, 8}, {100, 100}};

// The list runs down the right edge, between the close button and the foot of the screen.
constexpr float kListWidth = 320;
constexpr float kListMargin = 20;
constexpr float kListTop = 230;
constexpr float kListBottom = 130;
// Taken off both sides, this leaves 268 of the list's 320 for rows 260 wide, so a row can gain
// only 8 before it overruns the viewport.
constexpr float kListInset = 26;
constexpr float kRowGap = 22;

// A row: the level's picture over the one button that fits the balance.
const engine::Vec2 kRowSize{260, 340};
const Placement kRowIcon{kTop, {0, -112}, {196, 196}};
const Placement kRowButton{kBottom, {0, 82}, {236, 130}};
const Placement kRowCoin{kLeft, {50, 8}, {60, 60}};
const Placement kRowPrice{kCentre, {26, 8}, {150, 70}};
const Placement kRowVideo{kLeft, {52, 8}, {66, 66}};
const Placement kRowFree{kCentre, {28, 8}, {140, 70}};
constexpr float kPriceFont = 52;
// The buttons on the rows and the cards are smaller than the family's own, so their rims and
// lips are drawn at half size to keep their shape.
constexpr float kSmallButtonRim = 0.5f;
// The list's panel is tinted lilac and lets the room show through, so the cream rows stand out.
const engine::Color kListTint = engine::Color::Hex(0xC9B4F8, 0.75f);

// The visit screen: a panel with a title, and one card a room under it.
const PanelLook kVisitFrame{{kCentre, {0, -60}, {980, 1500}},   "ROOMS", "ui/button_purple.svg",
                            {kTop, {0, 10}, {560, 150}},        76,      8,
                            {kTopRight, {-30, -30}, {150, 150}}};
constexpr float kFirstCardTop = 140;
// The cards are 420 high, so this step leaves 30 between them.
constexpr float kCardStep = 450;
const engine::Vec2 kCardSize{900, 420};
// Smaller than the card by 20 on each side, so the card's rim shows round the picture.
const engine::Vec2 kCardPicture{860, 380};
const Placement kRoomTag{kTopLeft, {210, -60}, {360, 110}};
const Placement kLevelTag{kCentre, {0, 0}, {480, 140}};
const Placement kLockIcon{kLeft, {62, 4}, {86, 86}};
const Placement kLevelText{kCentre, {40, 4}, {340, 90}};
const Placement kCardVisit{{1, 0}, {-170, 100}, {280, 140}};
constexpr float kTagFont = 56;
const Placement kHereCheck{kLeft, {56, 2}, {70, 70}};
const Placement kHereText{kCentre, {30, 2}, {170, 80}};

// The visit buttons, by room, as a player knows them.
constexpr std::array<const char*, 3> kVisitNames = {"VisitLivingRoom", "VisitBedRoom",
                                                    "VisitKitChen"};

// A child stretched over its parent's height at its right edge, `width` wide.
engine::GameObject& RightColumn(engine::GameObject& parent, std::string name) {
  engine::GameObject& column = parent.CreateChild(std::move(name));
  auto& place = column.AddComponent<engine::RectTransform>();
  place.anchor_min = {1, 0};
  place.anchor_max = {1, 1};
  place.pivot = {1, 0.5f};
  // The anchors span the parent's full height, so a negative height cuts both margins off it: in a
  // parent 1920 high the column is 1920 - 360 = 1560.
  place.size_delta = {kListWidth, -(kListTop + kListBottom)};
  // The middle moves by half the difference of the margins, here (130 - 230) / 2 = -50, which puts
  // the column's foot 130 above the parent's and its top 230 below.
  place.anchored_position = {-kListMargin, (kListBottom - kListTop) / 2};
  return column;
}

// Cuts `inset` off every side of a child that covers its parent: the size shrinks by twice the
// inset while the middle stays put.
engine::GameObject& Inset(engine::GameObject& parent, std::string name, float inset) {
  engine::GameObject& inner = Cover(parent, std::move(name));
  auto& place = *inner.GetComponent<engine::RectTransform>();
  place.size_delta = {-2 * inset, -2 * inset};
  return inner;
}

// A button whose face shows a small picture and a word or a price; answers the button and its
// label.
std::pair<engine::Button*, engine::Text*> PictureButton(engine::GameObject& parent,
                                                        std::string name, std::string_view face,
                                                        std::string_view picture,
                                                        const Placement& picture_at,
                                                        const Placement& text_at) {
  engine::Button& button = MakeButton(parent, std::move(name), "", face, kRowButton);
  button.Owner().GetComponent<engine::Image>()->pixels_per_unit_multiplier = kSmallButtonRim;
  // The label comes from MakeButton, which was given no words for it. It is resized and moved to
  // `text_at` here, and its text is left to the caller.
  engine::Text& label = *button.Owner().GetComponentInChildren<engine::Text>(true);
  label.font_size = kPriceFont;
  auto& place = *label.Owner().GetComponent<engine::RectTransform>();
  place.Place(text_at.anchor, text_at.offset, text_at.size);
  Picture(button.Owner(), "Picture", picture, picture_at);
  return {&button, &label};
}

// All three buttons stand at kRowButton, one over another, so no more than one may show at a time.
// ItemRoomShop gets all three and the two price labels, and the choice between them is left to it.
ItemRoomShop& BuildRow(engine::GameObject& templates) {
  engine::GameObject& row = Box(templates, "ItemRoomShop", {kCentre, {0, 0}, kRowSize});
  row.KeepAsTemplate();
  Sliced(row, "Card", "ui/card.svg", {kCentre, {0, 0}, kRowSize});
  auto& shop = row.AddComponent<ItemRoomShop>();
  engine::Image& icon = Picture(row, "Icon", "ui/card.svg", kRowIcon);
  // Keeps a picture that is not square undistorted within the 196 by 196 icon.
  icon.preserve_aspect = true;
  icon.raycast_target = false;
  shop.imageItem = icon;

  auto [buy, buy_price] =
      PictureButton(row, "Buy", "ui/button_green.svg", "ui/icon_coin.svg", kRowCoin, kRowPrice);
  shop.btnBuy = *buy;
  shop.textCoinBuy = *buy_price;
  // A price the balance does not cover sits on a plain cream pill, in ink: nothing to press.
  auto [cant, cant_price] =
      PictureButton(row, "CantBuy", "ui/pill_cream.svg", "ui/icon_coin.svg", kRowCoin, kRowPrice);
  engine::Image& cant_face = *cant->Owner().GetComponent<engine::Image>();
  // PictureButton has set the half-size rim meant for the button faces; the pill goes back to its
  // full scale.
  cant_face.pixels_per_unit_multiplier = 1;
  cant_face.color = kCannotAfford;
  cant_price->color = InkColour();
  cant_price->outline_width = 0;
  shop.btnCantBuy = *cant;
  shop.textCoinCantBuy = *cant_price;
  auto [ads, free] = PictureButton(row, "BuyWithAd", "ui/button_purple.svg", "ui/icon_video.svg",
                                   kRowVideo, kRowFree);
  // The one label with fixed words. The two price labels stay empty here, since a price belongs to
  // a level and not to the template.
  free->text = "FREE";
  shop.btnAds = *ads;
  return shop;
}

// The list is three objects deep: the tinted panel, a viewport inset within it that scrolls, and
// the content that holds the rows. The popup gets the panel and the content, and the scroll
// component gets the content and the popup, so each can reach the other's side of the list.
void BuildList(engine::GameObject& group, RoomPopup& shop) {
  engine::GameObject& list = RightColumn(group, "ScrollView");
  engine::Image& panel = list.AddComponent<engine::Image>();
  panel.sprite = UiSprite("ui/panel.svg");
  panel.type = engine::Image::Type::Sliced;
  panel.color = kListTint;
  shop.scrollview = list;

  // A clear viewport takes the finger between the rows too, so the whole list drags.
  engine::GameObject& viewport = Inset(list, "Viewport", kListInset);
  viewport.AddComponent<engine::Image>().color.a = 0;
  engine::GameObject& rows = viewport.CreateChild("Content");
  auto& rows_rect = rows.AddComponent<engine::RectTransform>();
  // Anchors and pivot both lie on the viewport's top edge, so the content grows downward as rows
  // are added and the first row stays at the top.
  rows_rect.anchor_min = {0, 1};
  rows_rect.anchor_max = {1, 1};
  rows_rect.pivot = {0.5f, 1};
  rows_rect.size_delta = {0, 0};
  auto& column = rows.AddComponent<engine::LayoutGroup>();
  column.spacing = kRowGap;
  column.child_alignment = engine::ChildAlignment::UpperCenter;
  // The content's own height is 0, so it is the group that has to size it to its rows; without
  // that there would be no length to scroll.
  column.fit_content = true;
  auto& scroll = viewport.AddComponent<ScrollViewRoomShop>();
  scroll.content = rows_rect;
  scroll.Popup = shop;
  shop.content = rows;
}

void BuildRoomShop(engine::GameObject& popups) {
  RoomPopup& shop = MakePopup<RoomPopup>(popups, "RoomPopup");
  engine::GameObject& group = *shop.animatedGroup;
  // Clear, so the room shows through, yet it takes every tap the controls leave.
  Cover(group, "Shade").AddComponent<engine::Image>().color.a = 0;
  // The controls come after the shade because later siblings lie over earlier ones; made before
  // it, they would lose their taps to it.
  BuildList(group, shop);
  BuildCoinCounter(group);
  CornerClose(group, [&shop] { shop.Close(); });
  // The leading spaces push the word to the right, clear of the sofa icon at the button's left
  // end.
  engine::Button& visit = MakeButton(group, "Visit", "    ROOMS", "ui/button_blue.svg", kVisit);
  Picture(visit.Owner(), "Icon", "ui/icon_sofa.svg", kVisitIcon);
  visit.AddListener([&shop] { shop.VisitRoom(); });

  engine::GameObject& templates = group.CreateChild("Templates");
  // The inactive holder keeps the template off the screen although it lives in the popup's group.
  templates.SetActive(false);
  shop.itemRoomShopPrefabs = BuildRow(templates).Owner();
  // The home screen is looked up among the popups already made. If there is none yet, mainPopup is
  // left as it was and the build goes on, so a wrong build order raises no error here.
  if (auto* home = popups.GetComponentInChildren<MainPopup>(true)) {
    shop.mainPopup = home->animatedGroup;
  }
}

// The label starts empty and shares the tag's size, raised by 6. Both of a card's tags use
// kRoomTag, so they cover the same spot and are meant to show in turn.
engine::GameObject& Tag(engine::GameObject& card, std::string name, std::string_view face,
                        const engine::Color& ink) {
  engine::GameObject& tag = Sliced(card, std::move(name), face, kRoomTag).Owner();
  engine::Text& label = Label(tag, "Text", "", kTagFont, {kCentre, {0, 6}, kRoomTag.size});
  // White ink keeps the label's own colour and outline, as on the purple tag. Any other ink
  // replaces the colour and drops the outline; alpha plays no part in the test.
  if (ink.r != 1 || ink.g != 1 || ink.b != 1) {
    label.color = ink;
    label.outline_width = 0;
  }
  return tag;
}

// Leaves the card looking like an open room the player is not in: the active tag and GO show,
// while the inactive tag, the lock and the HERE pill are built hidden. VisitRoomItem holds these
// parts so that it can switch them.
VisitRoomItem& BuildCard(engine::GameObject& panel, TypeRoom room, int index) {
  // Card 0 has its top at 140 and its middle at 140 + 210 = 350 below the panel's top. Card 2
  // starts at 140 + 2 * 450 = 1040 and ends at 1460, within the panel's 1500; a fourth would not
  // fit.
  const float top = kFirstCardTop + kCardStep * static_cast<float>(index);
  engine::GameObject& card = Sliced(panel, std::string(VisitRoomItem::RoomName(room)),
                                    "ui/card.svg", {kTop, {0, -top - kCardSize.y / 2}, kCardSize})
                                 .Owner();
  auto& item = card.AddComponent<VisitRoomItem>();
  item.typeRoom = room;
  engine::Image& picture = Picture(card, "Picture", "ui/card.svg", {kCentre, {0, 0}, kCardPicture});
  picture.raycast_target = false;
  item.imgBackground = picture;
  item.roomTag = Tag(card, "RoomTag", "ui/button_purple.svg", {1, 1, 1, 1});
  item.roomTagUnActive = Tag(card, "RoomTagUnActive", "ui/pill_cream.svg", InkColour());
  item.roomTagUnActive->SetActive(false);

  engine::GameObject& lock = Sliced(card, "TagLevelUnlock", "ui/bar_track.svg", kLevelTag).Owner();
  Picture(lock, "Lock", "ui/icon_lock.svg", kLockIcon);
  Label(lock, "Text", "LEVEL " + std::to_string(VisitRoomItem::UnlockLevel(room)), kTagFont,
        kLevelText);
  lock.SetActive(false);
  item.tagLevelUnlock = lock;

  // HERE and the GO button share kCardVisit. The button is made later and lies on top, so it has
  // to be hidden for the pill to be seen.
  engine::GameObject& here =
      Sliced(card, "TagCurrentRoom", "ui/pill_cream.svg", kCardVisit).Owner();
  Picture(here, "Check", "ui/badge_check.svg", kHereCheck);
  InkLabel(here, "Text", "HERE", kTagFont, kHereText);
  here.SetActive(false);
  item.tagCurrentRoom = here;

  // The room's enum value is the index, so the values must run from 0 to 2 in the order of
  // kVisitNames.
  engine::Button& visit = MakeButton(card, kVisitNames[static_cast<size_t>(room)], "GO",
                                     "ui/button_green.svg", kCardVisit);
  visit.Owner().GetComponent<engine::Image>()->pixels_per_unit_multiplier = kSmallButtonRim;
  visit.AddListener([&item] { item.ChangeRoom(); });
  item.btnVisitRoom = visit;
  return item;
}

void BuildVisitScreen(engine::GameObject& popups) {
  VisitRoomPopup& visit = MakePopup<VisitRoomPopup>(popups, "VisitRoomPopup");
  engine::GameObject& group = *visit.animatedGroup;
  ShadeUnder(visit.Owner());
  engine::GameObject& panel = FramedPanel(group, kVisitFrame, [&visit] { visit.Close(); });
  int index = 0;
  // This order sets both the cards' places from the top down and their order in
  // listVisitRoomItems.
  for (TypeRoom room : {TypeRoom::LivingRoom, TypeRoom::BedRoom, TypeRoom::KitChen}) {
    visit.listVisitRoomItems.emplace_back(BuildCard(panel, room, index++));
  }
}

}  // namespace

std::vector<std::string> RoomScreensFiles() {
  // Every row's picture and every card's, read ahead so the shop opens without waiting.
  const RoomDecorConfig& catalogue = RoomDecorConfig::Instance();
  // A set, so a picture used by several levels or cards is listed once; the result comes out
  // sorted by path.
  std::set<std::string> files;
  for (TypeRoom room : {TypeRoom::LivingRoom, TypeRoom::BedRoom, TypeRoom::KitChen}) {
    for (const ItemRoom& item : catalogue.RoomOf(room).listItemRooms) {
      for (const LevelItem& level : item.listLevelItem) {
        // A level may have no picture, and an empty path must not reach the list of files to load.
        if (!level.image.Empty()) files.insert(level.image.path);
      }
    }
  }
  for (const ImageBGVisitRoom& card : catalogue.ListImgBgVisitRoom) {
    files.insert(card.imageBackGroundVisitRoom.path);
  }
  return {files.begin(), files.end()};
}

void BuildRoomScreens(engine::GameObject& popups) {
  BuildRoomShop(popups);
  BuildVisitScreen(popups);
}

}  // namespace content
