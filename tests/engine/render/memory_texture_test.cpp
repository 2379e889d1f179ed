/*
 * Checks that a mesh naming an in-memory texture shows that texture's pixels, takes up new ones
 * only once they are marked as changed, and turns white when the texture is destroyed. Each step
 * draws the same square again and reads the pixel in the middle of the game's area.
 */
#include "engine/render/memory_texture.h"

#include "render_fixture.h"

#include <memory>
#include <optional>

namespace engine::testing {
namespace {

const Color kSky = Color::Hex(0x3366CC);

// A flat square filling the middle of the view, showing a texture by name.
std::shared_ptr<Mesh> TexturedSquare(const std::string& texture) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  mesh->normals.assign(4, {0, 0, -1});
  // v is 0 at the upper edge, so the picture's first row is on top.
  mesh->uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  mesh->indices = {0, 3, 1, 1, 3, 2};
  mesh->surface = Surface::Flat();
  mesh->double_sided = true;
  mesh->texture = texture;
  return mesh;
}

PixelImage OnePixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return PixelImage{1, 1, {r, g, b, 255}};
}

using MemoryTextureTest = RenderTest;

TEST_F(MemoryTextureTest, AMeshShowsThePixelsAsTheyAreNowAndWhiteOnceTheyAreGone) {
  AddCamera({0, 0, -4}, kSky);
  auto texture = std::make_optional<MemoryTexture>(OnePixel(255, 0, 0));
  AddMesh(TexturedSquare(texture->Name()), {0, 0, 0});
  const auto middle = [this] {
    return PixelAt(DrawFrame(), kGame.x + kGame.width / 2, kGame.height / 2);
  };
  EXPECT_TRUE(Near(middle(), Rgb{255, 0, 0})) << middle();
  // Changed pixels show once they are marked, not before.
  texture->Pixels().rgba = {0, 255, 0, 255};
  EXPECT_TRUE(Near(middle(), Rgb{255, 0, 0})) << middle();
  texture->MarkChanged();
  EXPECT_TRUE(Near(middle(), Rgb{0, 255, 0})) << middle();
  // The mesh still names the texture here; only the pixels behind the name are gone.
  texture.reset();
  EXPECT_TRUE(Near(middle(), Rgb{255, 255, 255})) << middle();
}

}  // namespace
}  // namespace engine::testing
