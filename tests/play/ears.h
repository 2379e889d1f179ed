// What the game played while a test listened: each clip with the game time it started at, for
// tests that check which voices came and on what timeline.
#pragma once

#include "engine/audio/played_sounds.h"

#include <algorithm>
#include <string>
#include <vector>

namespace playtest {

class Ears {
 public:
  Ears() {
    id_ = engine::audio::AddPlayListener([this](const engine::audio::PlayedSound& sound) {
      heard_.push_back({sound.time, sound.clip});
    });
  }
  ~Ears() { engine::audio::RemovePlayListener(id_); }
  Ears(const Ears&) = delete;
  Ears& operator=(const Ears&) = delete;

  void Clear() { heard_.clear(); }
  bool Empty() const { return heard_.empty(); }

  // How often one of the clips was heard.
  long Count(const std::vector<std::string>& clips) const {
    return static_cast<long>(Times(clips).size());
  }
  bool Heard(const std::string& clip) const { return Count({clip}) > 0; }

  // The times any of the clips was heard, in order.
  std::vector<double> Times(const std::vector<std::string>& clips) const {
    std::vector<double> times;
    for (const Heard_& each : heard_) {
      if (Among(each.clip, clips)) times.push_back(each.time);
    }
    return times;
  }
  // The first time any of the clips was heard at or after `from`; -1 when none was.
  double FirstFrom(double from, const std::vector<std::string>& clips) const {
    for (const Heard_& each : heard_) {
      if (each.time >= from && Among(each.clip, clips)) return each.time;
    }
    return -1;
  }
  // The first clip heard, for a message when none should have been.
  std::string First() const { return heard_.empty() ? "" : heard_.front().clip; }

 private:
  struct Heard_ {
    double time;
    std::string clip;
  };
  static bool Among(const std::string& clip, const std::vector<std::string>& clips) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
  }

  std::vector<Heard_> heard_;
  int id_ = -1;
};

}  // namespace playtest
