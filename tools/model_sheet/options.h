// The command line of the model sheet tool: the picture to write, the models to draw, and how to
// show them (a grid of framed models, or one view from a given camera pose). Options written
// before the first model apply to every model; those written after a model apply to its cell
// alone, so one sheet can show a character in many feelings, outfits or effects.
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

// A picture laid on the meshes of the nodes of that name, as the game swaps a head's skin.
struct TextureSwap {
  std::string node;
  std::string path;  // within the assets folder, or absolute
};

// A particle effect of the game's, by name, playing at a node (none: the model's top).
struct EffectAt {
  std::string name;
  std::string node;
};

// How one model is shown.
struct Look {
  std::string clip;        // empty: the model's rest pose
  float clip_seconds = 0;  // how far into the clip
  std::vector<Morph> morphs;
  // Nodes whose names begin with one of these are hidden, unless named in `show`: so one
  // outfit of a character can be drawn at a time.
  std::vector<std::string> hide;
  std::vector<std::string> show;
  std::vector<TextureSwap> textures;
  std::vector<EffectAt> effects;
  std::string frame;  // a node whose meshes the cell is framed on; empty: the whole model
  // The cell seen from this far with the game's lens, at the scale a player's screen shows it,
  // instead of framed to fill the cell.
  std::optional<float> distance;
  std::string label;  // a caption under the model; empty: none
};

struct Options {
  std::optional<glm::ivec2> size;  // none: picked from the layout
  std::optional<int> columns;      // none: picked from the number of models
  std::optional<CameraPose> camera;
  float effect_seconds = 1.5f;      // how long effects play before the picture is taken
  std::string output;               // a .png file
  std::vector<std::string> models;  // within the assets folder, or absolute
  std::vector<Look> looks;          // one a model, in the same order
};

// Throws OptionError.
Options ParseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace model_sheet
