// The command line of the model sheet tool: the picture to write, the models to draw, and how to
// show them (a grid of framed models, or one view from a given camera pose).
#pragma once

#include "engine/math/types.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace model_sheet {

// A bad command line: what() is a line fit for the user.
class OptionError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// One view from a given place, for sets and scenes laid out in the world.
struct CameraPose {
  engine::Vec3 position{0, 0, 0};
  std::optional<engine::Vec3> look;  // none: the middle of the models' bounds
  float field_of_view = 40;          // vertical, degrees
};

struct Morph {
  std::string name;
  float weight = 0;
};

struct Options {
  std::optional<glm::ivec2> size;  // none: picked from the layout
  std::optional<int> columns;      // none: picked from the number of models
  std::optional<CameraPose> camera;
  std::string clip;        // empty: the models' rest pose
  float clip_seconds = 0;  // how far into the clip
  std::vector<Morph> morphs;
  // Nodes whose names begin with one of these are hidden, unless named in `show`: so one
  // outfit of a character can be drawn at a time.
  std::vector<std::string> hide;
  std::vector<std::string> show;
  std::string output;               // a .png file
  std::vector<std::string> models;  // within the assets folder, or absolute
};

// Throws OptionError.
Options ParseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace model_sheet
