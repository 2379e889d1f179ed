// A sound as the game names it: the samples of a .wav or .ogg asset and a name. A file is read
// and checked once; every clip of that file shares its samples, so loading a clip again is
// cheap. A short sound is decoded when loaded and kept decoded; a long one (music) is streamed
// as it plays.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
 public:
  struct Samples;

  // The clip of an asset path within the assets folder ("sounds/win.ogg"; an absolute path is
  // taken as it is), named after the file or as given. Throws AssetError naming the file when it
  // is missing or cannot be decoded.
  static std::shared_ptr<const AudioClip> Load(std::string_view asset_path);
  static std::shared_ptr<const AudioClip> Load(std::string_view asset_path, std::string name);

  AudioClip(std::string name, std::filesystem::path file, std::shared_ptr<const Samples> samples);

  const std::string& Name() const { return name_; }
  const std::filesystem::path& File() const { return file_; }
  // Seconds of sound; zero where no mixer could be opened.
  float Length() const;
  // Whether two clips play the very same decoded samples.
  bool SharesSamplesWith(const AudioClip& other) const { return samples_ == other.samples_; }
  // The samples, decoded now if they are not yet.
  const Samples& Data() const;

 private:
  std::string name_;
  std::filesystem::path file_;
  std::shared_ptr<const Samples> samples_;
};

}  // namespace engine
