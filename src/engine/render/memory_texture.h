// Pixels made at run time (a face painted on), shown on meshes as a texture file would be: a
// mesh names it by Name() in place of an asset path. Whoever paints edits Pixels() and calls
// MarkChanged(); the renderer sends the pixels again before it next draws with them. Lives on the
// main thread; a name whose texture is gone shows white, like a missing file.
#pragma once

#include "engine/assets/image_decoder.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class MemoryTexture {
 public:
  explicit MemoryTexture(PixelImage pixels);
  ~MemoryTexture();
  MemoryTexture(const MemoryTexture&) = delete;
  MemoryTexture& operator=(const MemoryTexture&) = delete;

  // Unique for the process, never an asset path.
  const std::string& Name() const { return name_; }
  PixelImage& Pixels() { return pixels_; }
  const PixelImage& Pixels() const { return pixels_; }
  void MarkChanged() { ++revision_; }
  std::uint64_t Revision() const { return revision_; }

  // The live texture of that name, or none (an asset path, or a texture that is gone).
  static const MemoryTexture* Find(std::string_view name);
  // Whether a texture name is of this kind, live or gone, rather than an asset path.
  static bool IsMemoryName(std::string_view name);

 private:
  std::string name_;
  PixelImage pixels_;
  std::uint64_t revision_ = 0;
};

}  // namespace engine
