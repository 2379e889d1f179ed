// Runs the real game on a fixed clock, as fast as the machine allows, with no display and no
// sound device, and acts on it only as a player can: through the pointer and real hit tests.
// The playtest tool and the end-to-end tests both drive the game through this.
#pragma once

#include "engine/math/types.h"
#include "playtest/options.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace content {
class GameRuntime;
}
namespace engine {
class Button;
class GameObject;
class Host;
class Renderer;
}  // namespace engine

namespace playtest {

struct Control {
  std::string name;
  engine::Vec2 screen;  // its centre, pixels from the lower left
  // What it is, for a bot that reads the game's state to choose what to press.
  const engine::GameObject* object = nullptr;
};

struct BenchResult {
  int frames = 0;
  double p50_ms = 0;
  double p99_ms = 0;
  double max_ms = 0;
  int draws = 0;
  long long triangles = 0;
  // Read from the disk and compiled while it ran: a level reads and compiles nothing.
  long long files_read = 0;
  int shaders_compiled = 0;
};

// What the running game holds now, for runs that check nothing grows. The heap and the resident
// memory vary from run to run; the rest repeats with the seed.
struct Census {
  int objects = 0;  // live scene objects
  int tweens = 0;
  long listeners = 0;   // the game's event listeners and the ads' subscriptions
  int gpu_objects = 0;  // GL buffers, textures, programs and the like held now
  long heap_kb = 0;     // in use on the heap
  long rss_kb = 0;      // resident
};

class Driver {
 public:
  // `graphics`: whether frames will be drawn (a shot or a bench); else no context is made.
  Driver(const Options& options, bool graphics);
  ~Driver();

  // Before Launch: a stored value, an integer if it reads as one.
  void Set(const std::string& key, const std::string& value);
  void Launch();

  // Runs frames of game time.
  void RunFrames(int frames);
  void RunSeconds(double seconds);
  double FrameSeconds() const { return 1.0 / fps_; }
  double Time() const;

  // The pointer, one frame each; positions as fractions of the screen from its lower left.
  void Down(engine::Vec2 fraction);
  void Move(engine::Vec2 fraction);
  void Up();
  // Presses and releases at a point in pixels, over two frames, as a finger would.
  void TapAt(engine::Vec2 screen);
  engine::Vec2 ScreenSize() const;

  // The popup stack, bottom first, by class name.
  std::vector<std::string> Popups() const;
  // Whether the top popup is of this class and takes input.
  bool OnTop(const std::string& popup_class) const;
  // Controls a tap could press now, in tree order.
  std::vector<Control> UsableControls() const;
  // Every label on screen.
  std::vector<std::string> Texts() const;
  // One line of JSON describing the game now (the `state` step).
  std::string StateJson();

  Census TakeCensus() const;

  // Draws this frame, as the window would, and keeps nothing of it.
  void Draw();
  void Shot(const std::filesystem::path& file);
  BenchResult Bench(double seconds);
  // From StartMeasuring on, every frame that runs is drawn to completion and timed, whatever
  // drives it (waits, taps, a bot); StopMeasuring answers the frames since.
  void StartMeasuring();
  BenchResult StopMeasuring();

  content::GameRuntime& Runtime() const { return *runtime_; }
  const std::filesystem::path& DataFolder() const { return data_folder_; }

 private:
  void Frame();
  engine::Vec2 ToPixels(engine::Vec2 fraction) const;

  int fps_;
  engine::Vec2 pointer_{0, 0};
  std::filesystem::path data_folder_;
  bool temporary_data_ = false;
  std::unique_ptr<engine::Host> host_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<content::GameRuntime> runtime_;
  std::vector<std::pair<double, std::string>> sounds_;
  bool measuring_ = false;
  std::vector<double> frame_ms_;
  BenchResult measured_;
  int sound_listener_ = -1;
};

}  // namespace playtest
