// Files read ahead of need, and what decoders made of them, kept in memory. The background
// scene loader fills it from a worker thread; loaders on the main thread take from it first and
// fall back to the disk. A file whose decoder runs ahead keeps only its decoded form (the bytes
// would be a second copy that nobody reads). One whose decoder runs on use keeps its bytes, which
// are decoded when asked for: pictures are several times larger decoded than packed, and a
// player never sees many of them.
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
  // worker, or for a decoder that runs on use on the thread that asks; must not touch the
  // graphics or audio device.
  using Decoder =
      std::function<std::any(const std::filesystem::path& path, const std::string& bytes)>;
  enum class Decoding { Ahead, OnUse };

  static FileCache& Instance();

  // Decoders by file ending, ".png" or ".json"; set up once at start-up.
  void SetDecoder(const std::string& extension, Decoder decoder, Decoding when = Decoding::Ahead);

  // Reads an asset (a path within the assets folder) and, when its decoder runs ahead, decodes
  // it; safe from any thread. Throws AssetError when the file cannot be read or decoded.
  void Preload(const std::string& relative_path);

  // The bytes of a preloaded file whose decoder does not run ahead.
  std::shared_ptr<const std::string> Bytes(const std::string& relative_path) const;
  // The decoded form of a preloaded file that has a decoder; one that runs on use decodes a
  // fresh copy (throwing AssetError when it cannot) and the cache keeps the bytes.
  std::optional<std::any> Decoded(const std::string& relative_path) const;
  // The decoded form, handed over and forgotten: for a user that keeps what it makes of it for
  // good (pixels sent to the GPU), so the cache need not hold a copy as well.
  std::optional<std::any> Take(const std::string& relative_path);
  void Clear();

 private:
  struct Entry {
    std::shared_ptr<const std::string> bytes;
    std::any decoded;
  };
  struct Registered {
    Decoder decoder;
    Decoding when = Decoding::Ahead;
  };
  const Registered* DecoderFor(const std::string& relative_path) const;
  // Decodes a kept file's bytes with its on-use decoder; nothing when it has none.
  std::optional<std::any> DecodeOnUse(const std::string& relative_path,
                                      const std::shared_ptr<const std::string>& bytes) const;

  mutable std::mutex lock_;
  std::map<std::string, Entry> entries_;
  std::map<std::string, Registered> decoders_;
};

// The whole of a file, or an AssetError naming it.
std::string ReadFileBytes(const std::filesystem::path& path);

// How many files have been read from the disk so far, by any loader and on any thread: a level
// that reads none while it plays never waits for the disk. Loaders that read through a library
// of their own count their reads with CountFileRead.
long long FilesRead();
void CountFileRead();

}  // namespace engine
