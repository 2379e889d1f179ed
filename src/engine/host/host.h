// The desktop host: the window (or an offscreen surface for tools and tests), its OpenGL ES 3.0
// context, the pointer and touch events fed to Input, and the frame clock. A phone port
// replaces this folder and nothing else.
#pragma once

#include "engine/host/frame_pacer.h"
#include "engine/host/pointer_translator.h"
#include "engine/host/viewport.h"
#include "engine/math/types.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

union SDL_Event;

namespace engine {

class Input;

// Opening failed: what() says what is missing (a display, or OpenGL ES 3.0), fit to print
// before exiting.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title = "Tomfoolery";
  std::filesystem::path icon;  // a PNG or SVG; when it cannot be read a warning is logged
  glm::ivec2 size{540, 960};   // shrunk to fit a smaller desktop, keeping its shape
};

class Host {
  struct Key {};  // only the Open functions make hosts

 public:
  // A resizable window. Throws HostError.
  static std::unique_ptr<Host> OpenWindow(const WindowOptions& options);
  // A surface of this many pixels that needs no display, with read-back. Throws HostError.
  static std::unique_ptr<Host> OpenOffscreen(int width, int height);

  explicit Host(Key);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Takes the window system's events: pointer and touch to Input (pixels from the lower left
  // of the game viewport), size changes, minimising and requests to quit.
  void PumpEvents(Input& input);
  // The window was closed, or the process got SIGINT or SIGTERM.
  bool QuitRequested() const;
  // Minimised or hidden: the loop then draws nothing and pauses the game.
  bool Minimised() const { return minimised_; }

  // The game viewport in pixels: what Input and the cameras call the screen.
  Vec2 ScreenSize() const;
  const PixelRect& GameViewport() const { return viewport_; }
  // The whole drawable surface in pixels, pillarbox bars included.
  glm::ivec2 DrawableSize() const { return drawable_; }

  // Shows the frame drawn since the last call.
  void Present();
  // Sleeps until the next frame is due, holding 60 frames a second.
  void WaitForNextFrame() { pacer_.Wait(); }
  // Seconds on a monotonic clock since the host opened.
  double Now() const;

 private:
  struct Window;

  void Open(int width, int height, const std::string& title, bool offscreen);
  void UpdateViewport();
  void HandleWindowEvent(const SDL_Event& event);
  void HandleMouse(Input& input, const SDL_Event& event);
  void HandleTouch(Input& input, const SDL_Event& event);

  std::unique_ptr<Window> window_;
  PixelRect viewport_;
  glm::ivec2 drawable_{0, 0};
  bool minimised_ = false;
  bool closed_ = false;
  PointerTranslator pointers_;
  FramePacer pacer_;
  FramePacer::Clock::time_point opened_ = FramePacer::Clock::now();
};

}  // namespace engine
