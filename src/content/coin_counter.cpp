#include "content/coin_counter.h"

#include "content/ui_kit.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/open_shop_popup_btn.h"
#include "screens/ui_gold.h"

namespace content {

namespace {

const engine::Color kInk = engine::Color::Hex(0x6B3550);
constexpr engine::Vec2 kTopLeft{0, 1};

// The coin overlaps the pill's left end, the plus sits in its right end.
const Placement kCoinPill{kTopLeft, {225, -100}, {330, 100}};
const Placement kCoinIcon{kTopLeft, {90, -100}, {124, 124}};
const Placement kCoinAmount{kTopLeft, {232, -100}, {190, 80}};
const Placement kCoinPlus{kTopLeft, {348, -100}, {72, 72}};
constexpr float kCoinFont = 58;

}  // namespace

engine::GameObject& BuildCoinCounter(engine::GameObject& parent, bool with_shop_button) {
  engine::GameObject& counter = Cover(parent, "Coins");
  Sliced(counter, "Pill", "ui/pill_cream.svg", kCoinPill);
  engine::GameObject& coin = Picture(counter, "Coin", "ui/icon_coin.svg", kCoinIcon).Owner();
  engine::Text& amount = Label(counter, "Amount", "", kCoinFont, kCoinAmount);
  amount.color = kInk;
  amount.outline_width = 0;
  counter.AddComponent<UIGold>();
  if (with_shop_button) {
    engine::GameObject& plus = Picture(counter, "AddCoins", "ui/badge_plus.svg", kCoinPlus).Owner();
    plus.AddComponent<engine::Button>();
    plus.AddComponent<Tovima::UI::OpenShopPopupBtn>();
  }
  return coin;
}

}  // namespace content
