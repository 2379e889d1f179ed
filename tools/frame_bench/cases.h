// What the benchmark measures, each case in a run of its own: one of the first seven levels
// (one of each kind of game) from the home's Play button to its win screen, or one screen as a
// player opens it. Each answers one line of JSON.
#pragma once

#include <string>
#include <vector>

namespace frame_bench {

// How long a screen is measured, and the longest a level may take to play, in game seconds.
constexpr double kScreenSeconds = 5;
constexpr double kLongestLevel = 180;

// Level `level` played for a win, drawn: the first seconds after Play is pressed (`start`) and
// the rest until the win screen (`play`) are measured apart.
std::string MeasureLevel(int level);
// The same level undrawn: how many times faster than real time the game itself runs, and its
// resident size without a renderer. A run of its own, for the heap a drawn run leaves behind
// is not given back to the system.
std::string MeasureUndrawnLevel(int level);

// The names MeasureScreen takes, in the order of the table.
const std::vector<std::string>& ScreenNames();
// One screen, from the press that opens it (its opening included) for `seconds`.
std::string MeasureScreen(const std::string& name, double seconds);

// The renderer the measurements draw with, as OpenGL names it.
std::string DescribeRenderer();

}  // namespace frame_bench
