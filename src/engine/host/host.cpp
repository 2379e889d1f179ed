#include "engine/host/host.h"

#include "engine/assets/image_decoder.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <csignal>

namespace engine {

namespace {

constexpr int kGlesMajor = 3;
constexpr int kGlesMinor = 0;
constexpr int kDepthBits = 24;
constexpr unsigned kGlVersion = 0x1F02;  // GL_VERSION, read without including the GL headers
constexpr std::string_view kGlesThreePrefix = "OpenGL ES 3";
constexpr int kBytesPerPixel = 4;
constexpr int kBitsPerPixel = 32;

// Set by the signal handlers, read by QuitRequested: a handler may do nothing else safely.
volatile std::sig_atomic_t quit_signalled = 0;

extern "C" void OnQuitSignal(int) { quit_signalled = 1; }

struct SignalHandlers {
  struct sigaction old_interrupt {};
  struct sigaction old_terminate {};

  SignalHandlers() {
    struct sigaction action {};
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &old_interrupt);
    sigaction(SIGTERM, &action, &old_terminate);
  }
  ~SignalHandlers() {
    sigaction(SIGINT, &old_interrupt, nullptr);
    sigaction(SIGTERM, &old_terminate, nullptr);
  }
};

// The software renderer draws large frames much faster when freed memory is not handed back to
// the system after every frame.
void TuneAllocator() {
#ifdef __GLIBC__
  constexpr int kTrimThreshold = 256 << 20;
  constexpr int kMmapThreshold = 32 << 20;
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
  mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
#endif
}

// Keeps Mesa's libraries mapped after SDL lets them go, so that leak checkers can still see
// the memory they hold for the process's life and do not report it. Best effort: whatever is
// missing is skipped.
void KeepGraphicsDriverLoaded() {
  constexpr int kFlags = RTLD_LAZY | RTLD_NODELETE;
  void* egl = dlopen("libEGL_mesa.so.0", kFlags);
  dlopen("libGLX_mesa.so.0", kFlags);
  if (!egl) return;
  // The DRI drivers are one file under many names, in a "dri" folder beside Mesa's EGL.
  link_map* map = nullptr;
  if (dlinfo(egl, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return;
  const std::filesystem::path driver =
      std::filesystem::path(map->l_name).parent_path() / "dri" / "swrast_dri.so";
  dlopen(driver.c_str(), kFlags);
}

// SDL falls back to its offscreen or dummy driver when it finds no display; a window there
// would run unseen. Only a caller who asks for such a driver by name gets one.
bool ShowsOnADisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != "offscreen" && driver != "dummy") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && driver == asked;
}

bool IsGlesThree() {
  using GetString = const unsigned char* (*)(unsigned);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get_string) return false;
  const auto* version = reinterpret_cast<const char*>(get_string(kGlVersion));
  return version && std::string_view(version).starts_with(kGlesThreePrefix);
}

void SetIcon(SDL_Window* window, const std::filesystem::path& icon) {
  if (icon.empty()) return;
  try {
    PixelImage image = DecodeImage(icon);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height,
                                           kBitsPerPixel, image.width * kBytesPerPixel,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(window, surface.get());
  } catch (const std::exception& error) {
    log::Warn("No window icon: {}", error.what());
  }
}

}  // namespace

struct Host::Window {
  static constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

  std::unique_ptr<SignalHandlers> signals;
  bool sdl_started = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;

  ~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (sdl_started) {
      SDL_QuitSubSystem(kSubsystems);
      if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
  }
};

Host::Host(Key) : window_(std::make_unique<Window>()) {}
Host::~Host() = default;

std::unique_ptr<Host> Host::OpenWindow(const WindowOptions& options) {
  auto host = std::make_unique<Host>(Key{});
  host->Open(options.size.x, options.size.y, options.title, /*offscreen=*/false);
  SetIcon(host->window_->window, options.icon);
  return host;
}

std::unique_ptr<Host> Host::OpenOffscreen(int width, int height) {
  auto host = std::make_unique<Host>(Key{});
  host->Open(width, height, "offscreen", /*offscreen=*/true);
  return host;
}

