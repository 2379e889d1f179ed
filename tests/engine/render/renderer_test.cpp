/*
 * Draws small worlds and canvas lists through the fixture's renderer and checks single pixels, ink
 * bounds and frame counters. A test adds its camera and items, calls DrawFrame, and only then
 * samples the image or reads LastFrame. Sample positions come from SurfaceX and SurfaceY for
 * canvas units, or from WorldToScreenPoint plus the game's left edge for places in the world.
 * Tests that loop over meshes replace the scene at the start of each case, so nothing of the
 * previous case is drawn again.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine::testing {
namespace {

// Its three channels differ (51, 102, 153), so swapped channels would show in the checks against
// it.
const Color kSky = Color::Hex(0x336699);
const Color kWhite = Color::Hex(0xFFFFFF);

// Canvas units to surface pixels, for the 2 units a pixel these tests draw at.
int SurfaceX(float canvas_x) { return kGame.x + static_cast<int>(canvas_x / kUnitsPerPixel); }
// The cast drops the fraction: canvas 101 is 50.5 pixels up and lands on row 50.
int SurfaceY(float canvas_y) { return kGame.y + static_cast<int>(canvas_y / kUnitsPerPixel); }

using RendererTest = RenderTest;

TEST_F(RendererTest, ClearsBarsAndCameraAndBlendsCanvasColoursPremultiplied) {
  AddCamera({0, 0, 0}, kSky);
  const UiDrawList ui = {
      Rectangle({100, 100}, {300, 300}, Color::Hex(0xFF0000)),
      Rectangle({300, 400}, {500, 600}, kWhite.WithAlpha(0.5f)),
  };
  const PixelImage frame = DrawFrame(ui);
  ASSERT_EQ(frame.width, kSurface.x);
  ASSERT_EQ(frame.height, kSurface.y);
  EXPECT_EQ(PixelAt(frame, 10, 200), ToRgb(Renderer::kBarColor));
  EXPECT_EQ(PixelAt(frame, 390, 200), ToRgb(Renderer::kBarColor));
  // Canvas 50 is pixel (75, 25): inside the game, but outside the red rectangle, which starts at
  // pixel (100, 50).
  EXPECT_EQ(PixelAt(frame, SurfaceX(50), SurfaceY(50)), ToRgb(kSky));
  EXPECT_EQ(PixelAt(frame, SurfaceX(200), SurfaceY(200)), Rgb(255, 0, 0));
  const Rgb sky = ToRgb(kSky);
  // The average is taken on the stored sRGB bytes, not on linear light: (51, 102, 153) under half
  // white gives (153, 178, 204). Near leaves room for rounding.
  const Rgb half_white{(sky.r + 255) / 2, (sky.g + 255) / 2, (sky.b + 255) / 2};
  EXPECT_TRUE(Near(PixelAt(frame, SurfaceX(400), SurfaceY(500)), half_white))
      << PixelAt(frame, SurfaceX(400), SurfaceY(500));
  EXPECT_EQ(renderer->LastFrame().draw_calls, 1);  // both rectangles are plain: one batch
  EXPECT_EQ(renderer->LastFrame().triangles, 4);

  // The screenshot is the same frame, the bars included.
  const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "frame.png";
  ASSERT_TRUE(renderer->SaveScreenshot(shot));
  const PixelImage saved = DecodeImage(shot);
  EXPECT_EQ(saved.width, kSurface.x);
  // This also catches a picture saved upside down: the red sample is at pixel (150, 100), and its
  // mirror image at row 299 would be sky.
  EXPECT_EQ(PixelAt(saved, SurfaceX(200), SurfaceY(200)), Rgb(255, 0, 0));
  EXPECT_EQ(PixelAt(saved, 10, 10), ToRgb(Renderer::kBarColor));
}

TEST_F(RendererTest, ClipRectanglesCutCanvasItems) {
  AddCamera({0, 0, 0}, kSky);
  UiDrawItem clipped = Rectangle({0, 0}, {600, 800}, Color::Hex(0x00FF00));
  // The second pair is a size, not a corner: the clip runs from 100 to 300 on both axes. Canvas
  // 200 is therefore well inside it, while 350 across and 50 up are cut, though the rectangle
  // itself fills the whole canvas.
  clipped.clip = Rect{{100, 100}, {200, 200}};
  const PixelImage frame = DrawFrame({clipped});
  EXPECT_EQ(PixelAt(frame, SurfaceX(200), SurfaceY(200)), Rgb(0, 255, 0));
  EXPECT_EQ(PixelAt(frame, SurfaceX(350), SurfaceY(200)), ToRgb(kSky));
  EXPECT_EQ(PixelAt(frame, SurfaceX(200), SurfaceY(50)), ToRgb(kSky));
}

TEST_F(RendererTest, AMeshShowsWhereTheCameraSaysAndOnlyOnLayersItsMaskTakes) {
  struct Case {
    int layer;
    unsigned mask;
    bool drawn;
  };
  // A mask has one bit per layer: all bits, bit 3 alone, then all but bit 3. The last two put the
  // same cube on layer 3, so only the mask decides whether it shows.
  const Case cases[] = {{0, ~0u, true}, {3, 1u << 3, true}, {3, ~(1u << 3), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "layer " << c.layer << " mask " << c.mask);
    world.ReplaceScenes(world.CreateScene("Case"));
    Camera& camera = AddCamera({0, 1, -2}, kSky);
    camera.culling_mask = c.mask;
    const Vec3 place{0.8f, 1.3f, 6};
    AddMesh(Cube(1, {0.05f, 0.8f, 0.1f, 1}), place, c.layer);
    const PixelImage frame = DrawFrame();

    // The screen point counts from the game's left edge, so kGame.x is added to reach the surface
    // pixel. Nothing is added to y because the game starts at row 0.
    const Vec3 centre = camera.WorldToScreenPoint(place);
    const Rgb seen =
        PixelAt(frame, kGame.x + static_cast<int>(centre.x), static_cast<int>(centre.y));
    if (c.drawn) {
      // Lighting changes the exact shade, so the check asks only that green clearly leads the
      // other channels.
      EXPECT_GT(seen.g, seen.r + 60) << seen;
      EXPECT_GT(seen.g, seen.b + 60) << seen;
      EXPECT_EQ(renderer->LastFrame().draw_calls, 1);
      // Six faces of two triangles each.
      EXPECT_EQ(renderer->LastFrame().triangles, 12);
    } else {
      EXPECT_EQ(seen, ToRgb(kSky));
      EXPECT_EQ(renderer->LastFrame().draw_calls, 0);
    }
    // Beside the cube there is only sky.
    const Vec3 beside = camera.WorldToScreenPoint(place + Vec3(1.5f, 0, 0));
    EXPECT_EQ(PixelAt(frame, kGame.x + static_cast<int>(beside.x), static_cast<int>(beside.y)),
              ToRgb(kSky));
  }
}

// A square facing -z (toward a camera behind it), or away when reversed.
std::shared_ptr<Mesh> Square(bool reversed, bool double_sided) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  mesh->normals.assign(4, {0, 0, -1});
  mesh->colors.assign(4, {0.9f, 0.1f, 0.1f, 1});
  mesh->indices = {0, 1, 2, 0, 2, 3};
  // Reversing the whole index list turns the winding of both triangles: 0, 1, 2, 0, 2, 3 becomes
  // 3, 2, 0, 2, 1, 0. The normals stay at -z, so a culled square shows that winding decides, not
  // the normal.
  if (reversed) std::reverse(mesh->indices.begin(), mesh->indices.end());
  mesh->double_sided = double_sided;
  return mesh;
}

TEST_F(RendererTest, BackFacesAreCulledUnlessDoubleSidedAndMirroringKeepsTheFront) {
  struct Case {
    const char* name;
    bool reversed;
    bool double_sided;
    float scale_x;
    bool drawn;
  };
  // A scale of -1 across flips the winding seen on screen. The last case therefore fails if the
  // renderer culls by winding without allowing for a mirrored transform.
  const Case cases[] = {
      {"facing the camera", false, false, 1, true},
      {"facing away", true, false, 1, false},
      {"facing away, double sided", true, true, 1, true},
      {"facing the camera, mirrored", false, false, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.ReplaceScenes(world.CreateScene("Case"));
    AddCamera({0, 0, -4}, kSky);
    AddMesh(Square(c.reversed, c.double_sided), {0, 0, 0})
        .GetTransform()
        .SetLocalScale({c.scale_x, 1, 1});
    const PixelImage frame = DrawFrame();
    EXPECT_EQ(PixelAt(frame, kGame.x + kGame.width / 2, kGame.height / 2) != ToRgb(kSky), c.drawn);
  }
}

TEST_F(RendererTest, TranslucentMeshesBlendOverWhatIsBehindThem) {
  AddCamera({0, 0, -4}, kSky);
  auto glass = Square(false, false);
  glass->colors.assign(4, {1, 1, 1, 0.5f});
  // A flat surface keeps shading out of the result, so the pixel is the plain average of white and
  // sky.
  glass->surface = Surface::Flat();
  AddMesh(glass, {0, 0, 0});
  const PixelImage frame = DrawFrame();
  const Rgb sky = ToRgb(kSky);
  const Rgb half_white{(sky.r + 255) / 2, (sky.g + 255) / 2, (sky.b + 255) / 2};
  const Rgb seen = PixelAt(frame, kGame.x + kGame.width / 2, kGame.height / 2);
  EXPECT_TRUE(Near(seen, half_white)) << seen;
}

TEST_F(RendererTest, CamerasDrawByDepthIntoTheirViewports) {
  Camera& back = AddCamera({0, 0, 0}, kSky);
  Camera& inset = AddCamera({0, 0, 0}, Color::Hex(0xFFCC00));
  // The inset has to draw after the back camera, whose clear would otherwise wipe it out.
  inset.depth = 1;
  inset.viewport = {0.5f, 0.5f, 0.5f, 0.5f};  // the upper right quarter
  back.depth = 0;
  const PixelImage frame = DrawFrame();
  // The inset covers the game's pixels 150 to 299 across and 200 to 399 up. The three samples are
  // inside it, to its left and below it.
  EXPECT_EQ(PixelAt(frame, kGame.x + 225, 300), Rgb(255, 204, 0));
  EXPECT_EQ(PixelAt(frame, kGame.x + 75, 300), ToRgb(kSky));
  EXPECT_EQ(PixelAt(frame, kGame.x + 225, 100), ToRgb(kSky));
}

// The bounds and middle of the pixels that differ from the background, within a box.
struct Ink {
  // The starting bounds are inverted, so the first inked pixel sets both. With no ink the middle
  // is 524287.5, beyond the upper limits tested here, and a loop from min to max runs zero times.
  int count = 0;
  glm::ivec2 min{1 << 20, 1 << 20};
  glm::ivec2 max{-1, -1};
  float MiddleX() const { return (min.x + max.x) / 2.0f; }
};

// The comparison is exact, so even a faintly blended edge pixel counts as ink. The box excludes
// its far edges, while the max it returns is the last inked pixel itself.
Ink InkIn(const PixelImage& frame, const Rgb& background, const PixelRect& box) {
  Ink ink;
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) {
      if (PixelAt(frame, x, y) == background) continue;
      ++ink.count;
      ink.min = glm::min(ink.min, glm::ivec2(x, y));
      ink.max = glm::max(ink.max, glm::ivec2(x, y));
    }
  }
  return ink;
}

TEST_F(RendererTest, TextIsDrawnInsideItsRectangleWhereItsAlignmentPutsIt) {
  AddCamera({0, 0, 0}, kSky);
  // The rectangle: canvas 100..500 across, 300..500 up; pixels 100..300 and 150..250.
  const PixelRect rectangle{SurfaceX(100), SurfaceY(300), 200, 100};
  const float left = static_cast<float>(rectangle.x);
  const float right = static_cast<float>(rectangle.x + rectangle.width);
  const float centre_x = (left + right) / 2;
  struct Case {
    TextAlign align;
    float min_middle;
    float max_middle;
  };
  // With the centre at pixel 200, the middle of the ink must fall in 100 to 170, 196 to 204, or
  // 230 to 300.
  const Case cases[] = {
      {TextAlign::Left, left, centre_x - 30},
      {TextAlign::Center, centre_x - 4, centre_x + 4},
      {TextAlign::Right, centre_x + 30, right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    UiDrawItem label = Label("Hi there", {100, 300}, {500, 500}, 60);
    label.align = c.align;
    const PixelImage frame = DrawFrame({label});
    const Ink inside = InkIn(frame, ToRgb(kSky), rectangle);
    EXPECT_GT(inside.count, 500);
    EXPECT_GE(inside.MiddleX(), c.min_middle);
    EXPECT_LE(inside.MiddleX(), c.max_middle);
    // Only the outline (3 pixels) may reach past the rectangle.
    const PixelRect with_outline{rectangle.x - 4, rectangle.y - 4, rectangle.width + 8,
                                 rectangle.height + 8};
    // Equal counts mean that the whole game holds no ink beyond the widened box. Counting in the
    // box alone could not show text that had spilled out.
    EXPECT_EQ(InkIn(frame, ToRgb(kSky), kGame).count, InkIn(frame, ToRgb(kSky), with_outline).count)
        << "ink outside the rectangle";
    // The fill is white, the outline plum: both show.
    bool white = false;
    bool plum = false;
    for (int y = inside.min.y; y <= inside.max.y; ++y) {
      for (int x = inside.min.x; x <= inside.max.x; ++x) {
        // One matching pixel anywhere is enough. Exact white needs a pixel wholly within a
        // letter's stroke.
        white |= PixelAt(frame, x, y) == Rgb(255, 255, 255);
        plum |= Near(PixelAt(frame, x, y), ToRgb(Color::Hex(0x6B3550)), 3);
      }
    }
    EXPECT_TRUE(white);
    EXPECT_TRUE(plum);
  }
}

TEST_F(RendererTest, WrappedAndShrunkTextStaysInItsRectangle) {
  AddCamera({0, 0, 0}, kSky);
  const PixelRect rectangle{SurfaceX(100), SurfaceY(100), 100, 150};  // 200 x 300 units
  UiDrawItem wrapped = Label("one two three four", {100, 100}, {300, 400}, 60);
  wrapped.wrap = true;
  // Ink is sought in the whole game, not just in the rectangle, so that overflowing text widens
  // the bounds and fails the checks below.
  const Ink lines = InkIn(DrawFrame({wrapped}), ToRgb(kSky), kGame);
  EXPECT_GT(lines.max.y - lines.min.y, 60) << "more than one line of 30 pixels";
  EXPECT_GE(lines.min.x, rectangle.x);
  EXPECT_LT(lines.max.x, rectangle.x + rectangle.width);

  // At 120 units the letters would be 60 pixels high, and this line could not fit in 100 pixels of
  // width without shrinking.
  UiDrawItem fitted = Label("a rather long line of text", {100, 100}, {300, 400}, 120);
  fitted.best_fit = true;
  const Ink fit = InkIn(DrawFrame({fitted}), ToRgb(kSky), kGame);
  EXPECT_GT(fit.count, 100);
  // The outline may reach a few pixels past the edge, the letters not.
  EXPECT_GE(fit.min.x, rectangle.x - 4);
  EXPECT_LE(fit.max.x, rectangle.x + rectangle.width + 4);
}

TEST_F(RendererTest, SvgSpritesAreDrawnSharpAtTheirSizeWithoutDarkFringes) {
  AddCamera({0, 0, 0}, kWhite);
  const Sprite halves{Fixture("red_blue_halves.svg").string(), {10, 10}};
  const Sprite dot{Fixture("red_dot.svg").string(), {40, 40}};
  // Drawn at 200 x 200 pixels from a picture only 10 wide: rasterised at that size, the
  // boundary between the halves stays about a pixel wide.
  const PixelImage frame = DrawFrame({
      Rectangle({0, 0}, {400, 400}, kWhite, halves),
      Rectangle({420, 500}, {580, 660}, kWhite, dot),
  });
  // A picture rasterised at 10 pixels and then stretched would make each of its pixels 20 wide,
  // and smoothing between them would blend far more than 2 pixels of this row.
  int blended = 0;
  for (int x = SurfaceX(0); x < SurfaceX(400); ++x) {
    const Rgb seen = PixelAt(frame, x, SurfaceY(200));
    if (seen != Rgb(255, 0, 0) && seen != Rgb(0, 0, 255)) ++blended;
  }
  EXPECT_LE(blended, 2);
  // Every pixel of the dot's edge over white lies between red and white.
  for (int y = SurfaceY(500); y < SurfaceY(660); ++y) {
    for (int x = SurfaceX(420); x < SurfaceX(580); ++x) {
      const Rgb seen = PixelAt(frame, x, y);
      // Red and white both have full red, so a lower value means that black was mixed in at the
      // edge. A half covered pixel should be about (255, 128, 128), with green and blue equal.
      // ASSERT stops at the first bad pixel instead of reporting up to 6400.
      ASSERT_GE(seen.r, 253) << "dark fringe at " << x << "," << y << ": " << seen;
      ASSERT_LE(std::abs(seen.g - seen.b), 2) << seen;
    }
  }
}

TEST_F(RendererTest, AMissingSpriteIsLoggedOnceAndLeftOut) {
  AddCamera({0, 0, 0}, kSky);
  const Sprite missing{"ui/no_such_picture.svg", {10, 10}};
  const int errors_before = log::ErrorCount();
  const UiDrawList ui = {Rectangle({0, 0}, {100, 100}, kWhite, missing),
                         Rectangle({200, 200}, {300, 300}, Color::Hex(0xFF0000))};
  // The same list is drawn twice: logging the failure on every frame would raise the count by 2.
  DrawFrame(ui);
  const PixelImage frame = DrawFrame(ui);
  EXPECT_EQ(log::ErrorCount(), errors_before + 1);
  EXPECT_EQ(PixelAt(frame, SurfaceX(50), SurfaceY(50)), ToRgb(kSky));
  // The item after the missing one is still drawn, so a failed sprite does not end the list.
  EXPECT_EQ(PixelAt(frame, SurfaceX(250), SurfaceY(250)), Rgb(255, 0, 0));
}

}  // namespace
}  // namespace engine::testing
