#include "engine/animation/skinned_mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <vector>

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

// A strip facing -z along +x from 0 to 2: its left end on joint 0, its middle half on each
// joint, its right end on joint 1, and a triangle below it that no joint holds. The morph
// "Stretch" takes the right end half a unit further out.
std::shared_ptr<const MeshPart> StripOnTwoBones() {
  auto mesh = std::make_shared<Mesh>();
  auto part = std::make_shared<MeshPart>();
  const Vec4 kLeft{1, 0, 0, 0};
  const Vec4 kHalf{0.5f, 0.5f, 0, 0};
  const Vec4 kRight{0, 1, 0, 0};
  const Vec4 kNone{0};
  struct Vertex {
    Vec3 position;
    Vec4 weights;
  };
  for (const Vertex& v :
       {Vertex{{0, -0.25f, 0}, kLeft}, Vertex{{0, 0.25f, 0}, kLeft}, Vertex{{1, -0.25f, 0}, kHalf},
        Vertex{{1, 0.25f, 0}, kHalf}, Vertex{{2, -0.25f, 0}, kRight}, Vertex{{2, 0.25f, 0}, kRight},
        Vertex{{-1.5f, -1.5f, 0}, kNone}, Vertex{{-1, -1, 0}, kNone},
        Vertex{{-0.5f, -1.5f, 0}, kNone}}) {
    mesh->positions.push_back(v.position);
    part->weights.push_back(v.weights);
  }
  mesh->normals.assign(mesh->positions.size(), {0, 0, -1});
  mesh->colors.assign(mesh->positions.size(), {0.9f, 0.1f, 0.1f, 1});
  mesh->indices = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4, 6, 7, 8};
  mesh->double_sided = true;
  part->joints.assign(mesh->positions.size(), glm::u16vec4(0, 1, 0, 0));
  part->mesh = std::move(mesh);
  part->morph_names = {"Stretch"};
  part->morphs = {{{4, 5}, {{0.5f, 0, 0}, {0.5f, 0, 0}}, {}}};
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

// The GPU bends the strip where the CPU poses it: each drawn triangle's middle, morphed and
// bent as PosedMesh computes it, is covered, and the strip's tip has left its rest place.
TEST_F(SkinnedMeshRendererTest, TheDrawnSkinFollowsItsBonesWeightsAndMorphs) {
  Camera& camera = AddCamera({0, 0, -6}, kSky);
  GameObject& root = world.Spawn("Root", nullptr, nullptr);
  GameObject& elbow = world.Spawn("Elbow", &root, [](GameObject& bone) {
    bone.GetTransform().SetLocalPosition({1, 0, 0});
  });
  SkinnedMeshRenderer* strip = nullptr;
  world.Spawn("Strip", nullptr, [&](GameObject& body) {
    body.GetTransform().SetPosition({-0.5f, 0, 0});
    strip = &body.AddComponent<SkinnedMeshRenderer>();
  });
  // Bound as the strip stands: the root at its left end, the elbow one unit along it.
  strip->SetSource(StripOnTwoBones(), {Handle(root), Handle(elbow)},
                   {Mat4(1), glm::translate(Mat4(1), Vec3(-1, 0, 0))});
  root.GetTransform().SetPosition({-0.5f, 0, 0});
  DrawFrame();  // at rest first, so the pose below must reach a mesh already sent
  root.GetTransform().SetLocalRotation(glm::angleAxis(0.3f, kForward));
  elbow.GetTransform().SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), kForward));
  strip->SetBlendShapeWeight("Stretch", 1);

  const PixelImage frame = DrawFrame();
  const auto covered = [&](const Vec3& place) {
    const Vec3 seen = camera.WorldToScreenPoint(place);
    return PixelAt(frame, kGame.x + static_cast<int>(seen.x), static_cast<int>(seen.y)) !=
           ToRgb(kSky);
  };
  const Mesh& posed = strip->PosedMesh();
  const Mat4& to_world = strip->GetTransform().LocalToWorld();
  for (size_t i = 0; i < posed.indices.size(); i += 3) {
    Vec3 middle{0};
    for (size_t corner = 0; corner < 3; ++corner)
      middle += posed.positions[posed.indices[i + corner]];
    EXPECT_TRUE(covered(Vec3(to_world * Vec4(middle / 3.0f, 1)))) << "triangle " << i / 3;
  }
  // Near the tip, where only the stretched strip reaches.
  const auto midpoint = [&](int a, int b) {
    return (posed.positions[a] + posed.positions[b]) / 2.0f;
  };
  const Vec3 near_tip = glm::mix(midpoint(4, 5), midpoint(2, 3), 0.1f);
  EXPECT_TRUE(covered(Vec3(to_world * Vec4(near_tip, 1)))) << "the morph reached the GPU";
  EXPECT_FALSE(covered({1.2f, 0, 0})) << "the tip left its rest place";
}

// Renderers of one part draw one mesh, until one of them morphs: that one alone changes.
TEST_F(SkinnedMeshRendererTest, RenderersOfOnePartShareTheirMeshUntilOneMorphs) {
  const auto part = StripOnTwoBones();
  GameObject& root = world.Spawn("Root", nullptr, nullptr);
  GameObject& elbow = world.Spawn("Elbow", &root, nullptr);
  std::vector<SkinnedMeshRenderer*> strips;
  for (const char* name : {"Left", "Right"}) {
    world.Spawn(name, nullptr, [&](GameObject& body) {
      strips.push_back(&body.AddComponent<SkinnedMeshRenderer>());
      strips.back()->SetSource(part, {Handle(root), Handle(elbow)}, {});
    });
  }
  EXPECT_EQ(strips[0]->mesh, strips[1]->mesh);
  strips[0]->SetBlendShapeWeight("Stretch", 1);
  for (SkinnedMeshRenderer* strip : strips) strip->UpdatePose();
  ASSERT_NE(strips[0]->mesh, strips[1]->mesh);
  constexpr size_t kTip = 4;
  EXPECT_FLOAT_EQ(strips[0]->mesh->positions[kTip].x, 2.5f);
  EXPECT_FLOAT_EQ(strips[1]->mesh->positions[kTip].x, 2.0f) << "the other keeps the rest shape";
  EXPECT_EQ(strips[1]->mesh->joints, part->joints) << "and its skin";
}

TEST_F(SkinnedMeshRendererTest, AHiddenSkinIsNeitherPosedNorDrawn) {
  AddCamera({0, 0, -4}, kSky);
  GameObject& bone = world.Spawn("Bone", nullptr, nullptr);
  SkinnedMeshRenderer* body = nullptr;
  world.Spawn("Body", nullptr, [&](GameObject& object) {
    body = &object.AddComponent<SkinnedMeshRenderer>();
    body->SetSource(SquareOnOneBone(), {Handle(bone)}, {});
  });
  body->visible = false;
  bone.GetTransform().SetPosition({1, 0, 0});
  DrawFrame();
  EXPECT_EQ(renderer->LastFrame().draw_calls, 0);
  EXPECT_EQ(body->JointMatrices()[0], Mat4(1)) << "the hidden skin was posed";
}

}  // namespace
}  // namespace engine::testing
