#include "engine/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacerTest, NextDeadlineKeepsTheBeatAndNeverCatchesUpInABurst) {
  using std::chrono::milliseconds;
  const FramePacer::Clock::time_point start{};
  const milliseconds period{16};
  struct Case {
    milliseconds now;
    milliseconds expected;
  };
  const Case cases[] = {
      {milliseconds(3), milliseconds(16)},   // early: wait for the beat
      {milliseconds(16), milliseconds(16)},  // exactly on time
      {milliseconds(40), milliseconds(40)},  // a slow frame: begin again from now, not at 16
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FramePacer::NextDeadline(start, start + c.now, period), start + c.expected)
        << c.now.count();
  }
}

}  // namespace
}  // namespace engine
