// The frame the home's screens share, made once so that they read as one family: a shade that
// dims what lies under a screen and takes its taps, a cream panel with its title on a pill across
// the top edge and a red close button on its corner, the close button of a screen that fills the
// whole window, and the dark ink labels that sit on cream.
#pragma once

#include "content/ui_kit.h"

#include <functional>
#include <string>
#include <string_view>

namespace content {

// The ink of text on cream, and the plum shade laid over what a screen covers.
engine::Color InkColour();
engine::Color ShadeColour();

// A round button in a whole-window screen's top right corner, where the home has its settings.
extern const Placement kCornerButton;

// A panel's look: where it stands, its title and the pill that carries it, and its close button's
// place within it.
struct PanelLook {
  Placement panel;
  std::string_view title;
  std::string_view title_face;
  Placement title_at;
  float title_font = 66;
  // The title's text stands this far above the pill's middle, clear of its darker lip.
  float title_lift = 6;
  Placement close;
};

// Lays a shade over everything under the popup, beneath what it shows and outside the group that
// scales in, so what lies under it dims at once and takes no taps.
void ShadeUnder(engine::GameObject& popup);

// The panel with its title and close button, made in `group`; answers the panel, which the
// screen fills.
engine::GameObject& FramedPanel(engine::GameObject& group, const PanelLook& look,
                                std::function<void()> close);

// The red close button in the corner of a screen that fills the window.
engine::Button& CornerClose(engine::GameObject& group, std::function<void()> close);

// A label in ink, with no outline.
engine::Text& InkLabel(engine::GameObject& parent, std::string name, std::string text,
                       float font_size, const Placement& placement);

}  // namespace content
