// Draws a frame with every kind of thing the renderer draws (lit meshes, sliced SVG buttons,
// outlined text, a translucent panel) at the game's own size, and keeps it as a PNG for a person
// to look at: <test temporary folder>/render_sample_frame.png.
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

constexpr glm::ivec2 kPhone{540, 960};

// Linear colours, as a mesh holds them, from the sRGB hex the art is written in.
Vec4 Linear(unsigned hex) {
  const Color c = Color::Hex(hex);
  return {std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f), 1};
}

UiDrawItem Caption(const std::string& text, const Vec2& min, const Vec2& max, float size,
                   unsigned outline) {
  UiDrawItem label = Label(text, min, max, size);
  label.outline_color = Color::Hex(outline);
  label.outline_width = size * 0.12f;
  return label;
}

TEST(SampleFrameTest, DrawsButtonsTextAndMeshesToAPicture) {
  const auto host = Host::OpenOffscreen(kPhone.x, kPhone.y);
  World world;
  host->PumpEvents(world.GetInput());
  Renderer renderer(*host);

  world.Spawn("Camera", nullptr, [](GameObject& object) {
    object.GetTransform().SetPosition({0, 2.2f, -5.5f});
    object.GetTransform().LookAt({0, 0.8f, 0});
    object.AddComponent<Camera>().background = Color::Hex(0xA8E6D8);
  });
  const auto place = [&](std::shared_ptr<Mesh> mesh, const Vec3& at, const Vec3& scale,
                         Surface surface) {
    mesh->surface = surface;
    world.Spawn("Mesh", nullptr, [&](GameObject& object) {
      object.GetTransform().SetPosition(at);
      object.GetTransform().SetLocalScale(scale);
      object.GetTransform().SetEulerAngles({0, 30, 0});
      object.AddComponent<MeshRenderer>().mesh = mesh;
    });
  };
  place(Cube(1, Linear(0xF0B474)), {0, -0.1f, 0}, {6, 0.2f, 6}, Surface::Matte());
  place(Ball(0.8f, Linear(0xFF6B72)), {-0.9f, 0.8f, 0}, {1, 1, 1}, Surface::Glossy());
  place(Cube(1.1f, Linear(0x6FD0C0)), {1.1f, 0.55f, 0.4f}, {1, 1, 1}, Surface::Matte());
  place(Ball(0.45f, Linear(0xFFC93C)), {0.3f, 0.45f, -1.3f}, {1, 1, 1}, Surface::Hair());

  const Sprite green{Fixture("button_green.svg").string(), {160, 120}, {60, 60, 60, 60}};
  const Sprite purple{Fixture("button_purple.svg").string(), {160, 120}, {60, 60, 60, 60}};
  const UiDrawList ui = {
      Rectangle({60, 1380}, {1020, 1860}, Color::Hex(0xFFF1DC).WithAlpha(0.85f)),
      Caption("Pick 2 fruits", {100, 1700}, {980, 1820}, 84, 0x5B35B0),
      Sliced({120, 1420}, {500, 1620}, purple),
      Caption("Daily", {120, 1440}, {500, 1620}, 72, 0x5B35B0),
      Sliced({580, 1420}, {960, 1620}, green),
      Caption("Shop", {580, 1440}, {960, 1620}, 72, 0x27801C),
      Sliced({330, 330}, {750, 420}, purple),
      Caption("LEVEL 12", {330, 330}, {750, 420}, 52, 0x5B35B0),
      Sliced({220, 100}, {860, 330}, green),
      Caption("PLAY", {220, 130}, {860, 330}, 150, 0x27801C),
  };
  renderer.Draw(ui, 2);
  EXPECT_GT(renderer.LastFrame().triangles, 4000);
  const std::filesystem::path picture =
      std::filesystem::path(::testing::TempDir()) / "render_sample_frame.png";
  ASSERT_TRUE(renderer.SaveScreenshot(picture));
  ::testing::Test::RecordProperty("picture", picture.string());

  // The middle of the play button shows its body colour.
  const PixelImage frame = renderer.ReadPixels();
  EXPECT_TRUE(Near(PixelAt(frame, 140, 80), ToRgb(Color::Hex(0x5FD434)), 6))
      << PixelAt(frame, 140, 80);
}

}  // namespace
}  // namespace engine::testing
