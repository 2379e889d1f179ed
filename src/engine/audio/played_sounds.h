// What the sources played, told to whoever listens: the playtest driver keeps the list of sounds
// a run made, and a tool may show them. Every start of a clip is told, whether or not a device
// could be opened.
#pragma once

#include <functional>
#include <string>

namespace engine::audio {

struct PlayedSound {
  double time = 0;      // the world's game time in seconds; zero without a world
  long long frame = 0;  // the world's frame count
  std::string clip;     // the clip's name
  std::string source;   // the name of the object that carries the source
  bool loop = false;
};

using PlayListener = std::function<void(const PlayedSound&)>;

// Registers a listener, called on the main thread at each start of a clip; returns its id.
int AddPlayListener(PlayListener listener);
void RemovePlayListener(int id);

// Tells every listener; called by the sources.
void TellPlayed(const PlayedSound& played);

}  // namespace engine::audio
