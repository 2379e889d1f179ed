#include "engine/assets/file_cache.h"

#include "engine/assets/asset_paths.h"
#include "engine/core/errors.h"

#include <atomic>
#include <fstream>
#include <sstream>

namespace engine {

FileCache& FileCache::Instance() {
  static FileCache cache;
  return cache;
}

void FileCache::SetDecoder(const std::string& extension, Decoder decoder) {
  const std::lock_guard guard(lock_);
  decoders_[extension] = std::move(decoder);
}

namespace {
std::atomic<long long> files_read{0};
}  // namespace

long long FilesRead() { return files_read.load(); }
void CountFileRead() { ++files_read; }

std::string ReadFileBytes(const std::filesystem::path& path) {
  CountFileRead();
  std::ifstream file(path, std::ios::binary);
  if (!file) throw AssetError(path.string(), "", "cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void FileCache::Preload(const std::string& relative_path) {
  const std::filesystem::path path = AssetPath(relative_path);
  auto bytes = std::make_shared<const std::string>(ReadFileBytes(path));
  Decoder decoder;
  {
    const std::lock_guard guard(lock_);
    const auto found = decoders_.find(path.extension().string());
    if (found != decoders_.end()) decoder = found->second;
  }
  std::any decoded = decoder ? decoder(path, *bytes) : std::any();
  const std::lock_guard guard(lock_);
  entries_[relative_path] = {std::move(bytes), std::move(decoded)};
}

std::shared_ptr<const std::string> FileCache::Bytes(const std::string& relative_path) const {
  const std::lock_guard guard(lock_);
  const auto found = entries_.find(relative_path);
  return found == entries_.end() ? nullptr : found->second.bytes;
}

std::optional<std::any> FileCache::Decoded(const std::string& relative_path) const {
  const std::lock_guard guard(lock_);
  const auto found = entries_.find(relative_path);
  if (found == entries_.end() || !found->second.decoded.has_value()) return std::nullopt;
  return found->second.decoded;
}

void FileCache::Clear() {
  const std::lock_guard guard(lock_);
  entries_.clear();
}

}  // namespace engine
