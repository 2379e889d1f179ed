/*
 * Turns an asset path into a clip whose samples are shared through a cache keyed by the normalised
 * file path. Load opens the audio output first, because Decode chooses by it: with no mixer it
 * checks only the header, otherwise it keeps the file packed for streaming or unpacks it into a
 * chunk.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/asset_paths.h"
#include "engine/assets/file_cache.h"
#include "engine/audio/audio_clip_samples.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/mixer_channels.h"
#include "engine/audio/music_stream.h"
#include "engine/core/errors.h"

#include <SDL_mixer.h>

#include <array>
#include <fstream>
#include <unordered_map>

namespace engine {
namespace {

// Every sound effect is shorter: together they take about 5 MB decoded, and the music alone
// would take as much again.
constexpr float kLongestKeptDecoded = 10;

using SampleCache = std::unordered_map<std::string, std::shared_ptr<const AudioClip::Samples>>;

SampleCache& Cache() {
  static SampleCache cache;
  return cache;
}

// Works from the mixer's output format, in which the chunk's bytes are held. At 44100 Hz, 16 bits
// and one channel a frame is 2 bytes, so 88200 bytes last one second. Gives zero when no mixer is
// open to ask.
float SecondsOf(const Mix_Chunk& chunk) {
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0) return 0;
  const int frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  return static_cast<float>(chunk.alen) / static_cast<float>(frame_bytes * frequency);
}

// Without a mixer nothing can be decoded; the file must at least say that it is a sound.
void CheckSoundHeader(const std::filesystem::path& file) {
  std::array<char, 12> head{};
  std::ifstream in(file, std::ios::binary);
  in.read(head.data(), head.size());
  // Cut to the bytes really read, so a short file fails the size test before substr(8, 4) could
  // throw.
  const std::string_view text(head.data(), static_cast<size_t>(in.gcount()));
  const bool wave =
      text.size() == head.size() && text.starts_with("RIFF") && text.substr(8, 4) == "WAVE";
  const bool ogg = text.starts_with("OggS");
  if (!wave && !ogg) throw AssetError(file.string(), "", "not a WAV or Ogg sound");
}

std::shared_ptr<const AudioClip::Samples> Decode(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    throw AssetError(file.string(), "", "no such sound file");
  }
  auto samples = std::make_shared<AudioClip::Samples>();
  if (!audio_detail::MixerOpen()) {
    CountFileRead();
    CheckSoundHeader(file);
    return samples;
  }
  samples->packed = ReadFileBytes(file);
  // A long sound is streamed as it plays; a short one is decoded here, once.
  float stream_seconds = 0;
  // A sound whose length can't be told, or of exactly ten seconds, is decoded below.
  if (audio_detail::StreamLength(*samples, stream_seconds) &&
      stream_seconds > kLongestKeptDecoded) {
    samples->streamed = true;
    samples->seconds = stream_seconds;
    return samples;
  }
  samples->Unpack();
  if (!samples->chunk) {
    throw AssetError(file.string(), "", std::string("cannot decode the sound: ") + Mix_GetError());
  }
  samples->seconds = SecondsOf(*samples->chunk);
  // The chunk now holds the sound, so the file's bytes can go; later Unpack calls return early on
  // the chunk.
  samples->packed = {};
  return samples;
}

}  // namespace

void AudioClip::Samples::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

void AudioClip::Samples::Unpack() const {
  if (streamed || chunk || packed.empty() || !audio_detail::MixerOpen()) return;
  SDL_RWops* source = SDL_RWFromConstMem(packed.data(), static_cast<int>(packed.size()));
  // SDL_mixer frees the source even when decoding fails; the chunk is then null, which Decode
  // reports as an error.
  if (source) chunk.reset(Mix_LoadWAV_RW(source, /*freesrc=*/1));
}

const AudioClip::Samples& AudioClip::Data() const {
  samples_->Unpack();
  return *samples_;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view asset_path) {
  // "sounds/win.ogg" is named "win".
  return Load(asset_path, std::filesystem::path(asset_path).stem().string());
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view asset_path, std::string name) {
  audio::Open();
  const std::filesystem::path file = AssetPath(asset_path).lexically_normal();
  // Inserts an empty slot for a new file. The reference stays good if the map grows while
  // decoding.
  auto& slot = Cache()[file.string()];
  if (!slot) {
    try {
      slot = Decode(file);
    } catch (...) {
      // Removes the empty slot, so a later Load tries the file again.
      Cache().erase(file.string());
      throw;
    }
  }
  return std::make_shared<const AudioClip>(std::move(name), file, slot);
}

AudioClip::AudioClip(std::string name, std::filesystem::path file,
                     std::shared_ptr<const Samples> samples)
    : name_(std::move(name)), file_(std::move(file)), samples_(std::move(samples)) {}

float AudioClip::Length() const { return samples_->seconds; }

}  // namespace engine

namespace engine::audio_detail {
// Drops the cache's share only: samples that a clip still holds live as long as it does.
void ClearClipCache() { Cache().clear(); }
}  // namespace engine::audio_detail
