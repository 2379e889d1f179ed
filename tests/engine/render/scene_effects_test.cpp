// The effects the renderer draws with the scene: edge smoothing, blob shadows, particles (with
// translucent meshes, far to near) and debug lines.
#include "engine/particles/particle_preset.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/mesh_renderer.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine::testing {
namespace {

const Color kBlack = Color::Hex(0x000000);
const Color kSky = Color::Hex(0x3366CC);
const Color kGround = Color::Hex(0xC0C0C0);

// A flat square of this colour (linear) facing a camera on -z, `half` from its middle to a side.
std::shared_ptr<Mesh> FlatSquare(const Vec4& color, float half = 1) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}};
  mesh->normals.assign(4, {0, 0, -1});
  mesh->colors.assign(4, color);
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->surface = Surface::Flat();
  return mesh;
}

Rgb Middle(const PixelImage& frame) {
  return PixelAt(frame, kGame.x + kGame.width / 2, kGame.y + kGame.height / 2);
}

// Pixels of the game that are neither of two colours: the blends along an edge.
int Blends(const PixelImage& frame, const Rgb& a, const Rgb& b) {
  int count = 0;
  for (int y = kGame.y; y < kGame.y + kGame.height; ++y) {
    for (int x = kGame.x; x < kGame.x + kGame.width; ++x) {
      const Rgb seen = PixelAt(frame, x, y);
      if (!Near(seen, a, 8) && !Near(seen, b, 8)) ++count;
    }
  }
  return count;
}

using SceneEffectsTest = RenderTest;

TEST_F(SceneEffectsTest, SmoothingBlendsTheStepsOfAHardEdgeAndKeepsFlatAreas) {
  AddCamera({0, 0, -4}, kBlack);
  AddMesh(FlatSquare({1, 1, 1, 1}), {0, 0, 0}).GetTransform().SetEulerAngles({0, 0, 20});

  const PixelImage hard = DrawFrame();
  renderer->SetSmoothEdges(true);
  const PixelImage smooth = DrawFrame();

  const Rgb white{255, 255, 255};
  const Rgb black{0, 0, 0};
  EXPECT_EQ(Blends(hard, white, black), 0);
  // The square's outline runs about 600 pixels; most of its steps are blended.
  EXPECT_GT(Blends(smooth, white, black), 300);
  EXPECT_EQ(Middle(smooth), white);
  EXPECT_EQ(PixelAt(smooth, kGame.x + 5, kGame.y + 5), black);
  EXPECT_EQ(PixelAt(smooth, 10, 200), ToRgb(Renderer::kBarColor));
}

