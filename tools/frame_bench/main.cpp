// frame_bench: measures the real game, drawn offscreen at the size of a phone's screen on a
// fixed clock, one case a run, and prints one line of JSON.
//
//   frame_bench level N              level N from the home's Play button to its win screen
//   frame_bench undrawn N            the same without drawing: its speed against real time
//   frame_bench screen NAME [S]      a screen as a player opens it, for S seconds (5)
//   frame_bench screens              the screens' names, one a line
//   frame_bench renderer             what draws
#include "frame_bench/cases.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kBadUsage = 2;

int Usage() {
  std::cerr
      << "usage: frame_bench level N | undrawn N | screen NAME [SECONDS] | screens | renderer\n";
  return kBadUsage;
}

int Run(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "level") {
    std::cout << frame_bench::MeasureLevel(std::stoi(args[1])) << std::endl;
  } else if (args.size() == 2 && args[0] == "undrawn") {
    std::cout << frame_bench::MeasureUndrawnLevel(std::stoi(args[1])) << std::endl;
  } else if ((args.size() == 2 || args.size() == 3) && args[0] == "screen") {
    const double seconds = args.size() == 3 ? std::stod(args[2]) : frame_bench::kScreenSeconds;
    std::cout << frame_bench::MeasureScreen(args[1], seconds) << std::endl;
  } else if (args.size() == 1 && args[0] == "screens") {
    for (const std::string& name : frame_bench::ScreenNames()) std::cout << name << "\n";
  } else if (args.size() == 1 && args[0] == "renderer") {
    std::cout << frame_bench::DescribeRenderer() << std::endl;
  } else {
    return Usage();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << "frame_bench: " << error.what() << "\n";
    return Usage();
  } catch (const std::exception& error) {
    std::cerr << "frame_bench: " << error.what() << std::endl;
    return 1;
  }
}
