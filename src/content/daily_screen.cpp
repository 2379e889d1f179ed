/*
 * Builds the daily reward popup once, out of the fixed placements below, and wires it to the
 * classes that run it. The builders make the objects and store them in the fields of DailyPopup
 * and of one DailyRewardItem per day; amounts start as empty text, and the claimed tiles and both
 * claim buttons start hidden. Taps travel back through listeners that call the item or the popup.
 * Build order matters twice: later siblings draw over earlier ones, and the coin fly needs both
 * the counter's coin and the ad button to exist.
 */
#include "content/daily_screen.h"

#include "content/coin_counter.h"
#include "content/coin_fly.h"
#include "content/popup_kit.h"
#include "content/screen_frame.h"
#include "content/ui_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "screens/coin_generation.h"
#include "screens/daily/daily_popup.h"
#include "screens/daily/daily_reward_item.h"
#include "state/daily_reward_config.h"
#include "state/daily_reward_manager.h"

#include <string>
#include <string_view>

namespace content {

namespace {

using Tovima::UI::Popups::DailyPopup;

constexpr engine::Vec2 kTop{0.5f, 1};
constexpr engine::Vec2 kTopRight{1, 1};
constexpr engine::Vec2 kBottom{0.5f, 0};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

const PanelLook kFrame{{kCentre, {0, -60}, {980, 1580}},
                       "DAILY REWARD",
                       "ui/button_purple.svg",
                       {kTop, {0, 0}, {620, 140}},
                       66,
                       6,
                       {kTopRight, {-78, -78}, {140, 140}}};
const Placement kSubtitle{kTop, {0, -128}, {820, 64}};
constexpr float kSubtitleFont = 46;

// Six small days in two rows of three, the last day across the panel under them. Each day's
// name sits on a pill astride its tile's top edge.
const engine::Vec2 kSmallDay{280, 310};
constexpr float kColumnStep = 300;
// Offsets run down from the panel's top edge to a tile's centre. The rows sit at -345 and -705, so
// 310-high tiles leave a gap of 50, which has to hold the upper 36 of the next row's day pill. The
// last day keeps the same gap: row two ends at -860 and its tile starts at -910.
constexpr float kFirstRowY = -345;
constexpr float kRowStep = 360;
// The width matches the three columns above it: two steps of 300 plus one tile of 280 make 880.
const Placement kLastDay{kTop, {0, -1080}, {880, 340}};
const engine::Vec2 kDayPill{184, 72};
constexpr float kDayFont = 42;
// The gold ring round the day to claim stands this far out from its tile.
constexpr float kRingMargin = 26;
// Small days: the picture over the amount.
const Placement kSmallPicture{kCentre, {0, 34}, {210, 210}};
const Placement kSmallAmount{kBottom, {0, 56}, {250, 80}};
constexpr float kSmallAmountFont = 66;
// The last day: its picture (sized by the table) on the left over a glow, and on the right the
// amount or, while it offers the skin, the word of it.
const Placement kLastPicture{kCentre, {-190, 0}, {160, 160}};
// Shares its centre with the last day's picture, so move the two together. At 340 it already fills
// the tile's height.
const Placement kLastGlow{kCentre, {-190, 0}, {340, 340}};
const Placement kLastAmount{kCentre, {190, 0}, {400, 120}};
constexpr float kLastAmountFont = 100;
const Placement kSkinBadge{kCentre, {190, 0}, {400, 200}};
constexpr float kSkinBadgeFont = 76;
const engine::Vec2 kClaimedMark{130, 130};
constexpr float kClaimedMarkLift = 12;

// The two claims side by side at the panel's foot, centred whichever of them shows.
const Placement kButtonRow{kBottom, {0, 160}, {900, 180}};
// With both claims showing, the row takes 380 + 36 + 440 = 856 of its 900 units; wider buttons or
// spacing soon outgrow it.
constexpr float kButtonSpacing = 36;
const engine::Vec2 kClaimSize{380, 170};
const engine::Vec2 kX5Size{440, 170};
// On the 440-wide button the mark covers 32 to 124 from the left, just short of the amount's box,
// which starts at 150.
const Placement kVideoMark{{0, 0.5f}, {78, 10}, {92, 92}};
const Placement kX5Amount{kCentre, {30, 10}, {200, 90}};
constexpr float kX5AmountFont = 70;
const Placement kX5CoinMark{{1, 0.5f}, {-62, 10}, {70, 70}};
const Placement kX5Badge{kTopRight, {-18, -12}, {104, 104}};
constexpr float kX5BadgeFont = 46;
constexpr float kComeBackFont = 64;

constexpr std::string_view kDayTile = "ui/day_tile.svg";
constexpr std::string_view kLastDayTile = "ui/day_tile_last.svg";

Placement Whole(const engine::Vec2& size) { return {kCentre, {0, 0}, size}; }

// What differs between a small day and the last one, so that BuildDay can serve both. The tile is
// only a view of its name, so it must point at text that outlives the look, as the constants above
// do.
struct DayLook {
  std::string_view tile;
  Placement picture;
  Placement amount;
  float amount_font;
};

// One day: the ring behind, the tile that claims it (carrying the picture and amount), the
// claimed tile over it, and the day's name on top of everything.
DailyRewardItem& BuildDay(engine::GameObject& panel, int day, const Placement& place,
                          const DayLook& look) {
  engine::GameObject& cell = Box(panel, "DayCell" + std::to_string(day), place);
  auto& item = cell.AddComponent<DailyRewardItem>();
  item.dayIndex = day;

  // The margin is added on both sides: a 280 x 310 tile gets a 332 x 362 ring. That is wider than
  // the 20 between columns, so the ring reaches 6 units over a neighbouring tile and must not take
  // its taps.
  const engine::Vec2 ring = place.size + engine::Vec2(2 * kRingMargin);
  engine::Image& glow = Sliced(cell, "Ring", "ui/day_ring.svg", Whole(ring));
  glow.raycast_target = false;
  item.backgroundBoder = glow.Owner();

  engine::Image& tile = Sliced(cell, "Day" + std::to_string(day), look.tile, Whole(place.size));
  engine::Button& claim = tile.Owner().AddComponent<engine::Button>();
  // The listener keeps a plain reference to the item, so the item has to live as long as the
  // button beneath its cell.
  claim.AddListener([&item] { item.OnClaimClick(); });
  item.buttonClaim = claim;
  const bool last = day == DailyRewardManager::kStreakDays;
  // Made before the picture so that it draws behind it.
  if (last) Picture(tile.Owner(), "Glow", "ui/chest_glow.svg", kLastGlow).raycast_target = false;
  engine::Image& picture = Picture(tile.Owner(), "Picture", "ui/icon_coin.svg", look.picture);
  picture.raycast_target = false;
  picture.preserve_aspect = true;
  item.image = picture;
  item.txtValue = Label(tile.Owner(), "Amount", "", look.amount_font, look.amount);
  if (last) {
    // Stands on the same centre as the amount, so the two would overlap if shown together. Only
    // the last day gets this label; on the other items skinBadge stays unset.
    engine::Text& offer =
        Label(tile.Owner(), "NewOutfit", "NEW\nOUTFIT!", kSkinBadgeFont, kSkinBadge);
    offer.outline_width = 8;
    item.skinBadge = offer.Owner();
  }

  // Unlike the ring and the pill, this stays a raycast target: once shown, it covers the claim
  // button and takes the taps meant for it.
  engine::Image& claimed = Sliced(cell, "Claimed", "ui/day_tile_claimed.svg", Whole(place.size));
  Picture(claimed.Owner(), "Check", "ui/badge_check.svg",
          {kCentre, {0, kClaimedMarkLift}, kClaimedMark});
  claimed.Owner().SetActive(false);
  item.mask = claimed.Owner();

  engine::Image& pill = Sliced(cell, "DayPill", "ui/button_purple.svg", {kTop, {0, 0}, kDayPill});
  // The pill's lower half lies over the tile, and taps there should still reach the claim button.
  pill.raycast_target = false;
  item.textDayIndex = Label(pill.Owner(), "Text", "DAY " + std::to_string(day), kDayFont,
                            {kCentre, {0, 5}, kDayPill});
  return item;
}

void BuildDays(engine::GameObject& panel, DailyPopup& screen) {
  const DayLook small{kDayTile, kSmallPicture, kSmallAmount, kSmallAmountFont};
  for (int day = 1; day < DailyRewardManager::kStreakDays; ++day) {
    // Day 5, for example, gives column 1 and row 1, which puts it at x = 300 * (1 - 1) = 0 and y =
    // -345 - 360 = -705.
    const int column = (day - 1) % 3;
    const int row = (day - 1) / 3;
    const Placement place{kTop,
                          {kColumnStep * static_cast<float>(column - 1),
                           kFirstRowY - kRowStep * static_cast<float>(row)},
                          kSmallDay};
    // Items are added in day order with the last day after the loop, so day n is at index n - 1.
    screen.dailyRewardItems.emplace_back(BuildDay(panel, day, place, small));
  }
  const DayLook last{kLastDayTile, kLastPicture, kLastAmount, kLastAmountFont};
  screen.dailyRewardItems.emplace_back(
      BuildDay(panel, DailyRewardManager::kStreakDays, kLastDay, last));
}

void BuildClaims(engine::GameObject& panel, DailyPopup& screen) {
  engine::GameObject& row = Box(panel, "Claims", kButtonRow);
  auto& layout = row.AddComponent<engine::LayoutGroup>();
  layout.direction = engine::LayoutGroup::Direction::Horizontal;
  layout.spacing = kButtonSpacing;
  layout.child_alignment = engine::ChildAlignment::MiddleCenter;

  engine::Button& claim =
      MakeButton(row, "Claim", "CLAIM", "ui/button_green.svg", Whole(kClaimSize));
  claim.AddListener([&screen] { screen.ClaimDay(); });
  claim.Owner().SetActive(false);  // shown by a show on which a claim waits
  screen.claimDay = claim;

  engine::Button& x5 = MakeButton(row, "ClaimX5", "", "ui/button_purple.svg", Whole(kX5Size));
  Picture(x5.Owner(), "Video", "ui/icon_video.svg", kVideoMark);
  screen.txtX5 = Label(x5.Owner(), "Amount", "", kX5AmountFont, kX5Amount);
  Picture(x5.Owner(), "Coin", "ui/icon_coin.svg", kX5CoinMark);
  engine::Image& badge = Picture(x5.Owner(), "Times", "ui/badge_notify.svg", kX5Badge);
  Label(badge.Owner(), "Text", "x5", kX5BadgeFont, {kCentre, {0, 4}, kX5Badge.size});
  x5.AddListener([&screen] { screen.OnAdsDailyClaim(); });
  x5.Owner().SetActive(false);
  screen.buttonAds = x5;

  // A child of the panel rather than of the row, so the layout group does not push it aside. It
  // takes the row's own offset and size, and so stands where the buttons would.
  engine::Text& later = InkLabel(panel, "ComeBack", "Come back tomorrow!", kComeBackFont,
                                 {kBottom, {0, kButtonRow.offset.y}, kButtonRow.size});
  screen.comeBack = later.Owner();
}

}  // namespace

// The pictures are named inside the reward table, so the table is loaded here to list them after
// its own file.
std::vector<std::string> DailyScreenFiles() {
  std::vector<std::string> files = {std::string(DailyRewardConfig::kDataFile)};
  for (auto& file : DailyRewardConfig::Load().Files()) files.push_back(std::move(file));
  return files;
}

void BuildDailyScreen(engine::GameObject& popups) {
  DailyPopup& screen = MakePopup<DailyPopup>(popups, "DailyPopup");
  ShadeUnder(screen.Owner());
  engine::GameObject& group = *screen.animatedGroup;
  engine::GameObject& counter_coin = BuildCoinCounter(group);
  engine::GameObject& panel = FramedPanel(group, kFrame, [&screen] { screen.Close(); });
  InkLabel(panel, "Subtitle", "A new reward every day!", kSubtitleFont, kSubtitle);
  BuildDays(panel, screen);
  BuildClaims(panel, screen);

  // Comes after BuildClaims, which sets buttonAds, the place the coins start from, and last in the
  // group so that the coins draw over the panel.
  CoinGeneration& fly = BuildCoinFly(group, counter_coin);
  fly.from = screen.buttonAds->Owner();
  screen.coinGeneration = fly;
}

}  // namespace content
