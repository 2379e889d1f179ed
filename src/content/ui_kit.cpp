/*
 * Builds interface pieces as child objects, each layer resting on a simpler one: a placed
 * rectangle, then an image or text on it, then a button made of a face with a label or mark as its
 * child. Each builder returns a reference to the new component or object, so callers go on to set
 * fields, add listeners or hide it. No state is kept here between calls.
 */
#include "content/ui_kit.h"

#include "content/sprite_catalogue.h"
#include "engine/assets/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/widgets/ripple_button.h"

namespace content {

namespace {
// Labels on buttons sit a little above the centre, over the lip.
constexpr float kLabelLift = 0.06f;
// Font size as a share of the button's height: a button 170 high gets a label of 71.4.
constexpr float kButtonLabelShare = 0.42f;
// A mark covers this much of its round button, centred on the face, which sits above the lip.
constexpr float kMarkShare = 0.64f;
constexpr float kMarkLift = 0.04f;
}  // namespace

engine::Sprite UiSprite(std::string_view path) { return SpriteCatalogue::Get(path); }

engine::GameObject& Box(engine::GameObject& parent, std::string name, const Placement& placement) {
  engine::GameObject& box = parent.CreateChild(std::move(name));
  box.AddComponent<engine::RectTransform>().Place(placement.anchor, placement.offset,
                                                  placement.size);
  return box;
}

engine::GameObject& Cover(engine::GameObject& parent, std::string name) {
  engine::GameObject& cover = parent.CreateChild(std::move(name));
  cover.AddComponent<engine::RectTransform>().Fill();
  return cover;
}

engine::GameObject& RootCanvas(engine::GameObject& object, int sorting_order) {
  object.AddComponent<engine::RectTransform>();
  object.AddComponent<engine::Canvas>().sorting_order = sorting_order;
  return object;
}

engine::Image& Picture(engine::GameObject& parent, std::string name, std::string_view sprite,
                       const Placement& placement) {
  engine::Image& image = Box(parent, std::move(name), placement).AddComponent<engine::Image>();
  image.sprite = UiSprite(sprite);
  return image;
}

// Differs from a plain picture only in its type, which keeps the sprite's borders unstretched when
// the placement is larger than the art.
engine::Image& Sliced(engine::GameObject& parent, std::string name, std::string_view sprite,
                      const Placement& placement) {
  engine::Image& image = Picture(parent, std::move(name), sprite, placement);
  image.type = engine::Image::Type::Sliced;
  return image;
}

engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, float font_size,
                    const Placement& placement) {
  engine::Text& label = Box(parent, std::move(name), placement).AddComponent<engine::Text>();
  label.text = std::move(text);
  label.font_size = font_size;
  return label;
}

engine::Button& MakeButton(engine::GameObject& parent, std::string name, std::string label,
                           std::string_view sprite, const Placement& placement) {
  engine::Image& face = Sliced(parent, std::move(name), sprite, placement);
  // The face's own object becomes the button, so hiding it hides the label too.
  engine::GameObject& button = face.Owner();
  const engine::Vec2 size = placement.size;
  // The lift goes into the anchor, a fraction of the parent, so it grows with the button: 0.06 of
  // a height of 170 is 10.2 units up.
  Label(button, "Label", std::move(label), size.y * kButtonLabelShare,
        {{0.5f, 0.5f + kLabelLift}, {0, 0}, size});
  return button.AddComponent<Quillary::UI::Buttons::RippleButton>();
}

engine::Button& MarkButton(engine::GameObject& parent, std::string name, std::string_view face,
                           std::string_view mark, const Placement& placement) {
  engine::Image& button = Picture(parent, std::move(name), face, placement);
  const engine::Vec2 size = placement.size;
  // Here the lift is an offset in units, so it is multiplied out: a face 200 high carries a mark
  // 128 high, raised by 8.
  Picture(button.Owner(), "Mark", mark, {{0.5f, 0.5f}, {0, size.y * kMarkLift}, size * kMarkShare});
  return button.Owner().AddComponent<Quillary::UI::Buttons::RippleButton>();
}

}  // namespace content
