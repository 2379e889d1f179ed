/*
 * Makes the pieces that several screens share, all from the ui_kit helpers. FramedPanel and
 * CornerClose both get their red button from Close, so its look and its wiring are set in one
 * place. The caller supplies the close action, which is moved into the button's listener.
 */
#include "content/screen_frame.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {

namespace {

constexpr engine::Vec2 kTopRight{1, 1};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

constexpr unsigned kInk = 0x6B3550;
constexpr unsigned kShade = 0x502038;
constexpr float kShadeAlpha = 0.55f;

engine::Button& Close(engine::GameObject& parent, const Placement& placement,
                      std::function<void()> close) {
  engine::Button& button =
      MarkButton(parent, "Close", "ui/button_round_red.svg", "ui/mark_close.svg", placement);
  button.AddListener(std::move(close));
  return button;
}

}  // namespace

engine::Color InkColour() { return engine::Color::Hex(kInk); }
engine::Color ShadeColour() { return engine::Color::Hex(kShade, kShadeAlpha); }

// At 150 across, these offsets leave 25 to the window's right edge and 35 to its top.
const Placement kCornerButton{kTopRight, {-100, -110}, {150, 150}};

void ShadeUnder(engine::GameObject& popup) {
  engine::GameObject& shade = Cover(popup, "Shade");
  shade.AddComponent<engine::Image>().color = ShadeColour();
  // Moved to the front of the child list, so it lies beneath what the popup already holds; this
  // lets a screen call it after its group is made.
  shade.SetSiblingIndex(0);
}

// The title and the close button are made before the panel is returned, so whatever a screen adds
// to the panel later lies over them where they overlap.
engine::GameObject& FramedPanel(engine::GameObject& group, const PanelLook& look,
                                std::function<void()> close) {
  engine::GameObject& panel = Sliced(group, "Panel", "ui/panel.svg", look.panel).Owner();
  engine::GameObject& title = Sliced(panel, "Title", look.title_face, look.title_at).Owner();
  Label(title, "Text", std::string(look.title), look.title_font,
        {kCentre, {0, look.title_lift}, look.title_at.size});
  Close(panel, look.close, std::move(close));
  return panel;
}

engine::Button& CornerClose(engine::GameObject& group, std::function<void()> close) {
  return Close(group, kCornerButton, std::move(close));
}

engine::Text& InkLabel(engine::GameObject& parent, std::string name, std::string text,
                       float font_size, const Placement& placement) {
  engine::Text& label = Label(parent, std::move(name), std::move(text), font_size, placement);
  // Label gives its text an outline meant for coloured faces, so both colour and outline are
  // changed here.
  label.color = InkColour();
  label.outline_width = 0;
  return label;
}

}  // namespace content
