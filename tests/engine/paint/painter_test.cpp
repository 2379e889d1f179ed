#include "engine/paint/painter.h"

#include "engine/input/input.h"
#include "engine/paint/paintable.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/memory_texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

// A square facing the camera, six units across and ten in front, made of a grid whose texture
// is stretched unevenly (u grows with the square of x), so a straight line on the screen is a
// curve on the texture and joining far-apart points on the texture would miss the finger.
struct Grid {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> triangles;
};
Grid WarpedGrid() {
  constexpr int kCells = 16;
  Grid grid;
  for (int row = 0; row <= kCells; ++row) {
    for (int column = 0; column <= kCells; ++column) {
      const Vec2 along(column / float{kCells}, row / float{kCells});
      grid.positions.emplace_back(along * 2.0f - 1.0f, 0);
      grid.uvs.emplace_back(along.x * along.x, along.y);
    }
  }
  const auto at = [](int row, int column) {
    return static_cast<std::uint32_t>(row * (kCells + 1) + column);
  };
  for (int row = 0; row < kCells; ++row) {
    for (int column = 0; column < kCells; ++column) {
      // Clockwise as the camera sees them, facing it.
      for (const std::uint32_t index :
           {at(row, column), at(row + 1, column), at(row, column + 1), at(row, column + 1),
            at(row + 1, column), at(row + 1, column + 1)}) {
        grid.triangles.push_back(index);
      }
    }
  }
  return grid;
}
constexpr float kHalfSize = 3;
constexpr int kResolution = 128;
constexpr std::uint8_t kWhite = 255;

class PaintScene : public ::testing::Test {
 protected:
  PaintScene() {
    camera = &world
                  .Spawn("Camera", nullptr,
                         [](GameObject& made) {
                           made.GetTransform().SetPosition({0, 0, -10});
                           made.AddComponent<Camera>();
                         })
                  .GetComponent<Camera>()
                  ->Owner();
    surface = &world.Spawn("Surface", nullptr, [](GameObject& made) {
      made.GetTransform().SetLocalScale({kHalfSize, kHalfSize, 1});
      const Grid grid = WarpedGrid();
      auto mesh = std::make_shared<Mesh>();
      mesh->positions = grid.positions;
      mesh->normals.assign(grid.positions.size(), {0, 0, -1});
      mesh->uvs = grid.uvs;
      mesh->indices = grid.triangles;
      made.AddComponent<MeshRenderer>().mesh = mesh;
      made.AddComponent<MeshCollider>().SetTriangles(grid.positions, grid.triangles, grid.uvs);
      made.AddComponent<Paintable>().resolution = kResolution;
    });
    painter = &world
                   .Spawn("Paint", nullptr,
                          [](GameObject& made) {
                            made.AddComponent<Painter>().brush.color = {0, 0, 0, 1};
                          })
                   .GetComponent<Painter>()
                   ->Owner();
  }

  // Where a point of the square, in its own units (-1 to 1), is on the screen.
  Vec2 OnScreen(const Vec2& local) const {
    const Vec3 at = surface->GetTransform().TransformPoint({local, 0});
    return Vec2(camera->GetComponent<Camera>()->WorldToScreenPoint(at));
  }
  void Frame(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& event : events) world.GetInput().Push(event);
    world.Tick(Clock::kFixedStep);
  }
  // Presses at the first point, drags through the others, `frames` frames between each two,
  // then lets go.
  void Drag(const std::vector<Vec2>& path, int frames) {
    using Kind = PointerEvent::Kind;
    Frame({{Kind::Down, 0, OnScreen(path.front())}});
    for (size_t i = 1; i < path.size(); ++i) {
      const Vec2 from = OnScreen(path[i - 1]);
      const Vec2 to = OnScreen(path[i]);
      for (int f = 1; f <= frames; ++f) {
        Frame({{Kind::Move, 0, from + (to - from) * (static_cast<float>(f) / frames)}});
      }
    }
    Frame({{Kind::Up, 0, OnScreen(path.back())}});
  }
  // Whether the texel shown under a screen point is inked, found by the same ray a finger casts.
  bool InkedUnder(const Vec2& local) {
    const Ray ray = camera->GetComponent<Camera>()->ScreenPointToRay(OnScreen(local));
    const auto hit = PhysicsWorld::Of(world).Raycast(ray);
    EXPECT_TRUE(hit);
    if (!hit) return false;
    const PixelImage& pixels = Canvas().Pixels();
    const int x = std::min(static_cast<int>(hit->texture_coord.x * pixels.width), pixels.width - 1);
    const int y =
        std::min(static_cast<int>(hit->texture_coord.y * pixels.height), pixels.height - 1);
    return pixels.rgba[(static_cast<size_t>(y) * pixels.width + x) * 4] < kWhite / 2;
  }
  Paintable& Canvas() { return *surface->GetComponent<Paintable>(); }
  // The surface's paint removed, at the end of a frame, as a level's is.
  void RemovePaint() {
    world.Destroy(Canvas());
    world.Tick(Clock::kFixedStep);
  }

  World world;
  GameObject* camera = nullptr;
  GameObject* surface = nullptr;
  GameObject* painter = nullptr;
};

