// Files read ahead of need, and what decoders made of them, kept in memory. The background
// scene loader fills it from a worker thread; loaders on the main thread take from it first and
// fall back to the disk.
#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

class FileCache {
 public:
  // Turns a file's bytes into something ready to use (pixels, a parsed document). Runs on the
  // worker; must not touch the graphics or audio device.
  using Decoder =
      std::function<std::any(const std::filesystem::path& path, const std::string& bytes)>;

  static FileCache& Instance();

  // Decoders by file ending, ".png" or ".json"; set up once at start-up.
  void SetDecoder(const std::string& extension, Decoder decoder);

  // Reads an asset (a path within the assets folder) and decodes it; safe from any thread.
  // Throws AssetError when the file cannot be read.
  void Preload(const std::string& relative_path);

  std::shared_ptr<const std::string> Bytes(const std::string& relative_path) const;
  // The decoded form, when the file was preloaded and has a decoder.
  std::optional<std::any> Decoded(const std::string& relative_path) const;
  void Clear();

 private:
  struct Entry {
    std::shared_ptr<const std::string> bytes;
    std::any decoded;
  };
  mutable std::mutex lock_;
  std::map<std::string, Entry> entries_;
  std::map<std::string, Decoder> decoders_;
};

// The whole of a file, or an AssetError naming it.
std::string ReadFileBytes(const std::filesystem::path& path);

// How many files have been read from the disk so far, by any loader and on any thread: a level
// that reads none while it plays never waits for the disk. Loaders that read through a library
// of their own count their reads with CountFileRead.
long long FilesRead();
void CountFileRead();

}  // namespace engine
