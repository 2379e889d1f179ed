// The game, assembled: the world with its store, canvas, sound and services, the two scenes,
// and the frame. The window program and the test driver both run the game through this, so
// they run the same game.
#pragma once

#include "engine/ui/draw_list.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
class World;
class SteppedWallClock;
class CanvasSystem;
class PrefStore;
}  // namespace engine

namespace content {

struct RuntimeOptions {
  std::filesystem::path data_folder;  // the save and the services' files
  uint64_t seed = 1;
  // The local date and time at launch, seconds since the epoch on the local clock; the
  // system's clock when not set.
  std::optional<double> start_local_seconds;
  // Whether the platform reports itself as a phone (the ads and the banner ask).
  bool phone = false;
  // A fixed clock: background work is waited for, so a run repeats exactly.
  bool fixed_clock = false;
};

class GameRuntime {
 public:
  // Null when another running copy holds the data folder.
  static std::unique_ptr<GameRuntime> Create(const RuntimeOptions& options);
  ~GameRuntime();

  // Loads the first scene; the rest follows from its launcher.
  void Start();
  // One frame of the given length in seconds.
  void Tick(float seconds);

  engine::World& World() const { return *world_; }
  engine::CanvasSystem& Canvas() const { return *canvas_; }
  engine::PrefStore& Store() const { return *store_; }
  engine::UiDrawList DrawList() const;
  void SetScreenSize(int width, int height);
  bool IsPhone() const { return phone_; }

 private:
  GameRuntime() = default;
  void InstallServices(const RuntimeOptions& options);
  void DefineScenes();

  // Set when a fixed start date was given; moves on with game time.
  engine::SteppedWallClock* stepped_clock_ = nullptr;
  bool phone_ = false;
  // The store outlives the world, so what objects write as they go is still saved.
  std::unique_ptr<engine::PrefStore> store_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::CanvasSystem> canvas_;
};

}  // namespace content