TEST_F(SceneEffectsTest, ABlobShadowDarkensTheGroundUnderItFadingWithHeight) {
  struct Case {
    const char* name;
    float strength;
    float height;  // of the object above the ground
    bool dark;
  };
  const Case cases[] = {
      {"on the ground", 0.6f, 0, true},
      {"a little above it", 0.6f, 1, true},
      {"as high as it fades", 0.6f, 2, false},
      {"no strength", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.ReplaceScenes(world.CreateScene(c.name));
    Camera& camera = AddCamera({0, 6, 0}, kSky);
    camera.GetTransform().SetEulerAngles({90, 0, 0});  // straight down
    AddMesh(FlatSquare(Vec4(0.5f, 0.5f, 0.5f, 1), 10), {0, 0, 0})
        .GetTransform()
        .SetEulerAngles({90, 0, 0});  // facing up
    world.Spawn("Thing", nullptr, [&](GameObject& object) {
      object.GetTransform().SetPosition({0, c.height, 0});
      BlobShadow& shadow = object.AddComponent<BlobShadow>();
      shadow.radius = 1;
      shadow.strength = c.strength;
      shadow.ground_height = 0;
      shadow.fade_height = 2;
    });
    const PixelImage frame = DrawFrame();
    const Vec3 beside = camera.WorldToScreenPoint({2.5f, 0, 0});
    const Rgb ground =
        PixelAt(frame, kGame.x + static_cast<int>(beside.x), static_cast<int>(beside.y));
    const Rgb middle = Middle(frame);
    if (c.dark) {
      EXPECT_LT(middle.r, ground.r - 20) << middle << " on " << ground;
    } else {
      EXPECT_EQ(middle, ground);
    }
  }
}

// A big round particle, still, of a colour and blending (and maybe a picture), where it is.
ParticleSystem& AddParticle(const Vec3& at, const Color& color, ParticleBlend blend,
                            const std::string& sprite = "") {
  ParticlePreset preset = ParticlePreset::Burst(1)
                              .PlayOnAwake(false)
                              .Shape(ParticleShape::Disc)
                              .Color(color)
                              .Size(1.5f)
                              .Speed(0)
                              .Lifetime(100);
  if (blend == ParticleBlend::Additive) preset.Additive();
  if (!sprite.empty()) preset.Sprite(sprite);
  ParticleSystem& system = preset.SpawnAt(nullptr, at);
  system.Emit(1);
  return system;
}

TEST_F(SceneEffectsTest, ParticlesBlendByTheirModeAndSortWithTranslucentMeshes) {
  const Color red = Color::Hex(0xFF0000);
  const Rgb sky = ToRgb(kSky);
  const std::string red_dot = Fixture("red_dot.svg").string();
  struct Case {
    const char* name;
    Color color;
    ParticleBlend blend;
    std::optional<float> pane_at;  // a half-clear white pane across the view, at this z
    std::string sprite;
    Rgb seen;
  };
  const Case cases[] = {
      {"laid over", red, ParticleBlend::Alpha, std::nullopt, "", {255, 0, 0}},
      {"added", red, ParticleBlend::Additive, std::nullopt, "", {255, sky.g, sky.b}},
      {"in front of a pane", red, ParticleBlend::Alpha, 1.0f, "", {255, 0, 0}},
      {"behind a pane", red, ParticleBlend::Alpha, -1.0f, "", {255, 128, 128}},
      {"a picture of the assets",
       Color::Hex(0xFFFFFF),
       ParticleBlend::Alpha,
       std::nullopt,
       red_dot,
       {255, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.ReplaceScenes(world.CreateScene(c.name));
    AddCamera({0, 0, -4}, kSky);
    AddParticle({0, 0, 0}, c.color, c.blend, c.sprite);
    if (c.pane_at) AddMesh(FlatSquare({1, 1, 1, 0.5f}, 3), {0, 0, *c.pane_at});
    const PixelImage frame = DrawFrame();
    EXPECT_TRUE(Near(Middle(frame), c.seen, 3)) << Middle(frame);
  }
}

TEST_F(SceneEffectsTest, EachParticleSystemIsOneDrawAndHidesBehindOpaqueMeshes) {
  AddCamera({0, 0, -4}, kSky);
  for (const float x : {-1.0f, 1.0f}) {
    ParticleSystem& system =
        ParticlePreset::Burst(1).PlayOnAwake(false).Size(0.3f).Sphere(0.5f).Lifetime(100).SpawnAt(
            nullptr, {x, 0, 0});
    system.Emit(40);
  }
  DrawFrame();
  EXPECT_EQ(renderer->LastFrame().draw_calls, 2);
  EXPECT_EQ(renderer->LastFrame().triangles, 160);

  // A wall in front of the particles hides them.
  AddMesh(FlatSquare({0, 1, 0, 1}, 3), {0, 0, -1});
  const PixelImage frame = DrawFrame();
  EXPECT_EQ(PixelAt(frame, kGame.x + kGame.width / 4, kGame.height / 2), Rgb(0, 255, 0));
}

TEST_F(SceneEffectsTest, DebugLinesShowForTheFrameTheyWereAddedInDebugBuildsOnly) {
  AddCamera({0, 0, -4}, kBlack);
  // A hair above the middle, so it falls on one row of pixels.
  debug::AddLine({-3, 0.01f, 0}, {3, 0.01f, 0}, Color::Hex(0x00FF00));
  const Rgb on_line = PixelAt(DrawFrame(), kGame.x + kGame.width / 4, kGame.height / 2);
#ifdef NDEBUG
  EXPECT_EQ(on_line, Rgb(0, 0, 0));
#else
  EXPECT_EQ(on_line, Rgb(0, 255, 0));
#endif
  world.Tick(1.0f / 60);
  EXPECT_EQ(PixelAt(DrawFrame(), kGame.x + kGame.width / 4, kGame.height / 2), Rgb(0, 0, 0));
}

}  // namespace
}  // namespace engine::testing
