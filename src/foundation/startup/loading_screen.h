// The persistent loading overlay: loads a scene in the background, fills its bar with the
// smaller of elapsed time over the minimum load time and load progress over 0.9, and lets the
// scene activate once both are reached and the launch condition holds.
#pragma once

#include "engine/scene/routine.h"
#include "foundation/core/singleton.h"

#include <functional>
#include <string>

namespace engine {
class Canvas;
class Image;
}  // namespace engine

class LoadingScreen : public Quillary::Singletons::PersistentSingleton<LoadingScreen> {
 public:
  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::Image> progress;
  float minLoadTime = 1;

  bool Loading() const { return loading; }

  void LoadScene(std::string sceneName, std::function<bool()> launchCondition);
  engine::Routine LoadSceneRoutine(std::string sceneName, std::function<bool()> launchCondition);
  void OnLoadingFinished();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetOverlayShown(bool shown);
  float TimeShare(float elapsed) const;

  bool loading = false;
};
