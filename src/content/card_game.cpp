/*
 * Assembles one minigame in code by filling in the public fields of a single game component. The
 * component goes on a new child object first, and each step then takes it by reference: the shared
 * table parts, the couple's places, and the card bar inside the table's interface layer. Card and
 * panel measures come from the shared bar layout, so what is drawn here agrees with whatever else
 * reads that layout.
 */
#include "content/card_game.h"

#include "content/card_bar_layout.h"
#include "content/kitchen.h"
#include "content/table_game_parts.h"
#include "content/ui_kit.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/fruit_item.h"
#include "minigames/kit/ui_animation_item.h"
#include "minigames/mini_game1/mini_game1.h"

namespace content {

namespace {

using Tovima::Minigame::MiniGame1;

// The card bar: a panel across the bottom third, cards in two rows of four.
const Placement kPanel{
    {0.5f, 0}, card_bar::PanelMiddle(), {card_bar::kPanelWidth, card_bar::kPanelHeight}};
// The panel's middle goes 600 below the edge, so its top, 300 higher, still ends 300 out of sight.
constexpr float kPanelHidden = -card_bar::kPanelHeight;  // below the screen's edge
const Placement kPanelTitle{{0.5f, 1}, {0, 0}, {520, 110}};
// The grid is 956 by 472. Dropped by 40, it reaches 196 above the panel's middle, clear of the
// title, whose lower edge is at 300 - 55 = 245.
const Placement kCardGrid{{0.5f, 0.5f}, {0, -card_bar::kGridDrop}, card_bar::GridSize()};
const Placement kCardPicture{{0.5f, 0.5f}, {0, 8}, {170, 170}};
constexpr float kHeldFruitScale = 1.5f;

// The scale sits on a child of the hand, so what hangs there is enlarged but the hand is not.
engine::GameObject& HeldPoint(engine::GameObject& hand) {
  engine::GameObject& point = hand.CreateChild("HeldFruit");
  point.GetTransform().SetLocalScale(engine::Vec3(kHeldFruitScale));
  return point;
}

// The kitchen must already hold both characters, as their pointers are followed here.
void PlaceCouple(MiniGame1& game, const Kitchen& kitchen) {
  game.playerTranform = kitchen.Spot("AnchorGirl");
  game.playerStandTransfrom = kitchen.Spot("AnchorBoy");
  game.mainAnimationController = *kitchen.girl;
  game.manAnimController = *kitchen.boy;
  // The boy holds the picks up in his hands, the first in the hand nearer her, a little larger
  // than life so they read at a glance beside his face.
  game.choseLeft = HeldPoint(NodeOf(kitchen.boy->Owner(), "HoldRight"));
  game.choseRight = HeldPoint(NodeOf(kitchen.boy->Owner(), "HoldLeft"));
  // These name the same two objects as the fields above, so they can only be set after them.
  game.rightPos = game.choseRight;
  game.leftPos = game.choseLeft;
}

// One card: a slot that stays, and the card in it that pops when tapped.
engine::GameObject& CardTemplate(engine::GameObject& parent) {
  engine::GameObject& slot = parent.CreateChild("CardSlot");
  slot.KeepAsTemplate();
  slot.AddComponent<engine::RectTransform>().size_delta = card_bar::kCardSize;
  engine::Image& card =
      Sliced(slot, "Card", "ui/card.svg", {{0.5f, 0.5f}, {0, 0}, card_bar::kCardSize});
  auto& item = card.Owner().AddComponent<FruitItem>();
  item.btn = card.Owner().AddComponent<engine::Button>();
  item.icon = Picture(card.Owner(), "Fruit", "ui/card.svg", kCardPicture);
  return slot;
}

void BuildCardBar(MiniGame1& game, engine::GameObject& hud) {
  engine::Image& panel = Sliced(hud, "CardPanel", "ui/panel.svg", kPanel);
  engine::Image& title = Sliced(panel.Owner(), "Title", "ui/button_purple.svg", kPanelTitle);
  Label(title.Owner(), "Text", "Pick 2 fruits", 58, {{0.5f, 0.5f}, {0, 6}, kPanelTitle.size});
  engine::GameObject& grid = Box(panel.Owner(), "Cards", kCardGrid);
  auto& layout = grid.AddComponent<engine::GridLayout>();
  // Size, gap and column count must stay those that CardCentre computes with, or its positions
  // would miss the cards.
  layout.cell_size = card_bar::kCardSize;
  layout.spacing = card_bar::kCardGap;
  layout.constraint_columns = card_bar::kColumns;
  layout.child_alignment = engine::ChildAlignment::MiddleCenter;
  game.content = grid;
  // The template hangs under the layer, not in the grid, so it takes up no cell itself.
  game.fruitItem = CardTemplate(hud);

  auto& slide = game.Owner().AddComponent<Tovima::UI::UIAnimationItem>();
  slide.rTrans = engine::RectTransform::Of(panel.Owner());
  // Shown, the panel's middle is at 120 + 600 / 2 = 420 above the screen's bottom edge.
  slide.enablePos = kPanel.offset;
  slide.diablePos = {kPanel.offset.x, kPanelHidden};
}

}  // namespace

std::vector<std::string> CardGameFiles() { return TableGameFiles(); }

void BuildCardGame(const Kitchen& kitchen, engine::GameObject& parent) {
  engine::GameObject& object = parent.CreateChild("MiniGame1");
  auto& game = object.AddComponent<MiniGame1>();
  game.miniGameType = Tovima::Minigame::MiniGameType::LeftOrRight1;
  BuildTableParts(game, kitchen);
  PlaceCouple(game, kitchen);
  BuildCardBar(game, BuildTableHud(game));
}

}  // namespace content
