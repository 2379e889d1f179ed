// Writes small 16-bit mono WAV files for tests, so that no test needs a shipped sound.
#pragma once

#include "support/temp_folder.h"

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test_audio {

inline constexpr int kSampleRate = 44100;

// A clip of `seconds` holding one sample value throughout.
inline std::vector<int16_t> Constant(float seconds, int16_t level) {
  return std::vector<int16_t>(static_cast<size_t>(seconds * kSampleRate), level);
}

inline void WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  const auto put32 = [&out](uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) out.put(static_cast<char>((value >> (8 * byte)) & 0xff));
  };
  const auto put16 = [&out](uint16_t value) {
    out.put(static_cast<char>(value & 0xff));
    out.put(static_cast<char>(value >> 8));
  };
  const auto data_bytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  out.write("RIFF", 4);
  put32(36 + data_bytes);
  out.write("WAVEfmt ", 8);
  put32(16);  // size of the format block
  put16(1);   // PCM
  put16(1);   // mono
  put32(kSampleRate);
  put32(kSampleRate * 2);  // bytes a second
  put16(2);                // bytes a frame
  put16(16);               // bits a sample
  out.write("data", 4);
  put32(data_bytes);
  for (int16_t sample : samples) put16(static_cast<uint16_t>(sample));
}

using test_support::TempFolder;

}  // namespace test_audio
