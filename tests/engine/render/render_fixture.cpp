/*
 * Gives render tests an off-screen surface, a renderer and short ways to fill a world, draw it and
 * read back its pixels. One host serves a whole suite, while each test makes its own renderer on
 * it. Scenes are put together from cameras and meshes, and canvas content from ready-made draw
 * items passed to DrawFrame. The mesh makers share one winding rule: the cross product of a
 * triangle's edges points outward.
 */
#include "render_fixture.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine::testing {

std::unique_ptr<Host> RenderTest::host;

void RenderTest::SetUpTestSuite() { host = Host::OpenOffscreen(kSurface.x, kSurface.y); }
// Runs after the suite's last test, when no test's renderer needs the host any more.
void RenderTest::TearDownTestSuite() { host.reset(); }

void RenderTest::SetUp() {
  host->PumpEvents(world.GetInput());
  renderer = std::make_unique<Renderer>(*host);
  // Exact pixels and counts: a test of smoothing turns it back on.
  renderer->SetSmoothEdges(false);
}

Camera& RenderTest::AddCamera(const Vec3& position, const Color& background) {
  // Set inside the callback, so it can be dereferenced below only because Spawn runs the callback
  // before returning.
  Camera* made = nullptr;
  world.Spawn("Camera", nullptr, [&](GameObject& object) {
    object.GetTransform().SetPosition(position);
    made = &object.AddComponent<Camera>();
    made->background = background;
  });
  return *made;
}

GameObject& RenderTest::AddMesh(std::shared_ptr<const Mesh> mesh, const Vec3& position, int layer) {
  return world.Spawn("Mesh", nullptr, [&](GameObject& object) {
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    // Moving out of the parameter is right only while the callback runs once a spawn.
    object.AddComponent<MeshRenderer>().mesh = std::move(mesh);
  });
}

PixelImage RenderTest::DrawFrame(const UiDrawList& ui) {
  renderer->Draw(ui, kUnitsPerPixel);
  return renderer->ReadPixels();
}

namespace {
void AddQuad(UiDrawItem& item, const Vec2& min, const Vec2& max, const Vec2& uv_min,
             const Vec2& uv_max) {
  const UiVertex lower_left{min, uv_min};
  const UiVertex lower_right{{max.x, min.y}, {uv_max.x, uv_min.y}};
  const UiVertex upper_right{max, uv_max};
  const UiVertex upper_left{{min.x, max.y}, {uv_min.x, uv_max.y}};
  item.triangles.insert(item.triangles.end(), {lower_left, lower_right, upper_right, lower_left,
                                               upper_right, upper_left});
}
}  // namespace

UiDrawItem Rectangle(const Vec2& min, const Vec2& max, const Color& color, const Sprite& sprite) {
  UiDrawItem item;
  item.color = color;
  item.sprite = sprite;
  item.drawn_size = max - min;
  AddQuad(item, min, max, {0, 0}, {1, 1});
  return item;
}

UiDrawItem Sliced(const Vec2& min, const Vec2& max, const Sprite& sprite, const Color& color) {
  UiDrawItem item;
  item.color = color;
  item.sprite = sprite;
  item.drawn_size = max - min;
  // Borders shrink together when the rectangle is too small for them.
  const Vec2 size = max - min;
  // Borders of 30 and 30 in a width of 40 give 40 / 60, so each shrinks to 20 and the middle
  // column has no width. With no borders the division gives infinity and the minimum stays 1.
  // Width and height shrink independently.
  const float across = std::min(1.0f, size.x / (sprite.border.x + sprite.border.z));
  const float up = std::min(1.0f, size.y / (sprite.border.y + sprite.border.w));
  // Edges of the three columns and rows, in canvas units and in the picture's uv.
  const float xs[4] = {min.x, min.x + sprite.border.x * across, max.x - sprite.border.z * across,
                       max.x};
  const float ys[4] = {min.y, min.y + sprite.border.y * up, max.y - sprite.border.w * up, max.y};
  // The border's share of the picture itself, not shrunk: a border of 30 in a picture 100 wide
  // ends at 0.3 however small it is drawn.
  const float us[4] = {0, sprite.border.x / sprite.size.x, 1 - sprite.border.z / sprite.size.x, 1};
  const float vs[4] = {0, sprite.border.y / sprite.size.y, 1 - sprite.border.w / sprite.size.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddQuad(item, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
              {us[column + 1], vs[row + 1]});
    }
  }
  return item;
}

UiDrawItem Label(const std::string& text, const Vec2& min, const Vec2& max, float font_size) {
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Text;
  item.text = text;
  item.font_size = font_size;
  item.outline_color = Color::Hex(0x6B3550);
  item.outline_width = font_size / 10;
  // Corners run clockwise from the lower left with y up, unlike the triangles' order in AddQuad.
  item.corners[0] = min;
  item.corners[1] = {min.x, max.y};
  item.corners[2] = max;
  item.corners[3] = {max.x, min.y};
  item.drawn_size = max - min;
  return item;
}

std::shared_ptr<Mesh> Cube(float edge, const Vec4& color) {
  auto mesh = std::make_shared<Mesh>();
  const float half = edge / 2;
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& normal : normals) {
    // Two axes across the face, with side x up along the normal: (b - a) x (c - a).
    const Vec3 side = std::abs(normal.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    const Vec3 up = glm::cross(normal, side);
    // Each face has four vertices of its own, since corners shared between faces could hold only
    // one normal: 24 vertices in all.
    const auto base = static_cast<std::uint32_t>(mesh->positions.size());
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      mesh->positions.push_back((normal + side * corner.x + up * corner.y) * half);
      mesh->normals.push_back(normal);
      mesh->colors.push_back(color);
    }
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return mesh;
}

std::shared_ptr<Mesh> Ball(float radius, const Vec4& color, int rings) {
  auto mesh = std::make_shared<Mesh>();
  const int segments = rings * 2;
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    // The last column repeats the first at a full turn, so a ring holds segments + 1 vertices: 8
    // rings give 16 segments and 9 x 17 = 153 vertices.
    for (int segment = 0; segment <= segments; ++segment) {
      const float around =
          glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
      const Vec3 normal{std::sin(polar) * std::cos(around), std::cos(polar),
                        std::sin(polar) * std::sin(around)};
      mesh->positions.push_back(normal * radius);
      mesh->normals.push_back(normal);
      mesh->colors.push_back(color);
    }
  }
  const auto at = [segments](int ring, int segment) {
    return static_cast<std::uint32_t>(ring * (segments + 1) + segment);
  };
  // At the poles one triangle of each quad has no area, as a whole ring lies on one point there.
  for (int ring = 0; ring < rings; ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      // Seen from outside, each quad winds clockwise: its edges' cross product points out.
      mesh->indices.insert(mesh->indices.end(),
                           {at(ring, segment), at(ring + 1, segment + 1), at(ring + 1, segment),
                            at(ring, segment), at(ring, segment + 1), at(ring + 1, segment + 1)});
    }
  }
  return mesh;
}

}  // namespace engine::testing
