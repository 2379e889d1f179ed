/*
 * Advances a game runtime frame by frame with a fixed time step, feeds it pointer events and reads
 * back its popups, controls, texts and resource counts. Pointer events and waits alike go through
 * RunFrames to Frame, so a running measurement times them all. The renderer exists only if
 * graphics were asked for; without it Draw, Shot and StartMeasuring throw std::logic_error. Stored
 * values are set first, then Launch starts the game, and frames run after that. Played sounds
 * gather through a listener until StateJson reports them and empties the list.
 */
#include "playtest/driver.h"

#include "engine/host/viewport.h"

#include "content/game_runtime.h"
#include "engine/assets/file_cache.h"
#include "engine/audio/played_sounds.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/core/type_name.h"
#include "foundation/popups/base_popup_controller.h"

#include "services/ads/ads.h"
#include "services/services.h"

#include <malloc.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <random>
#include <stdexcept>

namespace playtest {

namespace {

using Tovima::UI::Popups::BasePopup;
using Tovima::UI::Popups::PopupController;

// Draws random names until one is new: create_directory answers false when the folder already
// exists, so the folder of another run is not taken over.
std::filesystem::path NewTemporaryFolder() {
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto folder =
        std::filesystem::temp_directory_path() / ("playtest-" + std::to_string(entropy()));
    if (std::filesystem::create_directory(folder)) return folder;
  }
  throw std::runtime_error("cannot make a temporary folder");
}

// The whole text has to be a number within int: "12" passes, while "12a", "+12", "3000000000" and
// the empty text do not. "12a" still leaves 12 in value, so it counts only when the answer is
// true.
bool ReadsAsInteger(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Visits every object of every loaded scene.
template <class Visit>
void EachObject(const engine::World& world, const Visit& visit) {
  // A lambda cannot name itself, so it is handed itself as self to recurse. Parents come before
  // their children, which gives callers the tree order.
  const auto walk = [&visit](const engine::GameObject& object, const auto& self) -> void {
    visit(object);
    for (const auto& child : object.Children()) self(*child, self);
  };
  for (const auto& scene : world.Scenes()) {
    for (const auto& root : scene->Roots()) walk(*root, walk);
  }
}

// The object must have a RectTransform, since the pointer is used unchecked. Corners 0 and 2 lie
// across from each other, so their midpoint is the centre even of a rotated rectangle.
engine::Vec2 CanvasCentre(const engine::GameObject& object) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  engine::Vec3 corners[4];
  rect->WorldCorners(corners);
  return engine::Vec2((corners[0] + corners[2]) * 0.5f);
}

nlohmann::json StoredValues() {
  nlohmann::json stored = nlohmann::json::object();
  if (!engine::PrefStore::HasCurrent()) return stored;
  for (const auto& [key, value] : engine::PrefStore::Current().Keys()) {
    if (const int* number = std::get_if<int>(&value)) {
      stored[key] = *number;
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
      stored[key] = *text;
    }
  }
  return stored;
}

}  // namespace

Driver::Driver(const Options& options, bool graphics) : fps_(options.fps) {
  if (options.data) {
    data_folder_ = *options.data;
    std::filesystem::create_directories(data_folder_);
  } else {
    data_folder_ = NewTemporaryFolder();
    temporary_data_ = true;
  }
  if (graphics) {
    host_ = engine::Host::OpenOffscreen(options.width, options.height);
    renderer_ = std::make_unique<engine::Renderer>(*host_);
  }
  runtime_ = content::GameRuntime::Create(
      {data_folder_, options.seed, LocalNoon(options.date), options.phone, true});
  if (!runtime_)
    throw std::runtime_error("another copy of the game holds " + data_folder_.string());
  // The game's screen is the window's portrait part, as the host gives it on a real window.
  const engine::PixelRect viewport = engine::GameViewportFor({options.width, options.height});
  runtime_->SetScreenSize(viewport.width, viewport.height);
  sound_listener_ =
      engine::audio::AddPlayListener([this](const engine::audio::PlayedSound& played) {
        sounds_.emplace_back(played.time, played.clip);
      });
}

Driver::~Driver() {
  engine::audio::RemovePlayListener(sound_listener_);
  // The runtime goes before the renderer and the renderer before the host it was built on, the
  // reverse of how they were made. The folder is deleted last, once the runtime is gone, and only
  // if this driver made it; a failure there is ignored because a destructor must not throw.
  runtime_.reset();
  renderer_.reset();
  host_.reset();
  if (temporary_data_) {
    std::error_code ignored;
    std::filesystem::remove_all(data_folder_, ignored);
  }
}

