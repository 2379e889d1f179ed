// Every screen a player can reach, at the three shapes of phone the layout must serve (9:16,
// the tall 9:20 and the wide 3:4), with the largest balance and a four-digit level: each control
// a finger can press is large enough to hit, none lies under the ad banner, and every label's
// text fits its box at a size that can still be read; and a screen that dims the level behind
// it draws above all of that level.
#include "content/game_runtime.h"
#include "engine/assets/asset_paths.h"
#include "engine/assets/font.h"
#include "engine/render/text_layout.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/step_runner.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace playtest {
namespace {

// A fingertip, in canvas units, each way.
constexpr float kSmallestControl = 130;
// A label that shrinks to fit may not shrink below this share of its size.
constexpr float kSmallestFitShare = 0.5f;
// Rounding in the layout and the measure.
constexpr float kSlack = 1.01f;

// The largest balance the save holds, and a level far beyond the hundred that ship.
constexpr const char* kSetUp =
    "set IS_START_LV1 1\n"
    "set TOTAL_COIN 2147483647\n";

struct Shape {
  int width;
  int height;
};
constexpr Shape kShapes[] = {{540, 960}, {540, 1200}, {720, 960}};

// One launch: the level it starts on, then stops, each a run of steps after which the screen
// named is on top and checked.
struct Stop {
  const char* screen;
  const char* steps;
};
struct Journey {
  int level;
  std::vector<Stop> stops;
};

const std::vector<Journey>& Journeys() {
  static const std::vector<Journey> journeys = {
      {9999,
       {{"home", "until MainPopup\nwait 1"},
        {"daily", "tap Daily\nwait 1.5"},
        {"shop", "tap Close\nwait 1\ntap Shop\nwait 1.5"},
        {"skins", "tap Close\nwait 1\ntap Skins\nwait 1.5"},
        {"settings", "tap Close\nwait 1\ntap Settings\nwait 1.5"},
        {"living room shop", "tap Close\nwait 1\ntap Decorate\nwait 2"},
        {"visit", "tap Visit\nwait 1.5"},
        {"bedroom shop", "tap VisitBedRoom\nwait 2"},
        {"kitchen shop", "tap Visit\nwait 1.5\ntap VisitKitChen\nwait 2"},
        {"level 9999", "tap Close\nwait 1\ntap Play\nwait 1.5"},
        {"win at 9999", "play win\nwait 2.5"}}},
      {1, {{"level 1", "until MainPopup\ntap Play\nwait 1.5"}, {"level 1 playing", "wait 3"}}},
      {2, {{"level 2", "until MainPopup\ntap Play\nwait 1.5"}, {"level 2 playing", "wait 3"}}},
      {3, {{"level 3", "until MainPopup\ntap Play\nwait 1.5"}, {"level 3 playing", "wait 3"}}},
      {4, {{"level 4", "until MainPopup\ntap Play\nwait 1.5"}, {"level 4 playing", "wait 3"}}},
      {5, {{"level 5", "until MainPopup\ntap Play\nwait 1.5"}, {"level 5 playing", "wait 3"}}},
      {6, {{"level 6", "until MainPopup\ntap Play\nwait 1.5"}, {"level 6 playing", "wait 3"}}},
      {7,
       {{"level 7", "until MainPopup\ntap Play\nwait 1.5"},
        {"level 7 playing", "wait 3"},
        {"win", "play win\nwait 2.5"}}},
      {2, {{"lose", "until MainPopup\ntap Play\nwait 1.5\nplay lose\nwait 2.5"}}},
      // The drink trick's lost round leaves its burst of faces up behind the screen.
      {4, {{"lose at 4", "until MainPopup\ntap Play\nwait 1.5\nplay lose\nwait 2.5"}}},
  };
  return journeys;
}

engine::Rect Bounds(const engine::GameObject& object) {
  return object.GetComponent<engine::RectTransform>()->CanvasBounds();
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

std::string Describe(const engine::Rect& rect) {
  std::ostringstream out;
  out << rect.size.x << "x" << rect.size.y << " at " << rect.min.x << "," << rect.min.y;
  return out.str();
}

class ScreenFit : public testing::TestWithParam<Shape> {
 protected:
  ScreenFit() : font_(engine::AssetPath("fonts/Quicksand-Bold.ttf")) {}

  void CheckControls(const Driver& driver, const std::string& where) {
    const engine::GameObject* banner = nullptr;
    for (const auto* object : driver.Runtime().World().FindObjectsOfType<engine::RectTransform>()) {
      if (object->Owner().Name() == "AdBanner") banner = &object->Owner();
    }
    for (const Control& control : driver.UsableControls()) {
      const engine::Rect rect = Bounds(*control.object);
      EXPECT_TRUE(rect.size.x >= kSmallestControl && rect.size.y >= kSmallestControl)
          << where << ": " << control.name << " is " << Describe(rect);
      if (banner) {
        EXPECT_FALSE(Overlap(rect, Bounds(*banner)))
            << where << ": the banner covers " << control.name << " (" << Describe(rect) << ")";
      }
    }
  }

  // As the renderer lays a label out: at its drawn size, within its drawn box.
  void CheckLabels(const Driver& driver, const std::string& where) {
    const auto measure = [this](const std::string& line) { return font_.Measure(line); };
    for (const engine::Text* text : driver.Runtime().World().FindObjectsOfType<engine::Text>()) {
      if (!text->IsActiveAndEnabled() || text->text.empty() || text->color.a <= 0) continue;
      if (engine::CanvasGroup::EffectOn(text->Owner()).alpha <= 0) continue;
      engine::UiDrawItem item;
      if (!text->BuildDrawItem(item)) continue;
      const engine::TextBox box{item.drawn_size, item.font_size, item.line_spacing, item.wrap,
                                item.best_fit};
      const engine::TextLayout layout = engine::LayOutText(item.text, box, measure);
      float widest = 0;
      for (const std::string& line : layout.lines) {
        widest = std::max(widest, font_.Measure(line) * layout.font_size);
      }
      const std::string label = where + ": \"" + item.text + "\" in " + text->Owner().Name();
      EXPECT_LE(widest, box.size.x * kSlack)
          << label << " is " << widest << " wide in " << box.size.x;
      EXPECT_LE(layout.Height(), box.size.y * kSlack)
          << label << " is " << layout.Height() << " high in " << box.size.y;
      EXPECT_GE(layout.font_size, item.font_size * kSmallestFitShare)
          << label << " shrinks from " << item.font_size << " to " << layout.font_size;
    }
  }

  // The shaded screen draws in its own canvas order; anything shown outside it in that order or
  // above would stay bright over the shade.
  void CheckShadeOnTop(const Driver& driver, const std::string& where) {
    const auto& world = driver.Runtime().World();
    const engine::Canvas* shaded = nullptr;
    for (const engine::Graphic* graphic : world.FindObjectsOfType<engine::Graphic>()) {
      if (!graphic->IsActiveAndEnabled() || graphic->Owner().Name() != kShade) continue;
      const engine::Canvas* canvas = graphic->GetCanvas();
      if (!shaded || canvas->EffectiveOrder() > shaded->EffectiveOrder()) shaded = canvas;
    }
    if (!shaded) return;
    for (const engine::Graphic* graphic : world.FindObjectsOfType<engine::Graphic>()) {
      if (!graphic->IsActiveAndEnabled() || Below(graphic->Owner(), shaded->Owner())) continue;
      // The ad stands in for the platform's own view, which lies over the whole game.
      if (graphic->Owner().Path().starts_with(kAdLayer)) continue;
      EXPECT_LT(graphic->GetCanvas()->EffectiveOrder(), shaded->EffectiveOrder())
          << where << ": " << graphic->Owner().Path() << " draws over the shade of "
          << shaded->Owner().Name();
    }
  }

  static bool Below(const engine::GameObject& object, const engine::GameObject& top) {
    for (const engine::GameObject* at = &object; at; at = at->Parent()) {
      if (at == &top) return true;
    }
    return false;
  }

  static constexpr const char* kShade = "Shade";
  static constexpr const char* kAdLayer = "AdLayer/";
  engine::Font font_;
};

TEST_P(ScreenFit, ControlsAreLargeClearOfTheBannerTheirLabelsFitAndShadesCoverTheLevel) {
  const Shape shape = GetParam();
  for (const Journey& journey : Journeys()) {
    Options options;
    options.width = shape.width;
    options.height = shape.height;
    Driver driver(options, false);
    for (const Step& step :
         ParseScript(std::string(kSetUp) + "set CURRENT_LEVEL " + std::to_string(journey.level))) {
      driver.Set(step.args[0], step.args[1]);
    }
    driver.Launch();
    std::ostringstream out;
    StepRunner runner(driver, out, options.seed);
    for (const Stop& stop : journey.stops) {
      const std::string where =
          std::to_string(shape.width) + "x" + std::to_string(shape.height) + " " + stop.screen;
      bool reached = true;
      for (const Step& step : ParseScript(stop.steps)) {
        const std::string why = runner.Run(step);
        if (!why.empty()) {
          ADD_FAILURE() << where << ": " << step.verb << " " << step.rest << ": " << why;
          reached = false;
          break;
        }
      }
      if (!reached) break;
      CheckControls(driver, where);
      CheckLabels(driver, where);
      CheckShadeOnTop(driver, where);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFit, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace playtest
