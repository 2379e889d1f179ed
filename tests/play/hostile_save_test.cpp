// A save or remote settings that were broken or tampered with still start a playable game: the
// home screen shows, the balance is never negative, and the next level plays to its win.
#include "engine/core/log.h"
#include "play_kit.h"
#include "playtest/bot.h"
#include "playtest/driver.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace playtest {
namespace {

namespace fs = std::filesystem;

constexpr double kHomeWithin = 10;
constexpr double kLongestLevel = 120;
constexpr double kCountingSeconds = 3;
constexpr const char* kSave = "prefs.db";
constexpr const char* kRemote = "remote-config.json";

using Values = std::vector<std::pair<std::string, std::string>>;

// A player past the first level, whose next level is a short one (the toothpaste challenge).
const Values kReturning = {
    {"IS_START_LV1", "1"}, {"IS_FIRST_PLAYING", "0"}, {"CURRENT_LEVEL", "14"}};

struct Hostile {
  const char* name;
  Values values;                               // stored through the game's own store
  std::function<void(const fs::path&)> spoil;  // done to a whole save file before launch
  const char* remote = nullptr;                // the remote settings file, as it arrives
};

void Cut(const fs::path& save) { fs::resize_file(save, fs::file_size(save) / 3); }
void Overwrite(const fs::path& save, const std::string& bytes) {
  fs::remove(save.string() + "-wal");
  fs::remove(save.string() + "-shm");
  std::ofstream(save, std::ios::binary | std::ios::trunc) << bytes;
}

const Hostile kCases[] = {
    {"a truncated file",
     {},
     [](const fs::path& save) {
       fs::remove(save.string() + "-wal");
       Cut(save);
     }},
    {"a file of garbage",
     {},
     [](const fs::path& save) { Overwrite(save, std::string(4096, '\x5a') + "not a database"); }},
    {"an empty file", {}, [](const fs::path& save) { Overwrite(save, ""); }},
    {"texts where numbers belong",
     {{"TOTAL_COIN", "lots"},
      {"CURRENT_LEVEL", "three"},
      {"CHEST_WIN", "x"},
      {"CURRENT_SKIN_MAIN", "red"},
      {"CURRENT_ROOM", "kitchen"}}},
    {"huge numbers",
     {{"TOTAL_COIN", "2147483647"},
      {"CURRENT_LEVEL", "2147483647"},
      {"CHEST_WIN", "2147483647"},
      {"CLAIMED_DAY", "2147483647"},
      {"TOTAL_CLAIMED_DAYS", "2147483647"}}},
    {"negative numbers",
     {{"TOTAL_COIN", "-250"},
      {"CURRENT_LEVEL", "-3"},
      {"CHEST_WIN", "-40"},
      {"CLAIMED_DAY", "-1"},
      {"CURRENT_ROOM", "-2"}}},
    {"an unknown skin",
     {{"CURRENT_SKIN_MAIN", "9999"}, {"CURRENT_SKIN_ID_CHEST", "-7"}, {"Skin9999", "1"}}},
    {"broken room texts",
     {{"DATALVROOM", "{not json"},
      {"DATABEDROOM", "[]"},
      {"DATAKITCHEN", R"({"ListItemRoomsDatas": 5})"},
      {"CURRENT_ROOM", "7"}}},
    {"broken dates",
     {{"LAST_DAILY_REWARD_CLAIM", "tomorrow"}, {"DATE_TIME_START", "9999-99-99T99:99:99"}}},
    {"remote settings that are no JSON", {}, nullptr, "{\"FOPCLWTOA\": "},
    {"remote settings of the wrong shape", {}, nullptr, R"(["ITLCORD", 5])"},
    {"remote settings out of range",
     {},
     nullptr,
     R"({"FOPCLWTOA": "-5", "ITLCORD": "2147483647", "CLWSDS": "0", "IS_SHOW_BANNER": "-1"})"},
};

Options WithData(const fs::path& folder) {
  Options options;
  options.data = folder;
  return options;
}

void SetAll(Driver& driver, const Values& values) {
  for (const auto& [key, value] : values) driver.Set(key, value);
}

bool Press(Driver& driver, const std::string& name) {
  for (const Control& control : driver.UsableControls()) {
    if (control.name == name) {
      driver.TapAt(control.screen);
      return true;
    }
  }
  return false;
}

// Whether a label on screen shows a number below zero, as a balance read as it was stored would.
bool ShowsANegativeNumber(const Driver& driver) {
  for (const std::string& text : driver.Texts()) {
    if (text.size() > 1 && text[0] == '-' && std::isdigit(static_cast<unsigned char>(text[1]))) {
      return true;
    }
  }
  return false;
}

void RunUntilHome(Driver& driver) {
  const double deadline = driver.Time() + kHomeWithin;
  while (!driver.OnTop("MainPopup") && driver.Time() < deadline) driver.RunFrames(1);
}

class HostileSave : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileSave, StillStartsAPlayableGame) {
  const Hostile& each = GetParam();
  {
    const fs::path data = NewFolder("hostile-save");
    if (each.spoil) {
      // A real save of a player some way in, spoilt once the game has closed it.
      {
        Driver before(WithData(data), false);
        SetAll(before, kReturning);
        before.Set("TOTAL_COIN", "1200");
        before.Launch();
        RunUntilHome(before);
      }
      each.spoil(data / kSave);
    }
    if (each.remote) std::ofstream(data / kRemote) << each.remote;
    const int errors = engine::log::ErrorCount();
    {
      Driver driver(WithData(data), false);
      SetAll(driver, kReturning);
      SetAll(driver, each.values);
      driver.Launch();
      RunUntilHome(driver);
      ASSERT_TRUE(driver.OnTop("MainPopup"));
      EXPECT_FALSE(ShowsANegativeNumber(driver));
      ASSERT_TRUE(Press(driver, "Play"));
      EXPECT_EQ(Bot(driver).Play(Goal::Win, kLongestLevel), "");
      EXPECT_GE(GameBase::TotalCoin(), 0);
      EXPECT_FALSE(ShowsANegativeNumber(driver));
      ASSERT_TRUE(Press(driver, "Home"));
      RunUntilHome(driver);
      EXPECT_TRUE(driver.OnTop("MainPopup"));
      driver.RunSeconds(kCountingSeconds);  // the coin counter counts up to the new balance
      EXPECT_FALSE(ShowsANegativeNumber(driver));
    }
    // Read as well as it can be, a broken save is no fault of the program's.
    EXPECT_EQ(engine::log::ErrorCount(), errors) << "errors were logged";
    fs::remove_all(data);
  }
}

std::string CaseName(const ::testing::TestParamInfo<Hostile>& info) {
  std::string name;
  bool upper = true;
  for (const char letter : std::string(info.param.name)) {
    if (!std::isalnum(static_cast<unsigned char>(letter))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
    upper = false;
  }
  return name;
}

void PrintTo(const Hostile& each, std::ostream* out) { *out << each.name; }

INSTANTIATE_TEST_SUITE_P(Saves, HostileSave, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace playtest
