/*
 * Runs one benchmark case per call and answers it as a line of JSON. Each measuring function
 * builds its own BenchSession from stored values that put the player at the wanted level or room,
 * drives it through Play or another control, and brackets the stretch of interest with
 * StartMeasuring and StopMeasuring. The bot plays levels to their end. Screens come from one table
 * that supplies the name, the stored state, the control to press and the popup expected at the
 * end. A case that does not get where it should throws, so it yields no figures.
 */
#include "frame_bench/cases.h"

#include "engine/host/host.h"
#include "foundation/startup/mini_game_controller.h"
#include "frame_bench/bench_session.h"
#include "frame_bench/furnished_rooms.h"
#include "playtest/bot.h"
#include "state/game_base.h"

#include <GLES3/gl3.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

namespace frame_bench {

namespace {

using playtest::Bot;
using playtest::Goal;
using Tovima::GameManagers::MiniGameController;
using Tovima::Minigame::MiniGameType;

// The stretch after Play is pressed that counts as the level's start: the move from the home
// to the level and its first moments, where whatever a level sets up shows as a long frame.
constexpr double kStartSeconds = 1.5;
constexpr int kWonLevel = 1;   // the card game
constexpr int kLostLevel = 2;  // the tray game: the card game cannot be lost

// MeasureLevel nests this object under "start" and "play"; MeasureScreen adds its own keys to it
// directly, so a new key here must not be "case" or "peak_rss_mib".
nlohmann::json ToJson(const playtest::BenchResult& result) {
  return {{"frames", result.frames},         {"p50_ms", result.p50_ms},
          {"p99_ms", result.p99_ms},         {"max_ms", result.max_ms},
          {"draws", result.draws},           {"triangles", result.triangles},
          {"files_read", result.files_read}, {"shaders_compiled", result.shaders_compiled}};
}

// A type without a case here comes out as "?" and the run goes on.
std::string_view GameName(MiniGameType type) {
  switch (type) {
    case MiniGameType::LeftOrRight1:
      return "card game";
    case MiniGameType::LeftOrRight2:
      return "tray game";
    case MiniGameType::YesOrNo1:
      return "dial and drag";
    case MiniGameType::YesOrNo2:
      return "drink trick";
    case MiniGameType::Draw:
      return "drawing";
    case MiniGameType::ToothpasteChallenge:
      return "toothpaste";
    case MiniGameType::SneakyKiss:
      return "sneaky kiss";
  }
  return "?";
}

// Stored values are text, so level 2 is stored as "2".
StoredValues AtLevel(int level) {
  return {{std::string(GameBase::CURRENT_LEVEL), std::to_string(level)}};
}

// Presses Play and runs the level's start; answers the kind of game that started.
MiniGameType StartLevel(BenchSession& session) {
  // Read before the tap, so that any game time the tap takes counts toward kStartSeconds.
  const double pressed = session.Driver().Time();
  session.Tap("Play");
  session.RunUntil(pressed, kStartSeconds);
  // A game that exists but is not activated by now counts as not started, the same as none at all.
  const Tovima::Minigame::IMiniGame* game = MiniGameController::Current();
  if (!game || !game->Activated()) throw std::runtime_error("no level started after Play");
  return game->GetMiniGameType();
}

// The bot answers with an empty string on success and otherwise with what went wrong, which
// becomes the exception's text.
void PlayTo(playtest::Driver& driver, Goal goal) {
  const std::string problem = Bot(driver).Play(goal, kLongestLevel);
  if (!problem.empty()) throw std::runtime_error(problem);
}

// Game seconds played over wall seconds taken: 60 game seconds run in 2 real ones give 30. Both
// clocks are read only after StartLevel, so the launch and the level's first moments are left out.
double UndrawnTimesRealTime(int level) {
  BenchSession session(false, AtLevel(level));
  StartLevel(session);
  const double game_start = session.Driver().Time();
  const auto start = std::chrono::steady_clock::now();
  PlayTo(session.Driver(), Goal::Win);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return (session.Driver().Time() - game_start) / wall;
}

// How a screen is reached from the home.
enum class Before { Nothing, WinLevel, LoseLevel };

// Rows are filled by position, so the order of the fields matters; a row that stops early keeps
// the defaults of the rest.
struct ScreenCase {
  std::string name;     // what the command line calls it
  std::string title;    // what the table calls it
  std::string popup;    // the popup on top once it is open
  std::string control;  // pressed on the home to open it; empty: the screen is the home
  Before before = Before::Nothing;
  // Set only for the room shop, where it makes StoredFor choose room progress over a level.
  std::optional<TypeRoom> room;
  bool furnished = false;
};

// Built on the first call and never changed after, so references into it stay valid for the whole
// run.
const std::vector<ScreenCase>& ScreenCases() {
  static const std::vector<ScreenCase> cases = [] {
    std::vector<ScreenCase> made = {
        {"home", "home", "MainPopup", ""},
        {"daily", "daily reward", "DailyPopup", "Daily"},
        {"shop", "shop", "ShopPopup", "Shop"},
        {"skins", "skins", "SkinPopup", "Skins"},
        {"settings", "settings", "SettingPopup", "Settings"},
    };
    struct NamedRoom {
      TypeRoom room;
      std::string name;
      std::string title;
    };
    const NamedRoom rooms[] = {{TypeRoom::LivingRoom, "living", "living room"},
                               {TypeRoom::BedRoom, "bedroom", "bedroom"},
                               {TypeRoom::KitChen, "kitchen", "kitchen"}};
    for (const NamedRoom& room : rooms) {
      for (const bool furnished : {false, true}) {
        // The living room gives "room-living" and then "room-living-furnished"; the other rooms
        // follow in the same way.
        made.push_back({"room-" + room.name + (furnished ? "-furnished" : ""),
                        "room shop, " + room.title + (furnished ? ", furnished" : ", bare"),
                        "RoomPopup", "Decorate", Before::Nothing, room.room, furnished});
      }
    }
    // No control for these two: the popup comes up by itself when the level ends.
    made.push_back({"win", "win", "WinPopup", "", Before::WinLevel});
    made.push_back({"lose", "lose", "LosePopup", "", Before::LoseLevel});
    return made;
  }();
  return cases;
}

// Screens opened straight from the home need nothing stored beyond what the session sets up
// itself, so they get an empty list.
StoredValues StoredFor(const ScreenCase& screen) {
  if (screen.room) return screen.furnished ? FurnishedRooms(*screen.room) : BareRooms(*screen.room);
  if (screen.before == Before::WinLevel) return AtLevel(kWonLevel);
  if (screen.before == Before::LoseLevel) return AtLevel(kLostLevel);
  return {};
}

}  // namespace

std::string MeasureLevel(int level) {
  nlohmann::json result = {{"case", "level " + std::to_string(level)}};
  BenchSession session(true, AtLevel(level));
  playtest::Driver& driver = session.Driver();
  // Done before measuring starts, so that what the home sends to the renderer is not charged to
  // the level's start.
  session.WarmUp();
  driver.StartMeasuring();
  result["game"] = GameName(StartLevel(session));
  result["start"] = ToJson(driver.StopMeasuring());
  // Nothing is run between the two measurements, so the play figures take up where the start
  // figures end.
  driver.StartMeasuring();
  PlayTo(driver, Goal::Win);
  result["play"] = ToJson(driver.StopMeasuring());
  // A peak for the whole process so far, the launch and the home included, not for the measured
  // stretch alone.
  result["peak_rss_mib"] = PeakResidentMiB();
  return result.dump();
}

std::string MeasureUndrawnLevel(int level) {
  nlohmann::json result = {{"case", "level " + std::to_string(level)}};
  result["times_real_time"] = UndrawnTimesRealTime(level);
  result["peak_rss_mib"] = PeakResidentMiB();
  return result.dump();
}

const std::vector<std::string>& ScreenNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> made;
    for (const ScreenCase& screen : ScreenCases()) made.push_back(screen.name);
    return made;
  }();
  return names;
}

