/*
 * Turns the words of a command line into Options, throwing OptionError at the first thing it
 * cannot take. Reader walks the words once, left to right: an option consumes the word after it,
 * the first bare word names the picture and later ones name models. The Read helpers turn one
 * value's text into a number, vector, size or pair. Rules that span several options wait for
 * Finish, since the words they compare may come in different orders.
 */
#include "model_sheet/options.h"

#include "engine/host/viewport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace model_sheet {

const char* const kUsage =
    "usage: model_sheet [--size WxH] [--columns N] [--effect-time SECONDS]\n"
    "                   [--camera x,y,z [--look x,y,z] [--fov deg]] [LOOK...] OUT.png\n"
    "                   MODEL.glb [LOOK...] [MODEL.glb [LOOK...]...]\n"
    "LOOK, before the first model for all of them, after one for it alone:\n"
    "  --clip NAME [--at SECONDS]  --morph NAME=WEIGHT  --hide PREFIX  --show NAME\n"
    "  --texture NODE=PATH  --effect NAME[@NODE]  --frame NODE  --distance D  --label TEXT";

namespace {

constexpr int kLargestSide = 8192;  // beyond this an offscreen surface is refused anyway

// Takes the whole text or throws; the second argument names the option in the message. from_chars
// stops quietly at the first foreign character, so the end is compared too: 2.5x parses as 2.5 but
// is refused. It also accepts inf and nan, which the finite test turns away before any caller's
// range check.
float ReadFloat(std::string_view text, const std::string& what) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    throw OptionError(what + ": '" + std::string(text) + "' is not a number");
  }
  return value;
}

// Same whole-text rule as ReadFloat, so 3.5 fails at the point; a number too large for an int is
// refused as well.
int ReadInt(std::string_view text, const std::string& what) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw OptionError(what + ": '" + std::string(text) + "' is not a whole number");
  }
  return value;
}

// "x,y,z"
engine::Vec3 ReadVector(std::string_view text, const std::string& what) {
  engine::Vec3 value{0, 0, 0};
  for (int axis = 0; axis < 3; ++axis) {
    const size_t comma = text.find(',');
    const bool last = axis == 2;
    // A comma must follow the first two numbers and none the third: 1,2 fails at the second axis,
    // 1,2,3,4 at the third.
    if (last != (comma == std::string_view::npos)) {
      throw OptionError(what + " takes three numbers, x,y,z");
    }
    value[axis] = ReadFloat(text.substr(0, comma), what);
    if (!last) text.remove_prefix(comma + 1);
  }
  return value;
}

// "WxH", each side at least one pixel, no wider than the game draws without bars.
glm::ivec2 ReadSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) throw OptionError("--size takes WxH, such as 720x960");
  const glm::ivec2 size{ReadInt(text.substr(0, cross), "--size"),
                        ReadInt(text.substr(cross + 1), "--size")};
  if (size.x < 1 || size.y < 1 || size.x > kLargestSide || size.y > kLargestSide) {
    throw OptionError("--size: each side from 1 to " + std::to_string(kLargestSide) + " pixels");
  }
  if (static_cast<float>(size.x) > static_cast<float>(size.y) * engine::kWidestAspect) {
    throw OptionError("--size: the game draws at most 3 wide for 4 high; wider shows bars");
  }
  return size;
}

// "NAME=VALUE", both given.
std::pair<std::string, std::string> ReadPair(std::string_view text, const std::string& what,
                                             const char* form) {
  // Splits at the first equals sign, so a=b=c gives the name a and the value b=c. An empty text
  // finds no sign and is refused too.
  const size_t equals = text.find('=');
  if (equals == 0 || equals == std::string_view::npos || equals + 1 == text.size()) {
    throw OptionError(what + " takes " + form);
  }
  return {std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))};
}

Morph ReadMorph(std::string_view text) {
  const auto [name, weight] = ReadPair(text, "--morph", "NAME=WEIGHT");
  return {name, ReadFloat(weight, "--morph")};
}