TEST_F(PaintScene, AStrokeIsUnbrokenAndUnderTheFingerAtAnySpeed) {
  // The same zig-zag drawn slowly and in a few frames, and each leg in one frame.
  const std::vector<Vec2> path{{-0.9f, -0.8f}, {0.8f, 0.7f}, {0.7f, -0.9f}, {-0.6f, 0.85f}};
  for (const int frames : {1, 2, 30}) {
    SCOPED_TRACE(testing::Message() << frames << " frames a leg");
    RemovePaint();
    surface->AddComponent<Paintable>().resolution = kResolution;
    Drag(path, frames);
    for (size_t leg = 1; leg < path.size(); ++leg) {
      constexpr int kProbes = 60;
      for (int probe = 0; probe <= kProbes; ++probe) {
        const Vec2 at = path[leg - 1] + (path[leg] - path[leg - 1]) * (probe / float{kProbes});
        ASSERT_TRUE(InkedUnder(at)) << "leg " << leg << " at " << probe;
      }
    }
    // Away from the lines the surface is clean.
    EXPECT_FALSE(InkedUnder({-0.8f, 0.8f}));
    EXPECT_FALSE(InkedUnder({0.1f, -0.7f}));
  }
}

TEST_F(PaintScene, NothingIsPaintedUnlessTheFingerIsDownAndThePainterShown) {
  using Kind = PointerEvent::Kind;
  Frame({{Kind::Move, 0, OnScreen({-0.5f, 0})}});
  Frame({{Kind::Move, 0, OnScreen({0.5f, 0})}});
  EXPECT_EQ(Canvas().PaintedPixelCount(), 0) << "moved without a press";
  painter->SetActive(false);
  Drag({{-0.5f, 0}, {0.5f, 0}}, 3);
  EXPECT_EQ(Canvas().PaintedPixelCount(), 0) << "painter hidden";
  painter->SetActive(true);
  Drag({{-0.5f, 0}, {0.5f, 0}}, 3);
  EXPECT_GT(Canvas().PaintedPixelCount(), 0);
}

TEST_F(PaintScene, AFingerThatLeavesTheSurfaceLeavesAGapWhereItWasOff) {
  // Out past the right edge and back in above: the corner outside is not cut across.
  Drag({{0.5f, -0.5f}, {1.6f, 0}, {0.5f, 0.5f}}, 1);
  EXPECT_TRUE(InkedUnder({0.6f, -0.45f}));
  EXPECT_TRUE(InkedUnder({0.6f, 0.45f}));
  EXPECT_FALSE(InkedUnder({0.7f, 0}));
}

TEST_F(PaintScene, APainterShownByThePressDrawsFromWhereTheFingerWentDown) {
  // Shown in the frame after the press, as a game shows it on seeing the press, and the whole
  // stroke swiped in the one frame after that.
  using Kind = PointerEvent::Kind;
  painter->SetActive(false);
  Frame({{Kind::Down, 0, OnScreen({-0.8f, 0})}});
  painter->SetActive(true);
  Frame({{Kind::Move, 0, OnScreen({0.8f, 0})}});
  Frame({{Kind::Up, 0, OnScreen({0.8f, 0})}});
  for (const float x : {-0.8f, -0.3f, 0.0f, 0.4f, 0.8f}) {
    EXPECT_TRUE(InkedUnder({x, 0})) << "at " << x;
  }
}

TEST_F(PaintScene, APartPinnedToOneTexturePointTakesNoInk) {
  // The right half of the square shows one texel, as a plain-coloured part of a model does:
  // ink there would colour all of it, and every other part that shares the texel.
  const Vec2 pinned{0.9f, 0.1f};
  Grid grid = WarpedGrid();
  // The right half's triangles get their own corners, as a separate part has.
  for (size_t first = 0; first < grid.triangles.size(); first += 3) {
    const auto corner = [&](size_t k) { return grid.positions[grid.triangles[first + k]]; };
    if (corner(0).x + corner(1).x + corner(2).x <= 0) continue;
    for (size_t k = 0; k < 3; ++k) {
      grid.positions.push_back(corner(k));
      grid.uvs.push_back(pinned);
      grid.triangles[first + k] = static_cast<std::uint32_t>(grid.positions.size() - 1);
    }
  }
  surface->GetComponent<MeshCollider>()->SetTriangles(grid.positions, grid.triangles, grid.uvs);
  Drag({{-0.8f, 0}, {0.8f, 0}}, 1);
  EXPECT_TRUE(InkedUnder({-0.5f, 0}));
  EXPECT_FALSE(InkedUnder({0.5f, 0}));
  const PixelImage& pixels = Canvas().Pixels();
  const auto x = static_cast<size_t>(pinned.x * pixels.width);
  const auto y = static_cast<size_t>(pinned.y * pixels.height);
  EXPECT_EQ(pixels.rgba[(y * pixels.width + x) * 4], kWhite);
}

TEST_F(PaintScene, PaintShowsWhileTheSurfaceIsEnabledAndANewOneStartsClean) {
  const auto shown = [this] { return surface->GetComponent<MeshRenderer>()->mesh->texture; };
  const std::string painted = shown();
  EXPECT_NE(MemoryTexture::Find(painted), nullptr);
  Drag({{-0.5f, 0}, {0.5f, 0}}, 1);
  const int strokes = Canvas().PaintedPixelCount();
  Canvas().SetEnabled(false);
  EXPECT_EQ(shown(), "");
  Canvas().SetEnabled(true);
  EXPECT_EQ(shown(), painted);
  EXPECT_EQ(Canvas().PaintedPixelCount(), strokes);
  RemovePaint();
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(MemoryTexture::Find(painted), nullptr);
  surface->AddComponent<Paintable>();
  EXPECT_EQ(Canvas().PaintedPixelCount(), 0);
}

}  // namespace
}  // namespace engine