std::string MeasureScreen(const std::string& name, double seconds) {
  const auto& cases = ScreenCases();
  // Looked up before the session is built, so an unknown name fails without launching the game.
  const auto found = std::find_if(cases.begin(), cases.end(), [&name](const ScreenCase& screen) {
    return screen.name == name;
  });
  if (found == cases.end()) throw std::invalid_argument("no screen named " + name);
  const ScreenCase& screen = *found;

  BenchSession session(true, StoredFor(screen));
  playtest::Driver& driver = session.Driver();
  if (screen.before != Before::Nothing) {
    StartLevel(session);
    // The whole level is played before measuring begins; only the popup it ends in is measured.
    PlayTo(driver, screen.before == Before::WinLevel ? Goal::Win : Goal::Lose);
  }
  session.WarmUp();
  driver.StartMeasuring();
  // Read before the tap, so the opening is part of the time: with 5 seconds, measuring ends 5 game
  // seconds after the press. Without a control, the screen already up is simply run that long.
  const double opened = driver.Time();
  if (!screen.control.empty()) session.Tap(screen.control);
  session.RunUntil(opened, seconds);
  const playtest::BenchResult measured = driver.StopMeasuring();
  // Checked after measuring has stopped, so that the popup has had the full time to open and the
  // check adds nothing to the figures.
  if (!driver.OnTop(screen.popup)) {
    throw std::runtime_error(screen.popup + " was not on top after " + std::to_string(seconds) +
                             " s");
  }
  // Without this, the figures of a bare room could be reported under the furnished title.
  if (screen.furnished && !CurrentRoomFurnished()) {
    throw std::runtime_error("the room shop did not take the stored decoration as complete");
  }
  nlohmann::json result = ToJson(measured);
  result["case"] = screen.title;
  result["peak_rss_mib"] = PeakResidentMiB();
  return result.dump();
}

std::string DescribeRenderer() {
  constexpr int kSide = 16;
  // Not used by name again, but it must stay in scope: glGetString needs a current context.
  // Nothing is drawn, so a tiny picture will do.
  const auto host = engine::Host::OpenOffscreen(kSide, kSide);
  const auto text = [](GLenum name) {
    // glGetString answers null on an error, and a std::string must not be made from null.
    const auto* chars = reinterpret_cast<const char*>(glGetString(name));
    return std::string(chars ? chars : "?");
  };
  return nlohmann::json{{"renderer", text(GL_RENDERER)}, {"version", text(GL_VERSION)}}.dump();
}

}  // namespace frame_bench
