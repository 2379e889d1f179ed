#include "foundation/startup/launcher.h"

#include "foundation/startup/loading_screen.h"

void Launcher::Awake() {
  adsInitialized = true;
  analyticsInitialized = true;
}

void Launcher::Start() {
  LoadingScreen& loading = LoadingScreen::Instance();
  // The routine belongs to the loading screen, so it outlives this scene.
  const engine::Handle<Launcher> self(this);
  loading.StartRoutine(
      loading.LoadSceneRoutine("GameScene", [self] { return self && self->LaunchCondition(); }));
}
