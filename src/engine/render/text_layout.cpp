#include "engine/render/text_layout.h"

#include <algorithm>

namespace engine {

namespace {

// Best fit stops shrinking here, however long the text.
constexpr float kSmallestFit = 0.05f;
constexpr int kFitSteps = 12;
// Forgives rounding in measurements of text that exactly fills its box.
constexpr float kFitSlack = 1e-3f;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::vector<std::string> BreakLines(const std::string& text, float width, float font_size,
                                    bool wrap, const MeasureText& measure) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : Split(text, '\n')) {
    if (!wrap) {
      lines.push_back(paragraph);
      continue;
    }
    // Greedy: each word goes on the current line if the line still fits; a word wider than
    // the box stands on a line of its own.
    const std::vector<std::string> words = Split(paragraph, ' ');
    std::string line = words.front();
    for (size_t i = 1; i < words.size(); ++i) {
      std::string longer = line + ' ' + words[i];
      if (measure(longer) * font_size <= width * (1 + kFitSlack)) {
        line = std::move(longer);
      } else {
        lines.push_back(std::move(line));
        line = words[i];
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

bool Fits(const TextLayout& layout, const TextBox& box, const MeasureText& measure) {
  if (layout.Height() > box.size.y * (1 + kFitSlack)) return false;
  return std::all_of(layout.lines.begin(), layout.lines.end(), [&](const std::string& line) {
    return measure(line) * layout.font_size <= box.size.x * (1 + kFitSlack);
  });
}

TextLayout LayOutAt(const std::string& text, const TextBox& box, float font_size,
                    const MeasureText& measure) {
  return {BreakLines(text, box.size.x, font_size, box.wrap, measure), font_size, box.line_spacing};
}

}  // namespace

float TextLayout::Height() const {
  if (lines.empty()) return 0;
  return font_size * (1 + static_cast<float>(lines.size() - 1) * line_spacing);
}

TextLayout LayOutText(const std::string& text, const TextBox& box, const MeasureText& measure) {
  TextLayout layout = LayOutAt(text, box, box.font_size, measure);
  if (!box.best_fit || Fits(layout, box, measure)) return layout;
  // The largest size that fits, by halving the range between one that fits and one that does
  // not.
  float fits = box.font_size * kSmallestFit;
  float too_big = box.font_size;
  TextLayout best = LayOutAt(text, box, fits, measure);
  for (int step = 0; step < kFitSteps; ++step) {
    const float middle = (fits + too_big) / 2;
    TextLayout trial = LayOutAt(text, box, middle, measure);
    if (Fits(trial, box, measure)) {
      fits = middle;
      best = std::move(trial);
    } else {
      too_big = middle;
    }
  }
  return best;
}

}  // namespace engine
