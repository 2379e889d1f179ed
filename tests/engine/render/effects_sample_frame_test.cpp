// Draws a frame with the scene's effects at the game's own size and keeps it as a PNG for a
// person to look at: <test temporary folder>/render_effects_frame.png. Props stand on blob
// shadows beside a glass cup, hearts burst and flames rise, and a panel on the canvas shows a
// second camera's character with sparkles through a ModelView, over the panel and under its
// caption.
#include "engine/particles/particle_preset.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "engine/ui/model_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

namespace engine::testing {
namespace {

constexpr glm::ivec2 kPhone{540, 960};
constexpr int kPreviewLayer = 5;
constexpr float kFrame = 1.0f / 60.0f;

// Turns an sRGB hex colour into linear light by the power 2.2, since mesh colours are given in
// linear light here while cameras, particles and canvas items take the Color as it is. A channel
// of 0x80, about 0.5, becomes about 0.22; 0 and 0xFF stay 0 and 1. Alpha is passed through.
Vec4 Linear(unsigned hex, float alpha = 1) {
  const Color c = Color::Hex(hex);
  return {std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f), alpha};
}

// An open cup: a wall and a floor, both sides drawn.
std::shared_ptr<Mesh> Cup(float radius, float height, const Vec4& color) {
  constexpr int kSegments = 40;
  auto mesh = std::make_shared<Mesh>();
  // One column more than there are segments: the last repeats the first at a full turn, which
  // closes the ring. Each column adds its bottom vertex, then its top, so column i holds indices
  // 2i and 2i + 1.
  for (int i = 0; i <= kSegments; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
    const Vec3 out{std::cos(angle), 0, std::sin(angle)};
    for (const float y : {0.0f, height}) {
      mesh->positions.push_back(out * radius + Vec3(0, y, 0));
      mesh->normals.push_back(out);
      mesh->colors.push_back(color);
    }
  }
  for (std::uint32_t i = 0; i < kSegments; ++i) {
    // The bottom of this column; a + 1 is its top, a + 2 and a + 3 are the next column's. The last
    // segment has a = 78 and reaches 81, the last of the wall's 82 vertices.
    const std::uint32_t a = 2 * i;
    mesh->indices.insert(mesh->indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
  // Taken before the floor's middle is pushed, so it is that vertex's index: 82. The floor lies at
  // 0.02 rather than 0 so that it doesn't share a plane with the ground the cup stands on.
  const auto center = static_cast<std::uint32_t>(mesh->positions.size());
  mesh->positions.push_back({0, 0.02f, 0});
  mesh->normals.push_back(kUp);
  mesh->colors.push_back(color);
  for (int i = 0; i <= kSegments; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
    mesh->positions.push_back({std::cos(angle) * radius, 0.02f, std::sin(angle) * radius});
    mesh->normals.push_back(kUp);
    mesh->colors.push_back(color);
  }
  for (std::uint32_t i = 0; i < kSegments; ++i) {
    mesh->indices.insert(mesh->indices.end(), {center, center + 1 + i, center + 2 + i});
  }
  mesh->double_sided = true;
  mesh->surface = Surface::Glass();
  return mesh;
}

// Holds the world, its off-screen surface and what draws them. Build comes first and once, then
// Run, so that the particles it spawned have moved before the draw list is taken.
class EffectsSampleFrame {
 public:
  EffectsSampleFrame() : host_(Host::OpenOffscreen(kPhone.x, kPhone.y)) {
    host_->PumpEvents(world_.GetInput());
    renderer_ = std::make_unique<Renderer>(*host_);
    canvas_ = std::make_unique<CanvasSystem>(world_);
  }

  void Build() {
    Camera& main = AddCamera({0, 3.2f, -6.5f}, {0, -0.2f, 0}, Color::Hex(0xA8E6D8));
    // Every layer but the preview's, so the preview's character can't stray into the main picture.
    main.culling_mask = ~(1u << kPreviewLayer);
    main.Owner().SetTag("MainCamera");

    // The slab is 0.2 thick around -0.1, so its top lies at 0, the height the props and shadows
    // count from.
    Place(Cube(1, Linear(0xF0B474)), {0, -0.1f, 0}, {8, 0.2f, 8}, Surface::Matte(), 0);
    Shadowed(
        Place(Ball(0.6f, Linear(0xFF6B72)), {-1.6f, 0.6f, 0.3f}, {1, 1, 1}, Surface::Glossy(), 0),
        0.75f);
    Shadowed(
        Place(Cube(0.9f, Linear(0x6FD0C0)), {1.5f, 0.45f, 0.6f}, {1, 1, 1}, Surface::Matte(), 0),
        0.8f);
    // A ball in the air: its shadow fades and spreads on the ground below.
    GameObject& floating =
        Place(Ball(0.3f, Linear(0xFFC93C)), {0.6f, 1.4f, -1.6f}, {1, 1, 1}, Surface::Hair(), 0);
    Shadowed(floating, 0.4f).ground_height = 0;
    Shadowed(Place(Cup(0.45f, 0.9f, Linear(0xD8F2FF, 0.16f)), {-0.2f, 0, -0.9f}, {1, 1, 1},
                   Surface::Glass(), 0),
             0.5f)
        .strength = 0.25f;

    ParticlePreset::Burst(14)
        .Shape(ParticleShape::Heart)
        .Colors(Color::Hex(0xFF4F81), Color::Hex(0xFF9AB8))
        .Lifetime(1.2f, 1.6f)
        .Speed(1.4f, 2.2f)
        .Size(0.22f, 0.34f)
        .Rotation(-20, 20)
        .Cone(40)
        .Gravity(0.6f)
        .Damping(0.7f)
        .Grow(0.5f, 1)
        .FadeInOut(0.05f, 0.3f)
        .SpawnAt(nullptr, {-1.6f, 1.2f, 0.3f});
    // Flames start just above the cube's top at 0.9. Their alpha climbs from 0 to 1 in the first
    // 8% of a life, eases to 0.8 at 60% and ends at 0, so no particle pops in or out.
    ParticlePreset::Stream(70)
        .Shape(ParticleShape::SoftCircle)
        .Lifetime(0.6f, 0.9f)
        .Speed(0.9f, 1.4f)
        .Size(0.35f, 0.5f)
        .Cone(8, 0.2f)
        .Damping(0.3f)
        .Grow(1, 0.3f)
        .ColorOverLife(Gradient(
            {{0, Color::Hex(0xFFE066)}, {0.35f, Color::Hex(0xFF9A2E)}, {1, Color::Hex(0xE8343A)}},
            {{0, 0}, {0.08f, 1}, {0.6f, 0.8f}, {1, 0}}))
        .SpawnAt(nullptr, {1.5f, 0.95f, 0.6f});

    // The preview comes first: BuildCanvas hands its camera to the ModelView through preview_,
    // which is null until then.
    BuildPreview();
    BuildCanvas();
  }

  // Runs a second of the game, so the particles are on their way.
  void Run(float seconds) {
    // Fixed steps of a sixtieth, whatever the machine's speed: one second makes about sixty ticks,
    // and rounding in the sum may add one.
    for (float t = 0; t < seconds; t += kFrame) world_.Tick(kFrame);
  }

  Renderer& GetRenderer() { return *renderer_; }
  const UiDrawList DrawList() const { return canvas_->BuildDrawList(); }

 private:
  Camera& AddCamera(const Vec3& at, const Vec3& target, const Color& background) {
    Camera* made = nullptr;
    world_.Spawn("Camera", nullptr, [&](GameObject& object) {
      object.GetTransform().SetPosition(at);
      object.GetTransform().LookAt(target);
      made = &object.AddComponent<Camera>();
      made->background = background;
    });
    return *made;
  }

  GameObject& Place(std::shared_ptr<Mesh> mesh, const Vec3& at, const Vec3& scale, Surface surface,
                    int layer) {
    // Overrides the surface the mesh came with. The mesh itself is changed, so one placed twice
    // would show the last surface in both places.
    mesh->surface = surface;
    return world_.Spawn("Mesh", nullptr, [&](GameObject& object) {
      object.SetLayer(layer);
      object.GetTransform().SetPosition(at);
      object.GetTransform().SetLocalScale(scale);
      object.GetTransform().SetEulerAngles({0, 30, 0});
      object.AddComponent<MeshRenderer>().mesh = mesh;
    });
  }

  // Meshes stand with their middle at their origin: the shadow lies at their feet.
  BlobShadow& Shadowed(GameObject& object, float radius) {
    BlobShadow& shadow = object.AddComponent<BlobShadow>();
    shadow.radius = radius;
    shadow.ground_height = 0;
    shadow.fade_height = 4;
    return shadow;
  }

  // A character on a layer of its own, seen only by the preview camera.
  void BuildPreview() {
    preview_ = &AddCamera({20, 1.1f, -3.2f}, {20, 0.75f, 0}, Color::Hex(0x000000));
    // With no clearing, the panel stays visible around the character instead of a black rectangle.
    preview_->clear_color = false;
    preview_->culling_mask = 1u << kPreviewLayer;
    preview_->field_of_view = 40;
    Place(Cube(0.8f, Linear(0x8E6CEF)), {20, 0.4f, 0}, {1, 1, 1}, Surface::Matte(), kPreviewLayer);
    Shadowed(Place(Ball(0.4f, Linear(0xFFD7B5)), {20, 1.15f, 0}, {1, 1, 1}, Surface::Skin(),
                   kPreviewLayer),
             0.6f);
    ParticleSystem& sparkles = ParticlePreset::Stream(10)
                                   .Shape(ParticleShape::Sparkle)
                                   .Color(Color::Hex(0x5FD434))
                                   .Lifetime(0.9f, 1.3f)
                                   .Speed(0.3f, 0.6f)
                                   .Size(0.2f, 0.3f)
                                   .Sphere(0.7f)
                                   .FadeInOut(0.2f, 0.4f)
                                   .SpawnAt(nullptr, {20, 0.9f, 0});
    // The preview camera's mask admits this layer alone, so the sparkles have to be moved onto it
    // to show.
    sparkles.Owner().SetLayer(kPreviewLayer);
  }

  void BuildCanvas() {
    GameObject& root =
        world_.Spawn("Canvas", nullptr, [](GameObject& object) { object.AddComponent<Canvas>(); });
    GameObject& panel = world_.Spawn("Panel", &root, [](GameObject& object) {
      // At two units a pixel the canvas is 1080 by 1920. The panel is centred across, its middle
      // 420 above the lower edge, so it spans 110 to 730 in height.
      object.AddComponent<RectTransform>().Place({0.5f, 0}, {0, 420}, {760, 620});
      object.AddComponent<Image>().color = Color::Hex(0xFFF1DC).WithAlpha(0.92f);
    });
    world_.Spawn("Preview", &panel, [this](GameObject& object) {
      object.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, -30}, {560, 500});
      object.AddComponent<ModelView>().SetCamera(*preview_);
    });
    // Spawned after the view so that it is drawn over it: the caption spans 605 to 715 and the
    // view 140 to 640, so they overlap by 35 units.
    world_.Spawn("Caption", &panel, [](GameObject& object) {
      object.AddComponent<RectTransform>().Place({0.5f, 1}, {0, -70}, {700, 110});
      Text& text = object.AddComponent<Text>();
      text.text = "New friend!";
      text.font_size = 80;
      text.color = Color::Hex(0xFFFFFF);
      text.outline_color = Color::Hex(0x5B35B0);
      text.outline_width = 10;
    });
  }

  // Declared first so that it is destroyed last: the renderer is built on the host, and the canvas
  // system on the world.
  std::unique_ptr<Host> host_;
  World world_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<CanvasSystem> canvas_;
  Camera* preview_ = nullptr;
};

TEST(EffectsSampleFrameTest, DrawsShadowsGlassParticlesAndAModelViewToAPicture) {
  EffectsSampleFrame sample;
  sample.Build();
  sample.Run(1);
  Renderer& renderer = sample.GetRenderer();
  renderer.Draw(sample.DrawList(), 2);
  const FrameStats stats = renderer.LastFrame();
  ::testing::Test::RecordProperty("draw_calls", stats.draw_calls);
  ::testing::Test::RecordProperty("triangles", static_cast<int>(stats.triangles));
  // A draw a mesh, a particle system, the shadows and each smoothing; the canvas in three.
  EXPECT_LE(stats.draw_calls, 18);
  const std::filesystem::path picture =
      std::filesystem::path(::testing::TempDir()) / "render_effects_frame.png";
  ASSERT_TRUE(renderer.SaveScreenshot(picture));
  ::testing::Test::RecordProperty("picture", picture.string());
}

}  // namespace
}  // namespace engine::testing
