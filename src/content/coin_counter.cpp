#include "content/coin_counter.h"

#include "content/screen_frame.h"
#include "content/ui_kit.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/open_shop_popup_btn.h"
#include "screens/ui_gold.h"

namespace content {

namespace {

constexpr engine::Vec2 kTopLeft{0, 1};

// The coin overlaps the pill's left end, the plus sits in its right end. The amount has room for
// the largest balance at a size a little under its usual one; it shrinks to fit that far.
const Placement kCoinPill{kTopLeft, {262, -100}, {404, 100}};
const Placement kCoinIcon{kTopLeft, {90, -100}, {124, 124}};
const Placement kCoinAmount{kTopLeft, {262, -100}, {212, 80}};
// Without the plus the amount takes the pill's right end too.
const Placement kCoinAmountAlone{kTopLeft, {290, -100}, {268, 80}};
constexpr float kCoinFont = 58;
// The plus is small to the eye but a fingertip wide to the touch.
const Placement kCoinPlus{kTopLeft, {414, -100}, {130, 130}};
constexpr float kPlusMark = 72;

}  // namespace

engine::GameObject& BuildCoinCounter(engine::GameObject& parent, bool with_shop_button) {
  engine::GameObject& counter = Cover(parent, "Coins");
  Sliced(counter, "Pill", "ui/pill_cream.svg", kCoinPill);
  engine::GameObject& coin = Picture(counter, "Coin", "ui/icon_coin.svg", kCoinIcon).Owner();
  engine::Text& amount =
      Label(counter, "Amount", "", kCoinFont, with_shop_button ? kCoinAmount : kCoinAmountAlone);
  amount.color = InkColour();
  amount.outline_width = 0;
  amount.best_fit = true;
  counter.AddComponent<UIGold>();
  if (with_shop_button) {
    engine::GameObject& plus = Box(counter, "AddCoins", kCoinPlus);
    // Clear, yet it takes the finger over the whole of its rectangle.
    plus.AddComponent<engine::Image>().color.a = 0;
    Picture(plus, "Plus", "ui/badge_plus.svg", {{0.5f, 0.5f}, {0, 0}, {kPlusMark, kPlusMark}})
        .raycast_target = false;
    plus.AddComponent<engine::Button>();
    plus.AddComponent<Tovima::UI::OpenShopPopupBtn>();
  }
  return coin;
}

}  // namespace content
