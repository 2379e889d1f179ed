/*
 * Checks the two text inputs of the play tool, the script and the command line, by parsing
 * literals in memory without starting the game. Each test reads one good input field by field,
 * then loops over bad ones that must throw.
 */
#include "playtest/script.h"
#include "playtest/options.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

TEST(Script, ParsesStepsAndRejectsWhatCannotRun) {
  // The comment and the spaces before it are dropped, while the space inside the value stays.
  const auto steps = ParseScript("set PLAYER_ID Ann Lee  # a name\n\nwait 1.5\ntap Play\nstate\n");
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].rest, "PLAYER_ID Ann Lee");
  EXPECT_EQ(steps[1].args, std::vector<std::string>{"1.5"});
  EXPECT_EQ(steps[2].line, 4);

  // Order matters too: set passes as the first line above, but is refused after a wait.
  for (const char* bad : {"jump 3", "wait", "wait soon", "down 0.5", "play draw", "ads maybe",
                          "state now", "wait 1\nset A 1", "home soon", "where", "census 5"}) {
    EXPECT_THROW(ParseScript(bad), ScriptError) << bad;
  }
}

TEST(Options, ReadTheCommandLine) {
  const Options options =
      ParseOptions({"--seed", "7", "--size", "720x1280", "--date", "2026-03-01", "--phone", "-"});
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.width, 720);
  EXPECT_EQ(options.height, 1280);
  EXPECT_TRUE(options.phone);
  // --phone takes no value, so the lone dash after it is the script.
  EXPECT_EQ(options.script, "-");
  EXPECT_DOUBLE_EQ(LocalNoon("1970-01-02"), 86400 + 12 * 3600);

  for (const std::vector<std::string>& bad :
       std::vector<std::vector<std::string>>{{},
                                             {"--size", "big", "s"},
                                             {"--date", "2026-02-30", "s"},
                                             {"--fps", "0", "s"},
                                             {"--what", "s"},
                                             {"a", "b"}}) {
    EXPECT_THROW(ParseOptions(bad), std::invalid_argument);
  }
}

}  // namespace
}  // namespace playtest
