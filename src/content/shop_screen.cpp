/*
 * Builds the shop popup with its one offer, a button that pays coins after a video. ShopPopup gets
 * the button, the amount label and the coin fly; this code only lays them out and joins them up.
 * The coin counter is built first because the coin fly needs its coin as the target.
 */
#include "content/shop_screen.h"

#include "content/coin_counter.h"
#include "content/coin_fly.h"
#include "content/popup_kit.h"
#include "content/screen_frame.h"
#include "content/ui_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/coin_generation.h"
#include "screens/shop/shop_popup.h"

#include <string>

namespace content {

namespace {

using Tovima::UI::Popups::ShopPopup;

constexpr engine::Vec2 kTop{0.5f, 1};
constexpr engine::Vec2 kTopRight{1, 1};
constexpr engine::Vec2 kBottom{0.5f, 0};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

const PanelLook kFrame{{kCentre, {0, -20}, {900, 1080}},   "SHOP", "ui/button_blue.svg",
                       {kTop, {0, 0}, {460, 140}},         66,     6,
                       {kTopRight, {-78, -78}, {140, 140}}};

// The offer: a gold card with its name, a sack of coins shining out of it, and the button that
// pays after a video, with the amount on it.
const Placement kOffer{kTop, {0, -470}, {700, 620}};
const Placement kOfferName{kTop, {0, -70}, {620, 90}};
constexpr float kOfferNameFont = 64;
const Placement kOfferGlow{kCentre, {0, 40}, {560, 560}};
// The glow has the same middle and is 560 across, so it reaches 115 past the sack on every side.
const Placement kOfferPicture{kCentre, {0, 40}, {330, 330}};
const Placement kNote{kBottom, {0, 250}, {800, 64}};
constexpr float kNoteFont = 44;
const Placement kFreeCoins{kBottom, {0, 110}, {560, 180}};
const Placement kVideoMark{{0, 0.5f}, {86, 10}, {96, 96}};
// On a button 560 wide the video mark spans 38 to 134, this label 174 to 434 and the coin 450 to
// 530, so a longer amount has little room before it meets the coin.
const Placement kAmount{kCentre, {24, 10}, {260, 100}};
constexpr float kAmountFont = 80;
const Placement kCoinMark{{1, 0.5f}, {-70, 10}, {80, 80}};

}  // namespace

void BuildShopScreen(engine::GameObject& popups) {
  ShopPopup& screen = MakePopup<ShopPopup>(popups, "ShopPopup");
  ShadeUnder(screen.Owner());
  engine::GameObject& group = *screen.animatedGroup;
  engine::GameObject& counter_coin = BuildCoinCounter(group, false);
  engine::GameObject& panel = FramedPanel(group, kFrame, [&screen] { screen.Close(); });

  engine::GameObject& offer = Sliced(panel, "Offer", "ui/day_tile_last.svg", kOffer).Owner();
  // The glow and the sack are only decoration, so neither takes taps.
  Picture(offer, "Glow", "ui/chest_glow.svg", kOfferGlow).raycast_target = false;
  Picture(offer, "Coins", "ui/reward_coins_sack.svg", kOfferPicture).raycast_target = false;
  Label(offer, "Name", "FREE COINS", kOfferNameFont, kOfferName).outline_width = 8;

  InkLabel(panel, "Note", "Watch a short video to get them!", kNoteFont, kNote);

  engine::Button& free = MakeButton(panel, "FreeCoins", "", "ui/button_green.svg", kFreeCoins);
  Picture(free.Owner(), "Video", "ui/icon_video.svg", kVideoMark);
  // Left empty for ShopPopup, which holds the label and knows the amount.
  screen.txtFreeCoin = Label(free.Owner(), "Amount", "", kAmountFont, kAmount);
  Picture(free.Owner(), "Coin", "ui/icon_coin.svg", kCoinMark);
  screen.freeCoinAdBtn = free;

  // Made last in the group, so the flying coins lie over the panel on their way from the button to
  // the counter.
  CoinGeneration& fly = BuildCoinFly(group, counter_coin);
  fly.from = free.Owner();
  screen.CoinGeneration = fly;
}

}  // namespace content
