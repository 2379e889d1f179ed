/*
 * Registers each texture under a generated name for as long as it lives, so a stale name finds
 * nothing instead of a dangling pointer.
 */
#include "engine/render/memory_texture.h"

#include <map>

namespace engine {
namespace {

// A prefix no asset path starts with.
constexpr std::string_view kPrefix = "memory:";

// Built on first use, so it is ready whenever the first texture is made; std::less<> lets Find
// search by string_view.
std::map<std::string, const MemoryTexture*, std::less<>>& Live() {
  static std::map<std::string, const MemoryTexture*, std::less<>> live;
  return live;
}

}  // namespace

MemoryTexture::MemoryTexture(PixelImage pixels) : pixels_(std::move(pixels)) {
  static std::uint64_t made = 0;
  name_ = std::string(kPrefix) + std::to_string(++made);
  Live()[name_] = this;
}

MemoryTexture::~MemoryTexture() { Live().erase(name_); }

bool MemoryTexture::IsMemoryName(std::string_view name) { return name.starts_with(kPrefix); }

const MemoryTexture* MemoryTexture::Find(std::string_view name) {
  if (!IsMemoryName(name)) return nullptr;
  const auto found = Live().find(name);
  return found == Live().end() ? nullptr : found->second;
}

}  // namespace engine
