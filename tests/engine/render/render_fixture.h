// Shared by the renderer's tests: one offscreen surface for the whole suite, a world per test,
// and ways to build canvas items and meshes and to read pixels back.
#pragma once

#include "engine/assets/image_decoder.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/draw_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine::testing {

// 400 x 400 pixels: the game is the middle 300 x 400, with bars of 50 on each side.
inline constexpr glm::ivec2 kSurface{400, 400};
inline constexpr PixelRect kGame{50, 0, 300, 400};
inline constexpr float kUnitsPerPixel = 2;

inline std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
}

struct Rgb {
  Rgb() = default;
  Rgb(int red, int green, int blue) : r(red), g(green), b(blue) {}

  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A pixel of the surface, x and y from its lower left.
inline Rgb PixelAt(const PixelImage& image, int x, int y) {
  const size_t at = (static_cast<size_t>(image.height - 1 - y) * image.width + x) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
}

inline Rgb ToRgb(const Color& color) {
  const auto byte = [](float c) { return static_cast<int>(std::lround(c * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b)};
}

inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// A rectangle of canvas units covered by a picture (or plain colour), as two triangles.
UiDrawItem Rectangle(const Vec2& min, const Vec2& max, const Color& color,
                     const Sprite& sprite = {});
// A sprite drawn sliced over a rectangle: its borders keep their natural size.
UiDrawItem Sliced(const Vec2& min, const Vec2& max, const Sprite& sprite,
                  const Color& color = {1, 1, 1, 1});
UiDrawItem Label(const std::string& text, const Vec2& min, const Vec2& max, float font_size);

// A cube of this edge, one colour (linear), its faces lit from the outside.
std::shared_ptr<Mesh> Cube(float edge, const Vec4& color);
// A smooth ball of this radius and colour (linear).
std::shared_ptr<Mesh> Ball(float radius, const Vec4& color, int rings = 24);

class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // A camera at a place looking along +z, clearing to a colour.
  Camera& AddCamera(const Vec3& position, const Color& background);
  GameObject& AddMesh(std::shared_ptr<const Mesh> mesh, const Vec3& position, int layer = 0);
  PixelImage DrawFrame(const UiDrawList& ui = {});

  static std::unique_ptr<Host> host;
  World world;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace engine::testing
