/*
 * Builds the home popup and wires its buttons back to it. BuildHomeScreen makes the popup first,
 * then hangs the parts under its animated group, storing the badges, the debug button and the
 * shade in the popup so it can switch them later. Most listeners capture the popup or a component
 * by reference, so these must outlive the buttons. Play instead looks up the level manager at the
 * moment of the tap.
 */
#include "content/home_screen.h"

#include "content/coin_counter.h"
#include "content/popup_kit.h"
#include "content/screen_frame.h"
#include "content/ui_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "screens/level_label.h"
#include "screens/main_popup.h"
#include "screens/setting_manager.h"
#include "state/debug_panel.h"
#include "state/level_manager.h"

#include <functional>
#include <string>
#include <string_view>

namespace content {

namespace {

#ifdef NDEBUG
constexpr bool kDeveloperBuild = false;
#else
constexpr bool kDeveloperBuild = true;
#endif

constexpr float kPlaceholderAlpha = 0.45f;

// Anchors: the screen's corners and its bottom middle.
constexpr engine::Vec2 kTopLeft{0, 1};
constexpr engine::Vec2 kTopRight{1, 1};
constexpr engine::Vec2 kBottom{0.5f, 0};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// The entry tiles stand in two columns at the screen's sides, their names across their feet.
constexpr float kTileSize = 180;
constexpr float kTileInset = 112;
constexpr float kFirstTileY = -310;
// A name reaches 119 units below its tile's centre (84 plus half of its 70 height) and the next
// tile starts at 135 (225 less 90), which leaves 16 units between them.
constexpr float kTileStep = 225;
constexpr float kTileIcon = 136;
constexpr float kTileIconLift = 10;
constexpr float kTileNameFont = 50;
constexpr float kTileNameDrop = 84;
const Placement kBadge{kCentre, {70, 74}, {66, 66}};
constexpr float kBadgeFont = 40;

// Play stands clear of the banner that may lie along the screen's foot, the level's pill astride
// its top edge.
const Placement kLevelPill{kBottom, {0, 384}, {330, 96}};
constexpr float kLevelFont = 50;
// Play covers 130 to 358 units above the foot and the pill 336 to 432, an overlap of 22, so moving
// one means moving the other.
const Placement kPlay{kBottom, {0, 244}, {640, 228}};
constexpr float kPlayFont = 118;

const Placement kDebugButton{{1, 0}, {-90, 330}, {130, 130}};
const Placement kDebugPanel{kCentre, {0, 0}, {860, 880}};
const Placement kDebugTitle{{0.5f, 1}, {0, -110}, {760, 100}};
const Placement kDebugClose{{1, 1}, {-70, -70}, {120, 120}};
const Placement kAddMoney{{0.5f, 1}, {0, -290}, {640, 150}};
// The field spans -320 to 100 and GO 120 to 320, so the pair fills the same 640 width as the
// buttons above and below.
const Placement kLevelInput{{0.5f, 1}, {-110, -480}, {420, 120}};
const Placement kGoLevel{{0.5f, 1}, {220, -480}, {200, 150}};
const Placement kUnlockSkins{{0.5f, 1}, {0, -680}, {640, 150}};

struct Tile {
  std::string_view name;  // what a player (and the test driver) knows the button by
  std::string_view label;
  std::string_view face;
  std::string_view icon;
  engine::Vec2 anchor;
  int row;
};

Placement TilePlace(const Tile& tile) {
  // An anchor at x 0 means the left column, anything else the right; the sign turns the inset
  // towards the screen's middle. Decorate, at x 1 and row 1, gets the offset (-112, -535).
  const float side = tile.anchor.x == 0 ? 1.0f : -1.0f;
  return {tile.anchor,
          {side * kTileInset, kFirstTileY - kTileStep * static_cast<float>(tile.row)},
          {kTileSize, kTileSize}};
}

// A red dot with a count over a tile's upper right corner.
engine::GameObject& Badge(engine::GameObject& tile, std::string name, std::string count) {
  engine::GameObject& badge = Picture(tile, std::move(name), "ui/badge_notify.svg", kBadge).Owner();
  Label(badge, "Count", std::move(count), kBadgeFont, {kCentre, {0, 2}, kBadge.size})
      .outline_width = 0;
  // Starts hidden; BuildTiles keeps the returned object in the popup, which can then show it.
  badge.SetActive(false);
  return badge;
}

// The face itself is the button, with the icon and the name as its children. It is returned so
// that a badge can hang on it.
engine::GameObject& MakeTile(engine::GameObject& group, const Tile& tile,
                             std::function<void()> open) {
  engine::Image& face = Picture(group, std::string(tile.name), tile.face, TilePlace(tile));
  engine::GameObject& button = face.Owner();
  button.AddComponent<engine::Button>().AddListener(std::move(open));
  Picture(button, "Icon", tile.icon, {kCentre, {0, kTileIconLift}, {kTileIcon, kTileIcon}});
  Label(button, "Name", std::string(tile.label), kTileNameFont,
        {kCentre, {0, -kTileNameDrop}, {kTileSize + 60, 70}})
      .outline_width = 9;
  return button;
}

void BuildTiles(engine::GameObject& group, MainPopup& home) {
  const Tile daily{"Daily",  "Daily", "ui/button_square_purple.svg", "ui/icon_gift.svg",
                   kTopLeft, 0};
  const Tile skins{"Skins",  "Outfits", "ui/button_square_yellow.svg", "ui/icon_shirt.svg",
                   kTopLeft, 1};
  const Tile shop{"Shop", "Shop", "ui/button_square_blue.svg", "ui/icon_shop.svg", kTopRight, 0};
  const Tile decorate{"Decorate",         "Decorate", "ui/button_square_teal.svg",
                      "ui/icon_sofa.svg", kTopRight,  1};
  home.notiDaily =
      Badge(MakeTile(group, daily, [&home] { home.OpenDailyRewardPopup(); }), "NotiDaily", "1");
  home.notiCostumes =
      Badge(MakeTile(group, skins, [&home] { home.OpenSkinPopup(); }), "NotiCostumes", "!");
  MakeTile(group, shop, [&home] { home.OpenIAPPopup(); });
  MakeTile(group, decorate, [&home] { home.OpenRoomDecor(); });
}

void BuildPlay(engine::GameObject& group) {
  engine::Button& play = MakeButton(group, "Play", "PLAY", "ui/button_green.svg", kPlay);
  // MakeButton returns the button and not its text, so the text is looked up here; the button must
  // have one, as the result is used at once.
  engine::Text& label = *play.Owner().GetComponentInChildren<engine::Text>(true);
  label.font_size = kPlayFont;
  label.outline_width = 10;
  play.AddListener([] {
    // A tap does nothing while there is no level manager.
    if (LevelManager::HasInstance()) LevelManager::Instance().OnPlayButtonClick();
  });
  engine::GameObject& pill = Sliced(group, "LevelPill", "ui/button_purple.svg", kLevelPill).Owner();
  Label(pill, "Level", "", kLevelFont, {kCentre, {0, 4}, kLevelPill.size}).best_fit = true;
  pill.AddComponent<LevelLabel>();
}

void BuildDebugPanel(engine::GameObject& group, MainPopup& home) {
  engine::Button& open =
      MakeButton(group, "BtnDebug", "DEV", "ui/button_round_purple.svg", kDebugButton);
  open.AddListener([&home] { home.OnOpenDebug(); });
  home.BtnDebug = open.Owner();
  // The button and its panel are built in release builds too, so the popup's references to them
  // are set either way; the flag decides only whether the button starts out visible.
  open.Owner().SetActive(kDeveloperBuild);

  // The developer's panel darkens the home behind it and takes every tap.
  engine::GameObject& shade = Cover(group, "DebugPanel");
  shade.AddComponent<engine::Image>().color = ShadeColour();
  auto& actions = shade.AddComponent<DebugPanel>();
  home.DebugPanel = shade;
  // The panel's parts are still added below, under the inactive shade, and stay out of sight with
  // it.
  shade.SetActive(false);

  engine::GameObject& panel = Sliced(shade, "Panel", "ui/panel.svg", kDebugPanel).Owner();
  InkLabel(panel, "Title", "DEVELOPER", 80, kDebugTitle);
  MarkButton(panel, "Close", "ui/button_round_red.svg", "ui/mark_close.svg", kDebugClose)
      .AddListener([&home] { home.CloseDebug(); });
  MakeButton(panel, "AddMoney", "+5000 COINS", "ui/button_yellow.svg", kAddMoney)
      .AddListener([&actions] { actions.AdđMoney(); });

  engine::GameObject& field = Sliced(panel, "LevelInput", "ui/pill_cream.svg", kLevelInput).Owner();
  engine::Text& typed = InkLabel(field, "Text", "", 56, {kCentre, {0, 0}, kLevelInput.size});
  auto& input = field.AddComponent<engine::TextField>();
  input.label = typed;
  input.placeholder = "level";
  input.text_color = InkColour();
  input.placeholder_color = InkColour().WithAlpha(kPlaceholderAlpha);
  // GoLevel is passed no number, so the panel is given the field the number is typed into.
  actions.input = input;
  MakeButton(panel, "GoLevel", "GO", "ui/button_green.svg", kGoLevel).AddListener([&actions] {
    actions.GoLevel();
  });
  MakeButton(panel, "UnlockSkins", "ALL SKINS", "ui/button_blue.svg", kUnlockSkins)
      .AddListener([&actions] { actions.OnClickUnlockAllSkin(); });
}

}  // namespace

// Empty, as this screen adds nothing to the list; its pictures are named where the builders use
// them.
std::vector<std::string> HomeScreenFiles() { return {}; }

MainPopup& BuildHomeScreen(engine::GameObject& popups) {
  MainPopup& home = MakePopup<MainPopup>(popups, "MainPopup");
  engine::GameObject& group = *home.animatedGroup;
  BuildCoinCounter(group);
  engine::Button& settings = MarkButton(group, "Settings", "ui/button_round_blue.svg",
                                        "ui/mark_settings.svg", kCornerButton);
  // The manager sits on the gear's own object, so the reference its listener captures lasts as
  // long as the button does.
  SettingManager& setting_manager = settings.Owner().AddComponent<SettingManager>();
  settings.AddListener([&setting_manager] { setting_manager.ShowSettingPopup(); });
  BuildTiles(group, home);
  BuildPlay(group);
  BuildDebugPanel(group, home);
  return home;
}

}  // namespace content
