/*
 * Builds the whole message before the base class is constructed, and keeps file and field for
 * callers.
 */
#include "engine/core/errors.h"

namespace engine {

namespace {
// "a.json", "speed", "missing" give "a.json, field 'speed': missing"; an empty field gives
// "a.json: missing".
std::string Describe(const std::string& file, const std::string& field,
                     const std::string& problem) {
  std::string text = file;
  if (!field.empty()) text += ", field '" + field + "'";
  return text + ": " + problem;
}
}  // namespace

AssetError::AssetError(const std::string& file, const std::string& field,
                       const std::string& problem)
    : std::runtime_error(Describe(file, field, problem)), file_(file), field_(field) {}

}  // namespace engine
