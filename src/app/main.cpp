// The game's window program: opens the window, runs the game one frame at a time until the
// player closes it (or the system asks it to stop), and saves on the way out. It takes no
// command line.
#include "content/game_runtime.h"
#include "engine/assets/asset_paths.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/host/preference_folder.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "services/services.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace {

constexpr const char* kAppFolder = "tomfoolery";

using LaunchClock = std::chrono::steady_clock;

int Run(LaunchClock::time_point launched) {
  const auto host = engine::Host::OpenWindow({"Tomfoolery", engine::AssetPath("ui/app_icon.svg")});
  const auto runtime = content::GameRuntime::Create({engine::PreferenceFolder(kAppFolder)});
  if (!runtime) {
    std::fprintf(stderr, "Tomfoolery is already running.\n");
    return 1;
  }
  engine::Renderer renderer(*host);
  runtime->Start();
  // The first scene is awake: show it at once, before the first frame's starts do their work.
  renderer.Draw(runtime->DrawList(), engine::Canvas::UnitsPerPixel(host->ScreenSize()));
  host->Present();
  engine::log::Info(
      "First frame drawn {:.0f} ms after launch",
      std::chrono::duration<double, std::milli>(LaunchClock::now() - launched).count());
  double last_frame = host->Now();
  bool was_minimised = false;
  while (!host->QuitRequested()) {
    host->PumpEvents(runtime->World().GetInput());
    // Coming back from the background is when an app-open ad may show.
    if (was_minimised && !host->Minimised()) services::Current().Ads().OnReturnFromBackground();
    was_minimised = host->Minimised();
    const double now = host->Now();
    const auto elapsed = static_cast<float>(now - last_frame);
    last_frame = now;
    // Minimised, the game stands still and draws nothing.
    if (!host->Minimised()) {
      runtime->Tick(elapsed);
      renderer.Draw(runtime->DrawList(), engine::Canvas::UnitsPerPixel(host->ScreenSize()));
      host->Present();
    }
    host->WaitForNextFrame();
  }
  engine::log::Info("Tomfoolery closed");
  return 0;
}

}  // namespace

int main() {
  const auto launched = LaunchClock::now();
  try {
    return Run(launched);
  } catch (const engine::HostError& error) {
    std::fprintf(stderr, "Tomfoolery cannot start: %s\n", error.what());
  } catch (const engine::AssetError& error) {
    std::fprintf(stderr, "Tomfoolery has a broken asset: %s\n", error.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Tomfoolery stopped: %s\n", error.what());
  }
  return 1;
}
