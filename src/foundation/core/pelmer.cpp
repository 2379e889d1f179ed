/*
 * Builds log lines and debug arrows. The logging templates turn their arguments into text values,
 * Join or Format makes one string of them, and Write adds the prefix and picks the log level. On
 * the drawing side Arrow only computes end points, and the public arrow calls pass them to
 * DrawArrow with a given or the default colour.
 */
#include "foundation/core/pelmer.h"

#include "engine/core/log.h"
#include "engine/render/debug_lines.h"

#include <cctype>
#include <vector>

namespace Quillary::DebugUtils {

Pelmer::Value::Value(double value) {
  // A float arrives here widened to double, so 0.1f prints as 0.10000000149011612.
  std::string formatted = fmt::format("{}", value);
  text = std::move(formatted);
}

std::string Pelmer::Join(std::initializer_list<Value> values) {
  std::string line;
  for (const Value& value : values) {
    const std::string part = value.text.value_or("");
    // A missing value counts as empty text but keeps its separator once the line has begun: "a",
    // nullptr, "b" gives "a, , b", while nullptr, "b" gives just "b".
    if (line.empty()) {
      line += part;
    } else {
      line += ", " + part;
    }
  }
  return line;
}

std::string Pelmer::ValidateFormat(std::string_view format) {
  return format.empty() ? "{0}" : std::string(format);
}

std::string Pelmer::GetMethod(bool) { return ""; }

namespace {
// A hole's text: the value, zero-padded when the hole asks for it ("{1:00}").
std::string FillHole(const std::string& value, std::string_view padding) {
  // Only a run of zeros pads: "7" with "00" becomes "07", "123" stays whole, and padding such as
  // "0.0" is ignored.
  const bool all_zeros =
      !padding.empty() && padding.find_first_not_of('0') == std::string_view::npos;
  if (!all_zeros || value.size() >= padding.size()) return value;
  return std::string(padding.size() - value.size(), '0') + value;
}
}  // namespace

std::string Pelmer::Format(std::string_view format, std::initializer_list<Value> values) {
  const std::string pattern = ValidateFormat(format);
  const std::vector<Value> list(values);
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string::npos;
    // A brace opens a hole only when a digit follows it and a closing brace comes later;
    // otherwise, as in "{}" or "{name}", the character is copied as it stands.
    if (close == std::string::npos || i + 1 >= close || !std::isdigit(pattern[i + 1])) {
      out += pattern[i];
      continue;
    }
    const std::string_view hole(pattern.data() + i + 1, close - i - 1);
    const size_t colon = hole.find(':');
    const size_t index = std::stoul(std::string(hole.substr(0, colon)));
    const std::string_view padding = colon == std::string_view::npos ? "" : hole.substr(colon + 1);
    // An index past the last value counts as empty text, so "{5:00}" with two values still gives
    // "00".
    const std::string value = index < list.size() ? list[index].text.value_or("") : "";
    out += FillHole(value, padding);
    i = close;
  }
  return out;
}

namespace {
// The colour of an arrow drawn without one.
constexpr engine::Color kArrowColor{1, 1, 1, 1};
}  // namespace

Pelmer::ArrowLines Pelmer::Arrow(const engine::Vec3& pos, const engine::Vec3& direction,
                                 float arrowHeadLength, float arrowHeadAngle) {
  const engine::Vec3 tip = pos + direction;
  const auto head = [&](float turn) {
    // The half turn points the head lines back along the shaft; the default 20 degrees gives turns
    // of 200 and 160. Normalising keeps the head's length independent of the shaft's, and needs a
    // direction that is not zero.
    const engine::Vec3 along = engine::FromEuler({0, turn, 0}) * glm::normalize(direction);
    return tip + along * arrowHeadLength;
  };
  return {{pos, tip}, {{tip, head(180 + arrowHeadAngle)}, {tip, head(180 - arrowHeadAngle)}}};
}

void Pelmer::DrawArrow(const ArrowLines& arrow, const engine::Color& color) {
  engine::debug::AddLine(arrow.shaft[0], arrow.shaft[1], color);
  for (const auto& head : arrow.heads) engine::debug::AddLine(head[0], head[1], color);
}

void Pelmer::GizmosArrow(const engine::Vec3& pos, const engine::Vec3& direction,
                         float arrowHeadLength, float arrowHeadAngle) {
  DrawArrow(Arrow(pos, direction, arrowHeadLength, arrowHeadAngle), kArrowColor);
}

void Pelmer::GizmosArrow(const engine::Vec3& pos, const engine::Vec3& direction,
                         const engine::Color& color, float arrowHeadLength, float arrowHeadAngle) {
  DrawArrow(Arrow(pos, direction, arrowHeadLength, arrowHeadAngle), color);
}

void Pelmer::DebugArrow(const engine::Vec3& pos, const engine::Vec3& direction,
                        float arrowHeadLength, float arrowHeadAngle) {
  DrawArrow(Arrow(pos, direction, arrowHeadLength, arrowHeadAngle), kArrowColor);
}

void Pelmer::DebugArrow(const engine::Vec3& pos, const engine::Vec3& direction,
                        const engine::Color& color, float arrowHeadLength, float arrowHeadAngle) {
  DrawArrow(Arrow(pos, direction, arrowHeadLength, arrowHeadAngle), color);
}

void Pelmer::Write(const std::string& line, bool error) {
  const std::string message = GetMethod(error) + line;
  if (error) {
    engine::log::Error(message);
  } else {
    engine::log::Info(message);
  }
}

}  // namespace Quillary::DebugUtils
