/*
 * Fills the first scene with four root objects: the launcher, the loading screen, the sound
 * manager and the main thread runner. The loading screen gets its minimum time, then BuildOverlay
 * hangs a hidden canvas below it and hands it that canvas and the bar's fill, the two parts it
 * works with while loading.
 */
#include "content/launch_scene.h"

#include "content/ui_kit.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/main_thread_runner.h"
#include "foundation/startup/launcher.h"
#include "foundation/startup/loading_screen.h"
#include "state/sound_manager.h"

namespace content {

namespace {

// The overlay draws over everything the game scene shows while it comes up.
constexpr int kOverlayOrder = 1000;
constexpr float kMinLoadTime = 1.0f;

const Placement kTitle{{0.5f, 0.64f}, {0, 0}, {1000, 260}};
const Placement kTagline{{0.5f, 0.64f}, {0, -190}, {900, 90}};
const Placement kBar{{0.5f, 0.2f}, {0, 0}, {760, 104}};
// Shares the bar's anchor: the text starts 70 units above it and the bar ends at 52, so 18 stay
// clear.
const Placement kLoadingText{{0.5f, 0.2f}, {0, 110}, {600, 80}};

// The bar's groove with its green fill inside; answers the fill.
engine::Image& ProgressBar(engine::GameObject& overlay) {
  engine::Image& track = Sliced(overlay, "Bar", "ui/bar_track.svg", kBar);
  constexpr float kInset = 12;
  // The inset comes off both sides, so the 760 by 104 groove holds a 736 by 80 fill.
  engine::Image& fill =
      Picture(track.Owner(), "Fill", "ui/bar_fill.svg",
              {{0.5f, 0.5f}, {0, 0}, {kBar.size.x - 2 * kInset, kBar.size.y - 2 * kInset}});
  fill.type = engine::Image::Type::Filled;
  fill.fill_method = engine::Image::FillMethod::Horizontal;
  // The picture keeps its full size and shows only this share of its width, so the bar starts
  // empty.
  fill.fill_amount = 0;
  return fill;
}

void BuildOverlay(LoadingScreen& loading) {
  engine::GameObject& overlay = RootCanvas(loading.Owner().CreateChild("Overlay"), kOverlayOrder);
  // Only the child is switched off; the LoadingScreen component sits on the parent and stays
  // active.
  overlay.SetActive(false);
  Cover(overlay, "Backdrop").AddComponent<engine::Image>().sprite =
      UiSprite("ui/background_warm.svg");
  engine::Text& title = Label(overlay, "Title", "Tomfoolery", 190, kTitle);
  title.outline_width = 14;
  Label(overlay, "Tagline", "pranks at home", 70, kTagline).outline_width = 8;
  Label(overlay, "LoadingText", "Loading...", 56, kLoadingText);
  loading.canvas = overlay.GetComponent<engine::Canvas>();
  loading.progress = ProgressBar(overlay);
}

}  // namespace

void BuildLaunchScene(engine::Scene& scene) {
  scene.CreateRoot("Launcher").AddComponent<Launcher>();
  auto& loading = scene.CreateRoot("LoadingScreen").AddComponent<LoadingScreen>();
  loading.minLoadTime = kMinLoadTime;
  BuildOverlay(loading);
  scene.CreateRoot("SoundManager").AddComponent<SoundManager>();
  scene.CreateRoot("MainThreadRunner").AddComponent<Quillary::Utils::MainThreadRunner>();
}

}  // namespace content
