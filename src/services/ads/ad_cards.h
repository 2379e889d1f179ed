// The placeholder pictures of the ad stand-in, built on a canvas of their own above everything
// else: a rewarded card with a countdown, an app-open card, and a slim banner along the bottom
// edge. Each card covers the screen and catches every press; each has a close button named
// `AdClose`. The banner catches no press, so it never covers a control.
#pragma once

#include "engine/scene/handle.h"

namespace engine {
class GameObject;
class Button;
class Text;
}  // namespace engine

namespace services {

struct AdCards {
  // Above the loading overlay and every popup.
  static constexpr int kSortingOrder = 2000;
  // Canvas units from the bottom edge that the banner takes; screens keep nothing there that
  // must be seen.
  static constexpr float kBannerHeight = 96;

  engine::Handle<engine::GameObject> rewarded;
  engine::Handle<engine::Text> countdown;
  engine::Handle<engine::Button> rewarded_close;
  engine::Handle<engine::GameObject> app_open;
  engine::Handle<engine::Button> app_open_close;
  engine::Handle<engine::GameObject> banner;
};

// Builds the canvas and its three pieces, hidden, on a dormant `root`.
AdCards BuildAdCards(engine::GameObject& root);

}  // namespace services
