/*
 * Checks a background that scrolls by shifting texture coordinates, and a storage that swaps one
 * background for another. The scrolling test compares the mesh being drawn with the shared one it
 * came from; the storage test counts the children left after two swaps.
 */
#include "minigames/kit/back_ground.h"
#include "minigames/kit/back_ground_storage.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr float kStep = 1 / 50.0f;

// A unit square of two triangles. Corner 2 has the texture coordinate (1, 1), which the scrolling
// test follows.
std::shared_ptr<engine::Mesh> Quad() {
  auto quad = std::make_shared<engine::Mesh>();
  quad->positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  quad->normals.assign(4, {0, 0, -1});
  quad->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  quad->indices = {0, 2, 1, 0, 3, 2};
  quad->texture = "sky.png";
  return quad;
}

// 100 ticks of 1/50 s at 0.25 a second shift the texture by 0.5, so corner 2 goes from 1 to 1.5 in
// the drawn mesh. The shared mesh must keep its 1, since other objects may draw it as well.
TEST(BackGroundTest, ScrollsItsOwnCopyUpwardAndLeavesTheSharedMeshAlone) {
  engine::World world;
  const std::shared_ptr<const engine::Mesh> shared = Quad();
  BackGround* background = nullptr;
  world.Spawn("Sky", nullptr, [&](engine::GameObject& object) {
    object.AddComponent<engine::MeshRenderer>().mesh = shared;
    background = &object.AddComponent<BackGround>();
    background->speed = 0.25f;
  });
  for (int frame = 0; frame < 100; ++frame) world.Tick(kStep);  // two seconds

  // 0.25 a second for two seconds, within one repeat of the texture.
  EXPECT_NEAR(background->MainTextureOffset().x, 0, 1e-6);
  EXPECT_NEAR(background->MainTextureOffset().y, 0.5f, 0.01f);
  const auto& drawn = *background->Owner().GetComponent<engine::MeshRenderer>()->mesh;
  EXPECT_NEAR(drawn.uvs[2].y, 1.5f, 0.01f);
  EXPECT_EQ(shared->uvs[2], engine::Vec2(1, 1));
}

// Both changes fall within one frame, and the children are counted after the next tick. With two
// templates the valid indexes are 0 and 1, so 2 throws.
TEST(BackGroundStorageTest, ChangingTwiceLeavesOnlyTheLastBackground) {
  engine::World world;
  engine::GameObject& templates = world.CreateObject("Templates");
  for (const char* name : {"Day", "Night"}) templates.CreateChild(name).KeepAsTemplate();
  BackGroundStorage* storage = nullptr;
  world.Spawn("Backdrop", nullptr, [&](engine::GameObject& object) {
    storage = &object.AddComponent<BackGroundStorage>();
    storage->BG = {templates.Child(0), templates.Child(1)};
  });
  world.Wake(templates);

  storage->ChangeBG(0);
  storage->ChangeBG(1);
  world.Tick(kStep);
  const auto& shown = storage->Owner().Children();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->Name(), "Night");
  EXPECT_EQ(storage->obj.TryGet(), shown[0].get());
  EXPECT_THROW(storage->ChangeBG(2), std::out_of_range);
}

}  // namespace
