// The makers' logger: joins any number of values into one engine log line, information or
// error, with ", " between them (left out while the text so far is empty).
#pragma once

#include "engine/math/types.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Quillary::DebugUtils {

class Pelmer {
 public:
  static constexpr float kHeadLength = 0.25f;
  static constexpr float kHeadAngle = 20;

  // One value's text form; a missing value (nullptr, an empty optional) has none.
  struct Value {
    std::optional<std::string> text;
    Value(std::nullptr_t) {}  // NOLINT
    Value(const char* value)
        : text(value ? std::optional<std::string>(value) : std::nullopt) {}  // NOLINT
    Value(std::string value) : text(std::move(value)) {}                     // NOLINT
    Value(std::string_view value) : text(std::string(value)) {}              // NOLINT
    Value(bool value) : text(value ? "True" : "False") {}                    // NOLINT
    Value(int value) : text(std::to_string(value)) {}                        // NOLINT
    Value(long value) : text(std::to_string(value)) {}                       // NOLINT
    Value(long long value) : text(std::to_string(value)) {}                  // NOLINT
    Value(double value);                                                     // NOLINT
    template <class T>
    Value(const std::optional<T>& value) {  // NOLINT
      if (value) text = Value(*value).text;
    }
  };

  template <class... Values>
  static void Log(const Values&... values) {
    Write(Join({Value(values)...}), false);
  }
  template <class... Values>
  static void LogError(const Values&... values) {
    Write(Join({Value(values)...}), true);
  }
  // Numbered holes, "{0}" or "{0:00}", filled with the values; an empty format is "{0}".
  template <class... Values>
  static void LogFormat(std::string_view format, const Values&... values) {
    Write(Format(format, {Value(values)...}), false);
  }
  template <class... Values>
  static void LogErrorFormat(std::string_view format, const Values&... values) {
    Write(Format(format, {Value(values)...}), true);
  }

  static std::string ValidateFormat(std::string_view format);
  // The prefix of every line: empty.
  static std::string GetMethod(bool error = false);

  // An arrow from `pos` along `direction` with a two-line head, for the current frame.
  // Gizmo arrows and debug arrows draw alike here: both are the engine's debug lines.
  static void GizmosArrow(const engine::Vec3& pos, const engine::Vec3& direction,
                          float arrowHeadLength = kHeadLength, float arrowHeadAngle = kHeadAngle);
  static void GizmosArrow(const engine::Vec3& pos, const engine::Vec3& direction,
                          const engine::Color& color, float arrowHeadLength = kHeadLength,
                          float arrowHeadAngle = kHeadAngle);
  static void DebugArrow(const engine::Vec3& pos, const engine::Vec3& direction,
                         float arrowHeadLength = kHeadLength, float arrowHeadAngle = kHeadAngle);
  static void DebugArrow(const engine::Vec3& pos, const engine::Vec3& direction,
                         const engine::Color& color, float arrowHeadLength = kHeadLength,
                         float arrowHeadAngle = kHeadAngle);

  struct ArrowLines {
    engine::Vec3 shaft[2];
    engine::Vec3 heads[2][2];
  };
  // The three lines of an arrow: the shaft, and two head lines from its tip along the
  // direction turned about the vertical by 180 degrees plus and minus the head angle.
  static ArrowLines Arrow(const engine::Vec3& pos, const engine::Vec3& direction,
                          float arrowHeadLength, float arrowHeadAngle);

  static std::string Join(std::initializer_list<Value> values);
  static std::string Format(std::string_view format, std::initializer_list<Value> values);

 private:
  static void Write(const std::string& line, bool error);
  static void DrawArrow(const ArrowLines& arrow, const engine::Color& color);
};

}  // namespace Quillary::DebugUtils