void Driver::Set(const std::string& key, const std::string& value) {
  int number = 0;
  // The type follows from the text alone: 007 is stored as the integer 7, 7x as text.
  if (ReadsAsInteger(value, number)) {
    runtime_->Store().SetInt(key, number);
  } else {
    runtime_->Store().SetString(key, value);
  }
}

void Driver::Launch() { runtime_->Start(); }

void Driver::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

void Driver::Frame() {
  if (!measuring_) {
    runtime_->Tick(static_cast<float>(FrameSeconds()));
    return;
  }
  using Clock = std::chrono::steady_clock;
  // The time spans the tick, the drawing and the wait for it; without Finish it would cover little
  // more than handing the commands over, since GL may work through them later.
  const auto start = Clock::now();
  runtime_->Tick(static_cast<float>(FrameSeconds()));
  Draw();
  renderer_->Finish();  // waits for the frame to be drawn
  frame_ms_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  const auto stats = renderer_->LastFrame();
  measured_.draws = std::max(measured_.draws, stats.draw_calls);
  measured_.triangles = std::max(measured_.triangles, stats.triangles);
}

void Driver::RunSeconds(double seconds) {
  // Rounds to the nearest whole frame: at 60 frames a second 0.5 s runs 30 frames, 0.01 s one and
  // 0.005 s none.
  RunFrames(static_cast<int>(std::lround(seconds * fps_)));
}

double Driver::Time() const { return runtime_->World().Time().UnscaledTime(); }

engine::Vec2 Driver::ScreenSize() const { return runtime_->World().GetInput().ScreenSize(); }

engine::Vec2 Driver::ToPixels(engine::Vec2 fraction) const { return fraction * ScreenSize(); }

void Driver::Down(engine::Vec2 fraction) {
  // Kept in pixels because Up has no position of its own and lifts at the last point of Down or
  // Move. On a 540 by 960 screen the fraction (0.5, 0.25) is pixel (270, 240).
  pointer_ = ToPixels(fraction);
  runtime_->World().GetInput().Push({engine::PointerEvent::Kind::Down, 0, pointer_});
  RunFrames(1);
}

void Driver::Move(engine::Vec2 fraction) {
  pointer_ = ToPixels(fraction);
  runtime_->World().GetInput().Push({engine::PointerEvent::Kind::Move, 0, pointer_});
  RunFrames(1);
}

void Driver::Up() {
  runtime_->World().GetInput().Push({engine::PointerEvent::Kind::Up, 0, pointer_});
  RunFrames(1);
}

void Driver::TapAt(engine::Vec2 screen) {
  Down(screen / ScreenSize());
  Up();
}

namespace {
// A popup by its class's own name, without its namespace: what a script calls it.
std::string ClassName(const BasePopup& popup) {
  const std::string full = Quillary::Utils::Demangle(typeid(popup));
  const size_t colons = full.rfind("::");
  return colons == std::string::npos ? full : full.substr(colons + 2);
}
}  // namespace

std::vector<std::string> Driver::Popups() const {
  std::vector<std::string> names;
  if (!PopupController::HasInstance()) return names;
  for (BasePopup* popup : PopupController::Instance().Stack()) names.push_back(ClassName(*popup));
  return names;
}

bool Driver::OnTop(const std::string& popup_class) const {
  if (!PopupController::HasInstance()) return false;
  BasePopup* top = PopupController::Instance().Current();
  if (!top || ClassName(*top) != popup_class) return false;
  // A popup can be on top of the stack and still refuse input, while its object is inactive or its
  // canvas groups are not interactable.
  return top->Owner().ActiveInHierarchy() &&
         engine::CanvasGroup::EffectOn(top->Owner()).interactable;
}

std::vector<Control> Driver::UsableControls() const {
  std::vector<Control> controls;
  const engine::CanvasSystem& canvas = runtime_->Canvas();
  EachObject(runtime_->World(), [&](const engine::GameObject& object) {
    const auto* button = object.GetComponent<engine::Button>();
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return;
    const engine::Vec2 centre = CanvasCentre(object);
    // A finger reaches only what is on the screen, and only the piece on top there.
    const engine::Vec2 screen = canvas.CanvasToScreen(centre);
    if (screen.x < 0 || screen.y < 0 || screen.x > ScreenSize().x || screen.y > ScreenSize().y) {
      return;
    }
    // Only the centre is tested, so a button covered there is left out even if its edges show.
    if (!canvas.Reaches(object, centre)) return;
    // The object pointer is borrowed from the scene; frames run later may destroy the object, so
    // list the controls anew after them.
    controls.push_back({object.Name(), canvas.CanvasToScreen(centre), &object});
  });
  return controls;
}

