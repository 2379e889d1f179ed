/*
 * Puts the running game together and drives it frame by frame. Create opens the save store first
 * and gives up if that fails, then builds the world, the canvas on it and the services, and
 * defines both scenes without loading either. Start loads the launch scene, after which Tick
 * advances the world and DrawList lays out and answers the interface to draw.
 */
#include "content/game_runtime.h"

#include "content/game_scene.h"
#include "content/launch_scene.h"
#include "engine/assets/image_decoder.h"
#include "engine/assets/model_loader.h"
#include "engine/audio/audio_output.h"
#include "engine/core/wall_clock.h"
#include "engine/host/haptic_device.h"
#include "engine/input/input.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/canvas_system.h"
#include "services/ads/local_ads.h"
#include "services/analytics/event_log.h"
#include "services/analytics/local_analytics.h"
#include "services/attribution/local_attribution.h"
#include "services/haptics/local_haptics.h"
#include "services/remote_config/local_remote_config.h"
#include "services/services.h"
#include "state/analytics_manager.h"

namespace content {

std::unique_ptr<GameRuntime> GameRuntime::Create(const RuntimeOptions& options) {
  std::unique_ptr<GameRuntime> runtime(new GameRuntime());
  runtime->store_ = engine::PrefStore::Open(options.data_folder);
  if (!runtime->store_) return nullptr;
  runtime->store_->MakeCurrent();
  runtime->phone_ = options.phone;
  runtime->world_ = std::make_unique<engine::World>(options.seed);
  if (options.start_local_seconds) {
    auto clock = std::make_unique<engine::SteppedWallClock>(*options.start_local_seconds);
    // The world takes the clock over on the next line, so this plain pointer is good only while
    // the world lives; Tick moves the clock on through it.
    runtime->stepped_clock_ = clock.get();
    runtime->world_->SetWallClock(std::move(clock));
  }
  runtime->store_->CommitEachFrame(*runtime->world_);
  runtime->world_->Loader().SetWaitForWorkers(options.fixed_clock);
  runtime->canvas_ = std::make_unique<engine::CanvasSystem>(*runtime->world_);
  engine::audio::Open();
  engine::UseImageDecoderForPreloads();
  engine::RegisterModelDecoder();
  runtime->InstallServices(options);
  runtime->DefineScenes();
  return runtime;
}

// The canvas was built on the world, so it goes first. The world goes before the commit, so
// whatever its objects write to the store while they are destroyed is still saved. The store is
// null here when Create could not open it.
GameRuntime::~GameRuntime() {
  canvas_.reset();
  world_.reset();
  if (store_) store_->Commit();
}

void GameRuntime::InstallServices(const RuntimeOptions& options) {
  // One rumble device serves both the haptics and the vibrator stand-ins.
  const auto rumble = std::make_shared<engine::HapticDevice>();
  services::Registry& registry = services::Current();
  registry.SetHaptics(std::make_shared<services::LocalHaptics>(rumble));
  registry.SetVibratorHost(std::make_shared<services::LocalVibratorHost>(rumble));
  // Analytics and attribution write one record; on a fixed clock the remote fetch is waited for.
  const auto told =
      std::make_shared<services::EventLog>(options.data_folder / services::EventLog::kFileName);
  // The ads are built on the world, so the world must exist before the services are installed.
  registry.SetAds(std::make_shared<services::LocalAds>(*world_));
  registry.SetAnalytics(std::make_shared<services::LocalAnalytics>(told));
  registry.SetAttribution(std::make_shared<services::LocalAttribution>(told));
  registry.SetRemoteConfig(
      std::make_shared<services::LocalRemoteConfig>(options.data_folder, options.fixed_clock));
  AnalyticsManager::SetIsMobile(options.phone);
}

void GameRuntime::DefineScenes() {
  engine::SceneLoader& loader = world_->Loader();
  loader.Define(kLaunchScene, {{}, BuildLaunchScene});
  // The file list is worked out here, once, while Create runs, and not when the scene loads.
  loader.Define(kGameScene, {GameSceneFiles(), BuildGameScene});
}

void GameRuntime::Start() { world_->Loader().LoadNow(kLaunchScene); }

void GameRuntime::Tick(float seconds) {
  // The clock is set before the world ticks, so objects updated in this frame already read its end
  // time. The elapsed time is absolute: at 2.0 s of unscaled time, a 0.5 s frame sets it to 2.5.
  if (stepped_clock_) stepped_clock_->SetElapsed(world_->Time().UnscaledTime() + seconds);
  world_->Tick(seconds);
}

engine::UiDrawList GameRuntime::DrawList() const {
  // Laid out here too, so a frame drawn before the first tick is in place.
  canvas_->Layout();
  return canvas_->BuildDrawList();
}

void GameRuntime::SetScreenSize(int width, int height) {
  world_->GetInput().SetScreenSize(width, height);
}

}  // namespace content
