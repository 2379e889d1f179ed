#include "content/skin_screen.h"

#include "content/cast.h"
#include "content/coin_counter.h"
#include "content/popup_kit.h"
#include "content/preview_stage.h"
#include "content/screen_frame.h"
#include "content/ui_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/model_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/main_skin.h"
#include "screens/skins/skin_item.h"
#include "screens/skins/skin_popup.h"
#include "screens/skins/skin_row.h"
#include "state/skin_config.h"

#include <string>

namespace content {

namespace {

using Tovima::UI::Popups::SkinPopup;

constexpr engine::Vec2 kTop{0.5f, 1};
constexpr engine::Vec2 kTopRight{1, 1};
constexpr engine::Vec2 kBottom{0.5f, 0};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// The girl stands in the upper part of the screen, over a sunburst; the grid takes the rest.
// The view is as narrow as her widest pose, so the picture drawn for it stays small.
const Placement kPreview{kTop, {0, -510}, {460, 660}};
const Placement kPreviewGlow{kTop, {0, -480}, {640, 640}};
constexpr float kPreviewGlowAlpha = 0.85f;

// The grid's panel: a fixed width, from below the preview down to the screen's foot, so a
// taller screen shows more rows.
constexpr float kPanelWidth = 1000;
constexpr float kPanelTop = 920;
// The title sits across the panel's top edge, as the card bar's does.
const Placement kTitle{kTop, {0, 0}, {420, 120}};
constexpr float kTitleFont = 60;
constexpr float kPanelBottom = 40;
const engine::Color kPanelTint{0.97f, 0.91f, 0.85f, 1};
// The scrolling part within the panel's rim and lip, below the title.
constexpr float kViewSide = 40;
constexpr float kViewTop = 70;
constexpr float kViewBottom = 56;
constexpr float kRowGap = 24;
constexpr float kListPadding = 10;

// A cell: the outfit's card on top, the select button (or the worn mark) under it. Two rows
// show whole on a 9:16 screen and the top of the third peeks out, so the list reads as one that
// scrolls.
const engine::Vec2 kCellSize{290, 372};
constexpr float kCellGap = 25;
const Placement kCellPicture{kTop, {0, -121}, {220, 220}};
const Placement kSelectButton{kBottom, {0, 73}, {240, 130}};
const Placement kWornBadge{kTopRight, {-34, -34}, {84, 84}};
const Placement kWornLabel{kBottom, {0, 73}, {270, 100}};
constexpr float kWornFont = 50;
// The worn card is the cream card tinted to the light green of a picked card.
const engine::Color kWornTint{0.78f, 1.0f, 0.7f, 1};
const engine::Color kWornInk = engine::Color::Hex(0x339C22);

// The preview's stage stands far below the sets, beside the win screen's, where no other camera
// looks, on a layer only its camera sees. She is 4.1 units tall, a hat taller, and seen whole
// from a little above her waist.
const PreviewLook kPreviewLook{{60, -300, 0}, 13, {0, 2.6f, 8.2f}, {0, 2.2f, 0}, 34};

// A child stretched across its parent within the given margins.
engine::GameObject& Inset(engine::GameObject& parent, std::string name, float side, float top,
                          float bottom) {
  engine::GameObject& box = parent.CreateChild(std::move(name));
  auto& rect = box.AddComponent<engine::RectTransform>();
  rect.Fill();
  rect.size_delta = {-2 * side, -(top + bottom)};
  rect.anchored_position = {0, (bottom - top) / 2};
  return box;
}

// The girl dressed by the screen, and the camera its canvas view shows.
void BuildPreview(engine::GameObject& popups, engine::GameObject& group, SkinPopup& screen) {
  const Preview preview = BuildPreviewStage(popups, "SkinScreenStage", kPreviewLook);
  screen.mainView = preview.girl.Owner();
  screen.previewStage = preview.stage;

  Picture(group, "PreviewGlow", "ui/chest_glow.svg", kPreviewGlow).color.a = kPreviewGlowAlpha;
  Box(group, "Preview", kPreview).AddComponent<engine::ModelView>().SetCamera(preview.camera);
}

// The cell template: copied into the rows once per skin, never shown itself.
engine::GameObject& BuildCell(engine::GameObject& templates, const SkinConfig& catalogue) {
  engine::GameObject& cell = templates.CreateChild("SkinItem");
  cell.KeepAsTemplate();
  cell.AddComponent<engine::RectTransform>().size_delta = kCellSize;
  auto& item = cell.AddComponent<SkinItem>();
  const Placement whole{kCentre, {0, 0}, kCellSize};
  item.bg = Sliced(cell, "Card", "ui/card.svg", whole);

  engine::Image& worn = Sliced(cell, "Worn", "ui/card.svg", whole);
  worn.color = kWornTint;
  Picture(worn.Owner(), "Check", "ui/badge_check.svg", kWornBadge);
  engine::Text& wearing = Label(worn.Owner(), "Wearing", "WEARING", kWornFont, kWornLabel);
  wearing.outline_color = kWornInk;
  item.bg2 = worn;

  // A skin of no type (the default one) keeps this picture.
  const SkinData* fallback = catalogue.SkinDefault();
  engine::Image& picture = Box(cell, "Try", kCellPicture).AddComponent<engine::Image>();
  picture.sprite = engine::Sprite{fallback ? fallback->image : std::string()};
  picture.Owner().AddComponent<engine::Button>();
  item.image = picture;

  item.ButtonSelect =
      MakeButton(cell, "Select", "SELECT", "ui/button_green.svg", kSelectButton).Owner();
  return cell;
}

// The row template: its cells stand side by side from the left.
engine::GameObject& BuildRow(engine::GameObject& templates, engine::GameObject& cell) {
  engine::GameObject& row = templates.CreateChild("SkinRow");
  row.KeepAsTemplate();
  row.AddComponent<engine::RectTransform>().size_delta = {0, kCellSize.y};
  auto& cells = row.AddComponent<engine::LayoutGroup>();
  cells.direction = engine::LayoutGroup::Direction::Horizontal;
  cells.spacing = kCellGap;
  cells.child_alignment = engine::ChildAlignment::MiddleLeft;
  auto& skin_row = row.AddComponent<SkinRow>();
  skin_row.SkinItem = cell;
  skin_row.RowTransform = row;
  return row;
}

void BuildGrid(engine::GameObject& group, SkinPopup& screen, const SkinConfig& catalogue) {
  engine::GameObject& panel = group.CreateChild("GridPanel");
  auto& place = panel.AddComponent<engine::RectTransform>();
  place.anchor_min = {0.5f, 0};
  place.anchor_max = {0.5f, 1};
  place.size_delta = {kPanelWidth, -(kPanelTop + kPanelBottom)};
  place.anchored_position = {0, (kPanelBottom - kPanelTop) / 2};
  engine::Image& face = panel.AddComponent<engine::Image>();
  face.sprite = UiSprite("ui/panel.svg");
  face.type = engine::Image::Type::Sliced;
  // A shade warmer than the cards, so they stand out of it.
  face.color = kPanelTint;

  // A clear viewport still takes the finger between the cards, so the whole list drags.
  engine::GameObject& viewport = Inset(panel, "Viewport", kViewSide, kViewTop, kViewBottom);
  viewport.AddComponent<engine::Image>().color.a = 0;
  engine::GameObject& list = viewport.CreateChild("Content");
  auto& list_rect = list.AddComponent<engine::RectTransform>();
  list_rect.anchor_min = {0, 1};
  list_rect.anchor_max = {1, 1};
  list_rect.pivot = {0.5f, 1};
  list_rect.size_delta = {0, 0};
  auto& rows = list.AddComponent<engine::LayoutGroup>();
  rows.spacing = kRowGap;
  rows.padding = {0, 0, kListPadding, kListPadding};
  rows.stretch_children = true;
  rows.fit_content = true;
  auto& scroll = viewport.AddComponent<engine::ScrollView>();
  scroll.content = list_rect;
  screen.content = list;
  engine::GameObject& title = Sliced(panel, "Title", "ui/button_purple.svg", kTitle).Owner();
  Label(title, "Text", "OUTFITS", kTitleFont, {kCentre, {0, 6}, kTitle.size});

  engine::GameObject& templates = group.CreateChild("Templates");
  templates.SetActive(false);
  screen.skinRowPrefab = BuildRow(templates, BuildCell(templates, catalogue));
}

}  // namespace

// The preview's model.
std::vector<std::string> SkinScreenFiles() { return CastFiles(); }

void BuildSkinScreen(engine::GameObject& popups) {
  SkinPopup& screen = MakePopup<SkinPopup>(popups, "SkinPopup");
  // The grid is built from the scene root's catalogue; the template reads the same file for the
  // default skin's picture.
  const SkinConfig catalogue = SkinConfig::Load();
  engine::GameObject& group = *screen.animatedGroup;
  // The warm backdrop is the shade: it hides the home whole and takes every tap meant for it.
  Cover(group, "Shade").AddComponent<engine::Image>().sprite = UiSprite("ui/background_warm.svg");
  screen.main = group;

  BuildPreview(popups, group, screen);
  BuildGrid(group, screen, catalogue);
  BuildCoinCounter(group);
  CornerClose(group, [&screen] { screen.Close(); });
}

}  // namespace content
