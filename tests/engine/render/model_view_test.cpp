// A ModelView on the canvas: its camera's picture lands inside its rectangle, between the canvas
// items below and above it, and nowhere else.
#include "engine/ui/model_view.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

constexpr int kViewLayer = 5;
const Color kSky = Color::Hex(0x3366CC);
const Color kBelow = Color::Hex(0x0000FF);
const Color kAbove = Color::Hex(0xFF0000);
const Color kViewBackground = Color::Hex(0xFFFF00);

// A flat green square facing a camera on -z.
std::shared_ptr<Mesh> GreenSquare() {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  mesh->normals.assign(4, {0, 0, -1});
  mesh->colors.assign(4, {0, 1, 0, 1});
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->surface = Surface::Flat();
  return mesh;
}

class ModelViewTest : public RenderTest {
 protected:
  // Canvas rectangles placed by their lower left corner, in canvas units.
  GameObject& AddRect(GameObject& parent, const char* name, const Vec2& min, const Vec2& size) {
    return world.Spawn(name, &parent, [&](GameObject& object) {
      object.AddComponent<RectTransform>().Place({0, 0}, min + size * 0.5f, size);
    });
  }

  float UnitsPerPixel() { return Canvas::UnitsPerPixel(world.GetInput().ScreenSize()); }
  // A canvas point as a pixel of the surface.
  Rgb At(const PixelImage& frame, const Vec2& canvas_point) {
    const Vec2 pixel = canvas_point / UnitsPerPixel();
    return PixelAt(frame, kGame.x + static_cast<int>(pixel.x), kGame.y + static_cast<int>(pixel.y));
  }

  // The view's camera sees a green square, in the middle of its picture, on a layer of its own.
  Camera& AddViewCamera(bool clear_color) {
    Camera& camera = AddCamera({0, 0, -4}, kViewBackground);
    camera.clear_color = clear_color;
    camera.culling_mask = 1u << kViewLayer;
    AddMesh(GreenSquare(), {0, 0, 0}, kViewLayer);
    return camera;
  }

  CanvasSystem canvas{world};
};

TEST_F(ModelViewTest, ThePictureLandsInTheRectBetweenTheItemsBelowAndAbove) {
  struct Case {
    const char* name;
    bool clear_color;
    Color around_the_square;  // inside the view, where its camera sees nothing
  };
  const Case cases[] = {
      {"clearing to nothing", false, kBelow},
      {"clearing to its background", true, kViewBackground},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.ReplaceScenes(world.CreateScene(c.name));
    Camera& main = AddCamera({0, 0, -4}, kSky);
    main.culling_mask = ~(1u << kViewLayer);
    Camera& shown = AddViewCamera(c.clear_color);

    // The view sits in the lower left, so its camera drawn full-screen would show elsewhere.
    GameObject& root =
        world.Spawn("Canvas", nullptr, [](GameObject& object) { object.AddComponent<Canvas>(); });
    AddRect(root, "Below", {50, 50}, {700, 700}).AddComponent<Image>().color = kBelow;
    AddRect(root, "View", {100, 100}, {600, 600}).AddComponent<ModelView>().SetCamera(shown);
    AddRect(root, "Above", {400, 100}, {300, 600}).AddComponent<Image>().color = kAbove;
    canvas.Layout();
    renderer->Draw(canvas.BuildDrawList(), UnitsPerPixel());
    const PixelImage frame = renderer->ReadPixels();

    // The square fills the middle of the view; the item above covers its right half.
    EXPECT_EQ(At(frame, {330, 400}), Rgb(0, 255, 0));
    EXPECT_EQ(At(frame, {500, 400}), ToRgb(kAbove));
    EXPECT_EQ(At(frame, {120, 120}), ToRgb(c.around_the_square));
    EXPECT_EQ(At(frame, {120, 680}), ToRgb(c.around_the_square));
    // Outside the view: the item below, then the main camera's sky and never the square.
    EXPECT_EQ(At(frame, {70, 400}), ToRgb(kBelow));
    EXPECT_EQ(At(frame, {720, 960}), ToRgb(kSky));
    EXPECT_EQ(At(frame, {800, 300}), ToRgb(kSky));
  }
}

TEST_F(ModelViewTest, AHiddenViewShowsNothingAndItsCameraStaysOffTheScreen) {
  AddCamera({0, 0, -4}, kSky).culling_mask = ~(1u << kViewLayer);
  Camera& shown = AddViewCamera(true);
  GameObject& root =
      world.Spawn("Canvas", nullptr, [](GameObject& object) { object.AddComponent<Canvas>(); });
  GameObject& view = AddRect(root, "View", {100, 100}, {600, 600});
  view.AddComponent<ModelView>().SetCamera(shown);
  view.SetActive(false);
  canvas.Layout();
  const UiDrawList list = canvas.BuildDrawList();
  EXPECT_TRUE(list.empty());
  renderer->Draw(list, UnitsPerPixel());
  const PixelImage frame = renderer->ReadPixels();
  for (const Vec2 point : {Vec2(400, 400), Vec2(720, 960)}) {
    EXPECT_EQ(At(frame, point), ToRgb(kSky));
  }
}

}  // namespace
}  // namespace engine::testing
