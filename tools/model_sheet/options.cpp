#include "model_sheet/options.h"

#include "engine/host/viewport.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace model_sheet {

const char* const kUsage =
    "usage: model_sheet [--size WxH] [--columns N] [--camera x,y,z [--look x,y,z] [--fov deg]]\n"
    "                   [--clip NAME [--at SECONDS]] [--morph NAME=WEIGHT ...] [--hide PREFIX ...] "
    "[--show NAME ...] OUT.png "
    "MODEL.glb...";

namespace {

constexpr int kLargestSide = 8192;  // beyond this an offscreen surface is refused anyway

float ReadFloat(std::string_view text, const std::string& what) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    throw OptionError(what + ": '" + std::string(text) + "' is not a number");
  }
  return value;
}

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

Morph ReadMorph(std::string_view text) {
  const size_t equals = text.find('=');
  if (equals == 0 || equals == std::string_view::npos) {
    throw OptionError("--morph takes NAME=WEIGHT");
  }
  return {std::string(text.substr(0, equals)), ReadFloat(text.substr(equals + 1), "--morph")};
}

class Reader {
 public:
  explicit Reader(const std::vector<std::string>& args) : args_(args) {}

  Options Read() {
    for (; at_ < args_.size(); ++at_) {
      const std::string& arg = args_[at_];
      if (arg.starts_with("--")) {
        Option(arg);
      } else {
        files_.push_back(arg);
      }
    }
    return Finish();
  }

 private:
  const std::string& Value(const std::string& option) {
    if (at_ + 1 >= args_.size()) throw OptionError(option + " needs a value");
    return args_[++at_];
  }

  CameraPose& Camera(const std::string& option) {
    if (!options_.camera) throw OptionError(option + " needs --camera before it");
    return *options_.camera;
  }

  void Option(const std::string& option) {
    if (option == "--size") {
      options_.size = ReadSize(Value(option));
    } else if (option == "--columns") {
      options_.columns = ReadInt(Value(option), option);
      if (*options_.columns < 1) throw OptionError("--columns: at least 1");
    } else if (option == "--camera") {
      options_.camera.emplace().position = ReadVector(Value(option), option);
    } else if (option == "--look") {
      Camera(option).look = ReadVector(Value(option), option);
    } else if (option == "--fov") {
      const float degrees = ReadFloat(Value(option), option);
      if (degrees <= 0 || degrees >= 180) throw OptionError("--fov: between 0 and 180 degrees");
      Camera(option).field_of_view = degrees;
    } else if (option == "--clip") {
      options_.clip = Value(option);
    } else if (option == "--at") {
      at_seen_ = true;
      options_.clip_seconds = ReadFloat(Value(option), option);
      if (options_.clip_seconds < 0) throw OptionError("--at: not before the clip's start");
    } else if (option == "--morph") {
      options_.morphs.push_back(ReadMorph(Value(option)));
    } else if (option == "--hide") {
      options_.hide.push_back(Value(option));
    } else if (option == "--show") {
      options_.show.push_back(Value(option));
    } else {
      throw OptionError("unknown option " + option);
    }
  }

  Options Finish() {
    if (at_seen_ && options_.clip.empty()) throw OptionError("--at needs --clip");
    if (options_.camera && options_.columns) {
      throw OptionError("--columns lays out a grid; --camera draws one view");
    }
    if (files_.size() < 2) throw OptionError("name the picture to write and at least one model");
    if (!files_.front().ends_with(".png")) {
      throw OptionError("the picture to write must end in .png: " + files_.front());
    }
    options_.output = files_.front();
    options_.models.assign(files_.begin() + 1, files_.end());
    return options_;
  }

  const std::vector<std::string>& args_;
  size_t at_ = 0;
  bool at_seen_ = false;
  Options options_;
  std::vector<std::string> files_;
};

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) { return Reader(args).Read(); }

}  // namespace model_sheet
