/*
 * Halves an RGBA image one level at a time: HalfSize gathers a two-by-two block for each output
 * channel and hands it to one of two averages. Colour marked sRGB goes through two lookup tables,
 * decoded to linear and encoded back; alpha and plain data are averaged as bytes. The tables are
 * built on first use and shared by later calls.
 */
#include "engine/render/mip_chain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;
constexpr int kByteLevels = 256;
// Fine enough that each 8-bit output level is reached from its own linear values.
constexpr int kLinearSteps = 4096;

float SrgbToLinear(float value) {
  return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float value) {
  return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

const std::array<float, kByteLevels>& DecodeTable() {
  static const auto table = [] {
    std::array<float, kByteLevels> values{};
    for (int i = 0; i < kByteLevels; ++i) values[i] = SrgbToLinear(static_cast<float>(i) / 255);
    return values;
  }();
  return table;
}

const std::array<std::uint8_t, kLinearSteps + 1>& EncodeTable() {
  // One entry more than the steps, so that full white, index 4096, has its own.
  static const auto table = [] {
    std::array<std::uint8_t, kLinearSteps + 1> values{};
    for (int i = 0; i <= kLinearSteps; ++i) {
      const float srgb = LinearToSrgb(static_cast<float>(i) / kLinearSteps);
      values[i] = static_cast<std::uint8_t>(std::lround(std::clamp(srgb, 0.0f, 1.0f) * 255));
    }
    return values;
  }();
  return table;
}

// Two black and two white bytes decode to a sum of 2, so the mean 0.5 picks entry 2048, which
// holds 188; averaging the bytes would give 128, visibly darker.
std::uint8_t AverageLinear(const std::array<std::uint8_t, 4>& bytes) {
  const auto& decode = DecodeTable();
  float sum = 0;
  for (const std::uint8_t byte : bytes) sum += decode[byte];
  return EncodeTable()[static_cast<size_t>(std::lround(sum / 4 * kLinearSteps))];
}

std::uint8_t AverageBytes(const std::array<std::uint8_t, 4>& bytes) {
  // Adding 2 before dividing rounds to nearest: 1, 1, 1, 0 sums to 3 and gives 1, not 0.
  const int sum = bytes[0] + bytes[1] + bytes[2] + bytes[3];
  return static_cast<std::uint8_t>((sum + 2) / 4);
}

}  // namespace

MipLevel HalfSize(const MipLevel& source, bool srgb) {
  MipLevel half;
  half.width = std::max(1, source.width / 2);
  half.height = std::max(1, source.height / 2);
  half.rgba.resize(static_cast<size_t>(half.width) * half.height * kChannels);
  const auto at = [&source](int column, int row, int channel) {
    // Matters where a side is one pixel: it stays 1, and the block's second column or row reads
    // the first again.
    column = std::min(column, source.width - 1);
    row = std::min(row, source.height - 1);
    return source.rgba[(static_cast<size_t>(row) * source.width + column) * kChannels + channel];
  };
  for (int row = 0; row < half.height; ++row) {
    for (int column = 0; column < half.width; ++column) {
      const int left = column * 2;
      const int top = row * 2;
      for (int channel = 0; channel < kChannels; ++channel) {
        const std::array<std::uint8_t, 4> block{at(left, top, channel), at(left + 1, top, channel),
                                                at(left, top + 1, channel),
                                                at(left + 1, top + 1, channel)};
        const bool linear = srgb && channel != kAlpha;
        half.rgba[(static_cast<size_t>(row) * half.width + column) * kChannels + channel] =
            linear ? AverageLinear(block) : AverageBytes(block);
      }
    }
  }
  return half;
}

}  // namespace engine