// "NAME" or "NAME@NODE".
EffectAt ReadEffect(std::string_view text) {
  const size_t at = text.find('@');
  if (text.empty() || at == 0 || (at != std::string_view::npos && at + 1 == text.size())) {
    throw OptionError("--effect takes NAME or NAME@NODE");
  }
  if (at == std::string_view::npos) return {std::string(text), ""};
  return {std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

// Reads the words in order. The looks of the models are copies of the shared one as it stood
// when each model was named, changed by the options that follow that model.
class Reader {
 public:
  // Holds only a reference to the words, which must outlive the reader.
  explicit Reader(const std::vector<std::string>& args) : args_(args) {}

  // For --clip walk out.png a.glb --at 1 b.glb, walk goes into the shared look, a.glb copies it
  // and gains the time 1, and b.glb copies the shared look again, so it has walk at time 0.
  Options Read() {
    for (; at_ < args_.size(); ++at_) {
      const std::string& arg = args_[at_];
      if (arg.starts_with("--")) {
        Option(arg);
      } else if (options_.output.empty()) {
        options_.output = arg;
      } else {
        options_.models.push_back(arg);
        looks_.push_back(looks_.front());
      }
    }
    return Finish();
  }

 private:
  // A look being read, and whether it was given a time into its clip.
  struct PendingLook {
    Look look;
    bool timed = false;
  };

  // Moves the position on to the value, so the loop in Read steps past it next. The word is taken
  // whatever it looks like, which lets a value begin with a minus sign or even two dashes.
  const std::string& Value(const std::string& option) {
    if (at_ + 1 >= args_.size()) throw OptionError(option + " needs a value");
    return args_[++at_];
  }

  CameraPose& Camera(const std::string& option) {
    if (!options_.camera) throw OptionError(option + " needs --camera before it");
    return *options_.camera;
  }

  // The last entry of looks_ is the shared look until a model is named, then the newest model's,
  // so LookOption need not know which one it changes.
  void Option(const std::string& option) {
    if (!SheetOption(option) && !LookOption(option, looks_.back())) {
      throw OptionError("unknown option " + option);
    }
  }

  // Options of the whole picture, wherever they are written.
  bool SheetOption(const std::string& option) {
    if (option == "--size") {
      options_.size = ReadSize(Value(option));
    } else if (option == "--columns") {
      options_.columns = ReadInt(Value(option), option);
      if (*options_.columns < 1) throw OptionError("--columns: at least 1");
    } else if (option == "--effect-time") {
      options_.effect_seconds = ReadFloat(Value(option), option);
      if (options_.effect_seconds < 0) throw OptionError("--effect-time: not below nothing");
    } else if (option == "--camera") {
      // emplace starts a fresh pose, so a second --camera also drops the --look and --fov given
      // before it.
      options_.camera.emplace().position = ReadVector(Value(option), option);
    } else if (option == "--look") {
      Camera(option).look = ReadVector(Value(option), option);
    } else if (option == "--fov") {
      const float degrees = ReadFloat(Value(option), option);
      if (degrees <= 0 || degrees >= 180) throw OptionError("--fov: between 0 and 180 degrees");
      Camera(option).field_of_view = degrees;
    } else {
      return false;
    }
    return true;
  }

  // Options of how a model is shown: of all of them before the first model, else of the last.
  bool LookOption(const std::string& option, PendingLook& pending) {
    Look& look = pending.look;
    if (option == "--clip") {
      look.clip = Value(option);
    } else if (option == "--at") {
      // Remembered apart from the seconds, because --at 0 leaves them at their default and Finish
      // still has to ask for a clip.
      pending.timed = true;
      look.clip_seconds = ReadFloat(Value(option), option);
      if (look.clip_seconds < 0) throw OptionError("--at: not before the clip's start");
    } else if (option == "--morph") {
      // Lists grow: a model's own entries are added to those copied from the shared look, while
      // single values such as the clip are replaced.
      look.morphs.push_back(ReadMorph(Value(option)));
    } else if (option == "--hide") {
      look.hide.push_back(Value(option));
    } else if (option == "--show") {
      look.show.push_back(Value(option));
    } else if (option == "--texture") {
      const auto [node, path] = ReadPair(Value(option), option, "NODE=PATH");
      look.textures.push_back({node, path});
    } else if (option == "--effect") {
      look.effects.push_back(ReadEffect(Value(option)));
    } else if (option == "--distance") {
      look.distance = ReadFloat(Value(option), option);
      if (*look.distance <= 0) throw OptionError("--distance: more than nothing");
    } else if (option == "--frame") {
      look.frame = Value(option);
    } else if (option == "--label") {
      look.label = Value(option);
    } else {
      return false;
    }
    return true;
  }

  Options Finish() {
    // The shared look's time is copied into each model's, so the models' own tell it all.
    for (size_t i = 1; i < looks_.size(); ++i) {
      // Not checked while reading, since --at may come before --clip, or stand in the shared look
      // with each model naming its own clip.
      const PendingLook& pending = looks_[i];
      if (pending.timed && pending.look.clip.empty()) throw OptionError("--at needs --clip");
    }
    const bool distant = std::any_of(looks_.begin(), looks_.end(),
                                     [](const PendingLook& each) { return each.look.distance; });
    if (options_.camera && (options_.columns || distant)) {
      throw OptionError("--columns and --distance lay out a grid; --camera draws one view");
    }
    // A model is only recorded once the output has a name, so this one test covers a missing
    // picture too.
    if (options_.models.empty()) {
      throw OptionError("name the picture to write and at least one model");
    }
    // Catches a forgotten picture name: with a.glb b.glb the first model would be taken as the
    // file to write. The match is case-sensitive, so .PNG is refused.
    if (!options_.output.ends_with(".png")) {
      throw OptionError("the picture to write must end in .png: " + options_.output);
    }
    // Leaves out the shared look at index 0, so looks[i] belongs to models[i].
    for (size_t i = 1; i < looks_.size(); ++i) options_.looks.push_back(looks_[i].look);
    return options_;
  }

  const std::vector<std::string>& args_;
  size_t at_ = 0;
  Options options_;
  // The shared look first, then one a model.
  std::vector<PendingLook> looks_{1};
};

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) { return Reader(args).Read(); }

}  // namespace model_sheet
