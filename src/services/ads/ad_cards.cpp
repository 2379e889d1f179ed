/*
 * Builds the ad layer's canvas and hangs three hidden pieces under the given root: two full-screen
 * cards cut from one pattern and a bottom strip. BuildAdCards drives a short-lived Builder, whose
 * card routine stacks veil, panel, words and close button through small placing helpers. The
 * handles it returns are how the caller later shows a piece, rewrites the countdown or listens for
 * a close. Nothing here reacts to input or time.
 */
#include "services/ads/ad_cards.h"

#include "engine/assets/data_node.h"
#include "engine/assets/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <string>
#include <string_view>

namespace services {

namespace {

constexpr std::string_view kSpriteList = "data/sprites.json";
constexpr std::string_view kPanel = "ui/panel.svg";
constexpr std::string_view kCloseFace = "ui/button_purple.svg";

// A dim veil over the game, so the card reads as something in front of it.
constexpr engine::Color kVeil{0.12f, 0.05f, 0.10f, 0.82f};
constexpr engine::Color kBannerColour{0.18f, 0.10f, 0.16f, 0.92f};

constexpr engine::Vec2 kPanelSize{880, 980};
constexpr engine::Vec2 kCloseSize{440, 170};
constexpr float kCloseLabelSize = 72;
constexpr float kTitleSize = 96;
constexpr float kNoteSize = 50;
constexpr float kCountdownSize = 220;
constexpr float kBannerLabelSize = 44;

// Where a piece sits in its parent: an anchor as a fraction of the parent's size, an offset from
// that point, and a size in canvas units.
struct Spot {
  engine::Vec2 anchor;
  engine::Vec2 offset;
  engine::Vec2 size;
};
// These four spots are relative to the panel, with y counted from its bottom edge: on a panel 980
// high, 0.84 puts the title's anchor about 823 units up.
constexpr Spot kTitle{{0.5f, 0.84f}, {0, 0}, {800, 130}};
constexpr Spot kNote{{0.5f, 0.70f}, {0, 0}, {800, 140}};
constexpr Spot kCountdown{{0.5f, 0.46f}, {0, 0}, {400, 260}};
constexpr Spot kClose{{0.5f, 0.16f}, {0, 0}, kCloseSize};

// The pictures' natural sizes and slice borders, as the interface lists them.
engine::Sprite ListedSprite(const engine::DataNode& list, std::string_view path) {
  engine::Sprite sprite{std::string(path)};
  // An unlisted picture still gets its path, but keeps the sprite's default size and borders.
  if (!list.Has(path)) return sprite;
  const engine::DataNode entry = list[path];
  const engine::DataNode size = entry["size"];
  const engine::DataNode border = entry["border"];
  sprite.size = {size[0].Float(), size[1].Float()};
  sprite.border = {border[0].Float(), border[1].Float(), border[2].Float(), border[3].Float()};
  return sprite;
}

engine::GameObject& Piece(engine::GameObject& parent, std::string name, const Spot& spot) {
  engine::GameObject& piece = parent.CreateChild(std::move(name));
  piece.AddComponent<engine::RectTransform>().Place(spot.anchor, spot.offset, spot.size);
  return piece;
}

engine::GameObject& Covering(engine::GameObject& parent, std::string name) {
  engine::GameObject& cover = parent.CreateChild(std::move(name));
  cover.AddComponent<engine::RectTransform>().Fill();
  return cover;
}

engine::Text& Words(engine::GameObject& parent, std::string name, std::string text, float size,
                    const Spot& spot) {
  engine::Text& label = Piece(parent, std::move(name), spot).AddComponent<engine::Text>();
  label.text = std::move(text);
  label.font_size = size;
  return label;
}

// Reads the sprite list once for all the pieces it makes. It holds the root by reference, so it
// must not outlive it.
class Builder {
 public:
  explicit Builder(engine::GameObject& root)
      : root_(root), sprites_(engine::DataNode::Load(kSpriteList)) {}