std::vector<std::string> Driver::Texts() const {
  std::vector<std::string> texts;
  EachObject(runtime_->World(), [&](const engine::GameObject& object) {
    const auto* text = object.GetComponent<engine::Text>();
    if (!text || !text->IsActiveAndEnabled() || text->text.empty()) return;
    if (engine::CanvasGroup::EffectOn(object).alpha <= 0 || text->color.a <= 0) return;
    texts.push_back(text->text);
  });
  return texts;
}

std::string Driver::StateJson() {
  nlohmann::json state;
  state["time"] = Time();
  state["popups"] = Popups();
  state["stored"] = StoredValues();
  std::vector<std::string> names;
  for (const Control& control : UsableControls()) {
    if (std::find(names.begin(), names.end(), control.name) == names.end()) {
      names.push_back(control.name);
    }
  }
  state["controls"] = names;
  state["texts"] = Texts();
  nlohmann::json sounds = nlohmann::json::array();
  // Each entry becomes a pair such as [1.5, "click"]. Clearing afterwards means a second call
  // reports only the sounds played since the first.
  for (const auto& [when, clip] : sounds_) sounds.push_back({when, clip});
  sounds_.clear();
  state["sounds"] = sounds;
  const Census census = TakeCensus();
  state["objects"] = census.objects;
  state["tweens"] = census.tweens;
  return state.dump();
}

namespace {

long AdListeners() {
  const services::AdEvents& events = services::Current().Ads().Events();
  return static_cast<long>(
      events.rewarded_completed.ListenerCount() + events.interstitial_completed.ListenerCount() +
      events.rewarded_skipped.ListenerCount() + events.rewarded_revenue_paid.ListenerCount() +
      events.banner_revenue_paid.ListenerCount() +
      events.interstitial_revenue_paid.ListenerCount());
}

long ResidentKb() {
  long pages = 0;
  long resident = 0;
  std::ifstream statm("/proc/self/statm");
  if (!(statm >> pages >> resident)) return 0;
  // The first two fields of statm count pages, total and then resident. With pages of 4096 bytes,
  // 2500 resident pages give 2500 * 4 = 10000 KB.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

Census Driver::TakeCensus() const {
  Census census;
  EachObject(runtime_->World(), [&census](const engine::GameObject&) { ++census.objects; });
  census.tweens = runtime_->World().Tweens().Count();
  census.listeners =
      static_cast<long>(Quillary::Observer::EventDispatcher::ListenerCount()) + AdListeners();
  census.gpu_objects = engine::gl::LiveNames();
  census.heap_kb = static_cast<long>(mallinfo2().uordblks / 1024);
  census.rss_kb = ResidentKb();
  return census;
}

void Driver::Draw() {
  if (!renderer_) throw std::logic_error("drawing needs a graphics context");
  renderer_->Draw(runtime_->DrawList(), engine::Canvas::UnitsPerPixel(ScreenSize()));
}

void Driver::Shot(const std::filesystem::path& file) {
  Draw();
  if (!renderer_->SaveScreenshot(file)) throw std::runtime_error("cannot write " + file.string());
}

BenchResult Driver::Bench(double seconds) {
  StartMeasuring();
  // These are seconds of game time: 2 s at 60 frames a second measures 120 frames, however long
  // they take to run.
  RunSeconds(seconds);
  return StopMeasuring();
}

void Driver::StartMeasuring() {
  if (!renderer_) throw std::logic_error("measuring frames needs a graphics context");
  measuring_ = true;
  frame_ms_.clear();
  measured_ = {};
  // Until StopMeasuring these two hold the counters' readings at the start, which it subtracts
  // from the readings at the end.
  measured_.files_read = engine::FilesRead();
  measured_.shaders_compiled = engine::gl::ShadersCompiled();
}

BenchResult Driver::StopMeasuring() {
  measuring_ = false;
  BenchResult result = measured_;
  result.files_read = engine::FilesRead() - measured_.files_read;
  result.shaders_compiled = engine::gl::ShadersCompiled() - measured_.shaders_compiled;
  // With no frame run the times stay zero, and times.back() below is not reached on an empty list.
  if (frame_ms_.empty()) return result;
  std::vector<double> times = frame_ms_;
  std::sort(times.begin(), times.end());
  // Picks from the sorted times by rank, without interpolating: of 120 frames p50 is index 60 and
  // p99 index 118, as 118.8 is cut down. The min keeps a share of 1 inside the list.
  const auto at = [&times](double share) {
    return times[std::min(times.size() - 1,
                          static_cast<size_t>(share * static_cast<double>(times.size())))];
  };
  result.frames = static_cast<int>(times.size());
  result.p50_ms = at(0.5);
  result.p99_ms = at(0.99);
  result.max_ms = times.back();
  return result;
}

}  // namespace playtest
