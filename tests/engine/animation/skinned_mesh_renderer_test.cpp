#include "engine/animation/skinned_mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

const Color kSky = Color::Hex(0x336699);

// A square facing -z, every vertex carried by joint 0 alone.
std::shared_ptr<const MeshPart> SquareOnOneBone() {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
  mesh->normals.assign(4, {0, 0, -1});
  mesh->colors.assign(4, {0.9f, 0.1f, 0.1f, 1});
  mesh->indices = {0, 1, 2, 0, 2, 3};
  auto part = std::make_shared<MeshPart>();
  part->mesh = std::move(mesh);
  part->joints.assign(4, glm::u16vec4(0));
  part->weights.assign(4, Vec4(1, 0, 0, 0));
  return part;
}

using SkinnedMeshRendererTest = RenderTest;

TEST_F(SkinnedMeshRendererTest, EachFrameDrawsTheSkinWhereItsBoneIsNow) {
  Camera& camera = AddCamera({0, 0, -4}, kSky);
  GameObject& bone = world.Spawn("Bone", nullptr, nullptr);
  world.Spawn("Body", nullptr, [&](GameObject& body) {
    body.AddComponent<SkinnedMeshRenderer>().SetSource(SquareOnOneBone(), {Handle(bone)}, {});
  });
  const auto drawn_at = [&](const PixelImage& frame, const Vec3& place) {
    const Vec3 seen = camera.WorldToScreenPoint(place);
    return PixelAt(frame, kGame.x + static_cast<int>(seen.x), static_cast<int>(seen.y)) !=
           ToRgb(kSky);
  };
  const Vec3 moved{1.5f, 0, 0};
  for (const Vec3& place : {Vec3(0), moved, Vec3(0)}) {
    bone.GetTransform().SetPosition(place);
    const PixelImage frame = DrawFrame();
    EXPECT_TRUE(drawn_at(frame, place));
    EXPECT_FALSE(drawn_at(frame, moved - place)) << "the square left its old place";
  }
}

}  // namespace
}  // namespace engine::testing