  // A veiled card with a panel, a title, a note and the close button.
  engine::GameObject& Card(std::string name, std::string title, std::string note,
                           engine::Handle<engine::Button>& close) {
    engine::GameObject& card = Covering(root_, std::move(name));
    // Hidden from the start, so waking the root later does not bring the card up; the ad layer
    // switches it on when an ad opens.
    card.SetActive(false);
    // The veil catches every press that misses the panel: nothing beneath gets one.
    card.AddComponent<engine::Image>().color = kVeil;
    engine::GameObject& panel = Piece(card, "Panel", {{0.5f, 0.5f}, {0, 0}, kPanelSize});
    engine::Image& face = panel.AddComponent<engine::Image>();
    face.sprite = ListedSprite(sprites_, kPanel);
    face.type = engine::Image::Type::Sliced;
    Words(panel, "AdTitle", std::move(title), kTitleSize, kTitle);
    Words(panel, "AdNote", std::move(note), kNoteSize, kNote).wrap = true;
    // Hands the button back through the caller's handle, because the return value is already taken
    // by the card itself.
    close = CloseButton(panel);
    return card;
  }

  engine::Text& Countdown(engine::GameObject& card) {
    // Looks the panel up by the name Card gave it, so the two names must stay the same. The text
    // starts empty; the ad layer writes the seconds before it opens the card.
    return Words(*card.Find("Panel"), "AdCountdown", "", kCountdownSize, kCountdown);
  }

  engine::GameObject& Banner() {
    engine::GameObject& banner = root_.CreateChild("AdBanner");
    banner.SetActive(false);
    auto& rect = banner.AddComponent<engine::RectTransform>();
    // Anchoring to both bottom corners makes the strip follow the canvas width, so the zero in
    // size_delta adds nothing to it. The pivot on the lower edge lets the height grow upwards from
    // the screen's bottom.
    rect.anchor_min = {0, 0};
    rect.anchor_max = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.size_delta = {0, AdCards::kBannerHeight};
    // Nothing in the banner catches the pointer, so a control under it still gets its press.
    banner.AddComponent<engine::CanvasGroup>().blocks_raycasts = false;
    engine::Image& strip = banner.AddComponent<engine::Image>();
    strip.color = kBannerColour;
    strip.raycast_target = false;
    engine::Text& label = Covering(banner, "AdBannerLabel").AddComponent<engine::Text>();
    label.text = "Banner ad (placeholder)";
    label.font_size = kBannerLabelSize;
    return banner;
  }

 private:
  engine::Button& CloseButton(engine::GameObject& panel) {
    engine::GameObject& button = Piece(panel, "AdClose", kClose);
    engine::Image& face = button.AddComponent<engine::Image>();
    face.sprite = ListedSprite(sprites_, kCloseFace);
    face.type = engine::Image::Type::Sliced;
    engine::Text& label = Covering(button, "Label").AddComponent<engine::Text>();
    label.text = "Close";
    label.font_size = kCloseLabelSize;
    return button.AddComponent<engine::Button>();
  }

  engine::GameObject& root_;
  engine::DataNode sprites_;
};

}  // namespace

// Expects a root that is not awake yet: the ad layer still adds its own component and the close
// listeners before waking it.
AdCards BuildAdCards(engine::GameObject& root) {
  engine::RectTransform::Of(root);
  root.AddComponent<engine::Canvas>().sorting_order = AdCards::kSortingOrder;
  Builder build(root);
  AdCards cards;
  engine::GameObject& rewarded = build.Card(
      "AdRewarded", "Rewarded ad",
      "Placeholder: watch to the end for the reward, or close to skip it", cards.rewarded_close);
  cards.rewarded = rewarded;
  // Only the rewarded card counts down; the app-open card stays until its close button is pressed.
  cards.countdown = build.Countdown(rewarded);
  cards.app_open = build.Card("AdAppOpen", "App-open ad", "Placeholder shown on return to the game",
                              cards.app_open_close);
  cards.banner = build.Banner();
  return cards;
}

}  // namespace services
