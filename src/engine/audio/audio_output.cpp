#include "engine/audio/audio_output.h"

#include "engine/audio/mixer_channels.h"
#include "engine/audio/music_stream.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

namespace engine::audio {
namespace {

constexpr int kFrequency = 44100;
// The game's sounds are all mono and none is panned, so one channel plays them exactly as two
// would, and the decoded clips, which the mixer holds in its output's layout, take half the
// memory.
constexpr int kOutputChannels = 1;
// About 23 ms a buffer: short enough for taps to feel immediate.
constexpr int kChunkFrames = 1024;
// The driver that mixes into nothing, compiled into every SDL build.
constexpr const char* kDiscardingDriver = "dummy";

struct OutputState {
  Output output = Output::Closed;
  bool subsystem_started = false;  // SDL_InitSubSystem succeeded and must be paired
  unsigned generation = 1;
  int allocated = 0;
  std::map<int, std::vector<int>> free_blocks;  // block size -> first channels
};

OutputState& State() {
  static OutputState state;
  return state;
}

bool OpenMixer() {
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkFrames) != 0) return false;
  Mix_AllocateChannels(0);
  return true;
}

// Restarts SDL's audio on the discarding driver; false if even that fails. The hint keeps the
// mixer from restarting SDL's audio on the driver that just failed.
bool OpenSilentMixer() {
  OutputState& state = State();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kDiscardingDriver, SDL_HINT_OVERRIDE);
  bool started = false;
  if (state.subsystem_started) {
    SDL_AudioQuit();
    started = SDL_AudioInit(kDiscardingDriver) == 0;
  } else {
    state.subsystem_started = started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  const bool opened = started && OpenMixer();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return opened;
}

}  // namespace

Output Open() {
  OutputState& state = State();
  if (state.output != Output::Closed) return state.output;
  state.subsystem_started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (state.subsystem_started && OpenMixer()) {
    state.output = Output::Device;
    return state.output;
  }
  log::Warn("No sound device ({}): the game plays silently", SDL_GetError());
  state.output = OpenSilentMixer() ? Output::Silent : Output::Absent;
  return state.output;
}

void Close() {
  OutputState& state = State();
  if (state.output == Output::Closed) return;
  if (audio_detail::MixerOpen()) {
    Mix_HaltChannel(-1);
    audio_detail::EndStream();
    audio_detail::ClearClipCache();
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (state.subsystem_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  const unsigned next_generation = state.generation + 1;
  state = OutputState{};
  state.generation = next_generation;
}

}  // namespace engine::audio

namespace engine::audio_detail {

using audio::Output;
using audio::State;

bool MixerOpen() {
  const Output output = State().output;
  return output == Output::Device || output == Output::Silent;
}

bool ChannelBlock::Valid() const {
  return first >= 0 && generation == State().generation && MixerOpen();
}

ChannelBlock ReserveChannels(int count) {
  audio::Open();
  if (!MixerOpen() || count <= 0) return {};
  auto& state = State();
  std::vector<int>& spare = state.free_blocks[count];
  ChannelBlock block{.first = state.allocated, .count = count, .generation = state.generation};
  if (!spare.empty()) {
    block.first = spare.back();
    spare.pop_back();
  } else {
    state.allocated += count;
    Mix_AllocateChannels(state.allocated);
  }
  for (int channel = block.first; channel < block.first + count; ++channel) {
    Mix_Volume(channel, MIX_MAX_VOLUME);
  }
  return block;
}

void ReleaseChannels(ChannelBlock& block) {
  if (block.Valid()) {
    for (int channel = block.first; channel < block.first + block.count; ++channel) {
      Mix_HaltChannel(channel);
      Mix_Resume(channel);
    }
    State().free_blocks[block.count].push_back(block.first);
  }
  block = {};
}

}  // namespace engine::audio_detail