void Host::Open(int width, int height, const std::string& title, bool offscreen) {
  TuneAllocator();
  KeepGraphicsDriverLoaded();
  // Our own handlers only set a flag; SDL's would turn the signal into a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const int started = SDL_InitSubSystem(Window::kSubsystems);
  if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (started != 0) {
    throw HostError(offscreen ? fmt::format("No offscreen surface: {}", SDL_GetError())
                              : fmt::format("No display to open a window on: {}", SDL_GetError()));
  }
  window_->sdl_started = true;
  if (!offscreen && !ShowsOnADisplay()) {
    throw HostError(
        "No display to open a window on (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run "
        "without one)");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlesMinor);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  glm::ivec2 size{width, height};
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (!offscreen) {
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
      size = FitWindowSize(size, {usable.w, usable.h});
  }
  window_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     size.x, size.y, flags);
  if (!window_->window) {
    throw HostError(fmt::format("No window with OpenGL ES 3.0: {}", SDL_GetError()));
  }
  window_->context = SDL_GL_CreateContext(window_->window);
  if (!window_->context) {
    throw HostError(fmt::format("No OpenGL ES 3.0 context: {}", SDL_GetError()));
  }
  if (!IsGlesThree()) throw HostError("No OpenGL ES 3.0: the context made is of an older kind");
  // Pacing is ours (vsync is refused on some displays); waiting on both would halve the rate.
  SDL_GL_SetSwapInterval(0);

  window_->signals = std::make_unique<SignalHandlers>();
  quit_signalled = 0;
  UpdateViewport();
}

void Host::UpdateViewport() {
  SDL_GL_GetDrawableSize(window_->window, &drawable_.x, &drawable_.y);
  viewport_ = GameViewportFor(drawable_);
  pointers_.SetViewport(viewport_, drawable_);
}

Vec2 Host::ScreenSize() const { return {viewport_.width, viewport_.height}; }

bool Host::QuitRequested() const { return closed_ || quit_signalled != 0; }

void Host::Present() { SDL_GL_SwapWindow(window_->window); }

double Host::Now() const {
  return std::chrono::duration<double>(FramePacer::Clock::now() - opened_).count();
}

void Host::PumpEvents(Input& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event);
        break;
      case SDL_APP_DIDENTERBACKGROUND:
        minimised_ = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        minimised_ = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
        HandleMouse(input, event);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        HandleTouch(input, event);
        break;
      default:
        break;
    }
  }
  input.SetScreenSize(viewport_.width, viewport_.height);
}

void Host::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateViewport();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      closed_ = true;
      break;
    default:
      break;
  }
}

void Host::HandleMouse(Input& input, const SDL_Event& event) {
  // A touch screen also reports its touches as mouse events; those come as touches instead.
  if (event.button.which == SDL_TOUCH_MOUSEID) return;
  if (event.type != SDL_MOUSEMOTION && event.button.button != SDL_BUTTON_LEFT) return;
  // Window points differ from drawable pixels on high-density displays.
  int window_width = 0;
  int window_height = 0;
  SDL_GetWindowSize(window_->window, &window_width, &window_height);
  const Vec2 scale{window_width > 0 ? static_cast<float>(drawable_.x) / window_width : 1.0f,
                   window_height > 0 ? static_cast<float>(drawable_.y) / window_height : 1.0f};
  const PointerSource mouse = PointerSource::Mouse();
  std::optional<PointerEvent> translated;
  if (event.type == SDL_MOUSEMOTION) {
    translated = pointers_.Move(mouse, Vec2(event.motion.x, event.motion.y) * scale);
  } else if (event.type == SDL_MOUSEBUTTONDOWN) {
    translated = pointers_.Press(mouse, Vec2(event.button.x, event.button.y) * scale);
  } else {
    translated = pointers_.Release(mouse, Vec2(event.button.x, event.button.y) * scale);
  }
  if (translated) input.Push(*translated);
}

void Host::HandleTouch(Input& input, const SDL_Event& event) {
  // Touches that SDL makes up from the mouse are already handled as the mouse.
  if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
  // Touch positions are fractions of the window.
  const Vec2 point{event.tfinger.x * static_cast<float>(drawable_.x),
                   event.tfinger.y * static_cast<float>(drawable_.y)};
  const PointerSource finger = PointerSource::Touch(event.tfinger.fingerId);
  std::optional<PointerEvent> translated;
  if (event.type == SDL_FINGERDOWN) {
    translated = pointers_.Press(finger, point);
  } else if (event.type == SDL_FINGERMOTION) {
    translated = pointers_.Move(finger, point);
  } else {
    translated = pointers_.Release(finger, point);
  }
  if (translated) input.Push(*translated);
}

}  // namespace engine
