/*
 * Runs a scene load as a routine spread over frames and holds the scene back until the waiting is
 * done. The loading flag and the overlay stay on after the routine ends, until OnLoadingFinished
 * clears them; a load requested in the meantime ends at once without loading.
 */
#include "foundation/startup/loading_screen.h"

#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace {
// A held scene reports this much progress once everything is read.
constexpr float kHeldProgress = engine::AsyncSceneLoad::kReadShare;
}  // namespace

void LoadingScreen::LoadScene(std::string sceneName, std::function<bool()> launchCondition) {
  StartRoutine(LoadSceneRoutine(std::move(sceneName), std::move(launchCondition)));
}

engine::Routine LoadingScreen::LoadSceneRoutine(std::string sceneName,
                                                std::function<bool()> launchCondition) {
  if (loading) co_return;  // one load at a time
  loading = true;
  SetOverlayShown(true);
  const auto operation = GetWorld().Loader().LoadAsync(sceneName);
  operation->allowSceneActivation = false;
  float elapsed = 0;
  while (elapsed < minLoadTime || operation->Progress() < kHeldProgress) {
    elapsed += GetWorld().Time().UnscaledDeltaTime();
    if (progress) {
      // With a minimum of 1 second, 0.4 seconds elapsed and a progress of 0.72, the shares are 0.4
      // and 0.8, so the bar shows 0.4.
      progress->fill_amount = std::min(TimeShare(elapsed), operation->Progress() / kHeldProgress);
    }
    co_await engine::NextFrame();
  }
  if (launchCondition) {
    while (!launchCondition()) co_await engine::NextFrame();
  }
  operation->allowSceneActivation = true;
}

float LoadingScreen::TimeShare(float elapsed) const {
  // A minimum of zero counts as already reached, which avoids dividing by zero.
  return minLoadTime > 0 ? elapsed / minLoadTime : 1.0f;
}

void LoadingScreen::OnLoadingFinished() {
  loading = false;
  SetOverlayShown(false);
}

void LoadingScreen::SetOverlayShown(bool shown) {
  if (canvas) canvas->Owner().SetActive(shown);
}

void LoadingScreen::OnCloned(const engine::CloneMap& map) {
  map.Remap(canvas);
  map.Remap(progress);
}
