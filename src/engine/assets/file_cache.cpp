/*
 * Reads files ahead of use and keeps their bytes or decoded form until taken or cleared. Preload
 * fills an entry; a decoder registered as Ahead runs there, one registered as OnUse runs later in
 * Decoded or Take. One lock guards both the entries and the decoders, but it is released while
 * files are read and decoders run, so slow work does not block other threads.
 */
#include "engine/assets/file_cache.h"

#include "engine/assets/asset_paths.h"
#include "engine/core/errors.h"

#include <algorithm>
#include <atomic>
#include <fstream>

namespace engine {

FileCache& FileCache::Instance() {
  static FileCache cache;
  return cache;
}

void FileCache::SetDecoder(const std::string& extension, Decoder decoder, Decoding when) {
  // The key is compared with what path::extension gives, so it must include the dot: ".png", not
  // "png".
  const std::lock_guard guard(lock_);
  decoders_[extension] = {std::move(decoder), when};
}

namespace {
std::atomic<long long> files_read{0};
}  // namespace

long long FilesRead() { return files_read.load(); }
void CountFileRead() { ++files_read; }

std::string ReadFileBytes(const std::filesystem::path& path) {
  // Counted before opening, so a failed attempt counts too.
  CountFileRead();
  // Opened at the end so that tellg gives the size; a failed tellg gives -1, which is raised to 0
  // below.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) throw AssetError(path.string(), "", "cannot be read");
  // Read straight into a string of the file's size: a stream buffer would hold a second copy.
  const std::streamoff size = file.tellg();
  std::string bytes(static_cast<size_t>(std::max<std::streamoff>(size, 0)), '\0');
  file.seekg(0);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw AssetError(path.string(), "", "cannot be read");
  }
  return bytes;
}

// Decoders are set once at start-up and never removed, so a found one outlives the lock.
const FileCache::Registered* FileCache::DecoderFor(const std::string& relative_path) const {
  const std::string extension = std::filesystem::path(relative_path).extension().string();
  const std::lock_guard guard(lock_);
  const auto found = decoders_.find(extension);
  return found == decoders_.end() ? nullptr : &found->second;
}

void FileCache::Preload(const std::string& relative_path) {
  const std::filesystem::path path = AssetPath(relative_path);
  auto bytes = std::make_shared<const std::string>(ReadFileBytes(path));
  const Registered* registered = DecoderFor(relative_path);
  std::any decoded;
  if (registered && registered->when == Decoding::Ahead) {
    decoded = registered->decoder(path, *bytes);
    // The decoded form replaces the bytes. When the decoder gives an empty result the bytes stay,
    // so Bytes can still serve them.
    if (decoded.has_value()) bytes.reset();
  }
  const std::lock_guard guard(lock_);
  entries_[relative_path] = {std::move(bytes), std::move(decoded)};
}

std::shared_ptr<const std::string> FileCache::Bytes(const std::string& relative_path) const {
  const std::lock_guard guard(lock_);
  const auto found = entries_.find(relative_path);
  // Null means either that the path has no entry or that its entry holds only the decoded form.
  return found == entries_.end() ? nullptr : found->second.bytes;
}

std::optional<std::any> FileCache::DecodeOnUse(
    const std::string& relative_path, const std::shared_ptr<const std::string>& bytes) const {
  const Registered* registered = DecoderFor(relative_path);
  // A decoder registered as Ahead is not tried again here: it already had its turn in Preload.
  if (!bytes || !registered || registered->when != Decoding::OnUse) return std::nullopt;
  std::any decoded = registered->decoder(AssetPath(relative_path), *bytes);
  if (!decoded.has_value()) return std::nullopt;
  return decoded;
}

std::optional<std::any> FileCache::Decoded(const std::string& relative_path) const {
  std::shared_ptr<const std::string> bytes;
  {
    const std::lock_guard guard(lock_);
    const auto found = entries_.find(relative_path);
    if (found == entries_.end()) return std::nullopt;
    if (found->second.decoded.has_value()) return found->second.decoded;
    bytes = found->second.bytes;
  }
  // The result is not stored, so each call for an OnUse file decodes it again.
  return DecodeOnUse(relative_path, bytes);
}

std::optional<std::any> FileCache::Take(const std::string& relative_path) {
  std::shared_ptr<const std::string> bytes;
  {
    const std::lock_guard guard(lock_);
    const auto found = entries_.find(relative_path);
    if (found == entries_.end()) return std::nullopt;
    if (found->second.decoded.has_value()) {
      // Moved out before the erase, which destroys the entry.
      std::optional<std::any> taken(std::move(found->second.decoded));
      entries_.erase(found);
      return taken;
    }
    bytes = found->second.bytes;
  }
  // If nothing could be decoded, the entry is left in place and its bytes remain available.
  std::optional<std::any> decoded = DecodeOnUse(relative_path, bytes);
  if (decoded) {
    const std::lock_guard guard(lock_);
    // Erased by key because the iterator found earlier may no longer be valid: the lock was
    // released during decoding.
    entries_.erase(relative_path);
  }
  return decoded;
}

void FileCache::Clear() {
  const std::lock_guard guard(lock_);
  // Bytes already handed out live on through their shared pointers, and the registered decoders
  // are kept.
  entries_.clear();
}

}  // namespace engine
