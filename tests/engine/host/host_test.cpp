#include "engine/host/host.h"

#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets an environment variable for a scope, or clears it, and puts it back after.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(HostTest, OffscreenHasTheSizeAskedAndFeedsInputItsViewport) {
  const auto host = Host::OpenOffscreen(800, 600);
  EXPECT_EQ(host->DrawableSize(), glm::ivec2(800, 600));
  EXPECT_EQ(host->GameViewport(), (PixelRect{175, 0, 450, 600}));
  Input input;
  host->PumpEvents(input);
  EXPECT_EQ(input.ScreenSize(), Vec2(450, 600));
  EXPECT_FALSE(host->Minimised());
  EXPECT_FALSE(host->QuitRequested());
  const double before = host->Now();
  EXPECT_GE(host->Now(), before);
}

TEST(HostTest, TerminateAndInterruptOnlyAskToQuit) {
  for (const int signal : {SIGTERM, SIGINT}) {
    const auto host = Host::OpenOffscreen(90, 160);
    ASSERT_FALSE(host->QuitRequested());
    std::raise(signal);  // the process goes on: the handler only sets a flag
    EXPECT_TRUE(host->QuitRequested()) << signal;
  }
}

TEST(HostTest, WithoutADisplayOpeningAWindowSaysSo) {
  struct Case {
    const char* name;
    const char* driver;
  };
  const Case cases[] = {
      {"the X11 driver asked for by name", "x11"},
      // Left to itself SDL falls back to a surface nobody sees; that is no window either.
      // (Unless a console display is reachable, which test machines do not have.)
      {"whatever SDL finds", nullptr},
  };
  const ScopedEnvironment display("DISPLAY", nullptr);
  const ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
  for (const Case& c : cases) {
    const ScopedEnvironment driver("SDL_VIDEODRIVER", c.driver);
    try {
      Host::OpenWindow({});
      ADD_FAILURE() << c.name << ": a window opened without a display";
    } catch (const HostError& error) {
      EXPECT_NE(std::string(error.what()).find("display"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace engine
