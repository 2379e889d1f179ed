#include "engine/render/still_layer.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/still_tracker.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace engine::testing {
namespace {

const Color kSky = Color::Hex(0x336699);
const Vec4 kBallColor{0.8f, 0.3f, 0.2f, 1};
// Enough triangles for either ball alone to be worth a still layer's picture.
constexpr int kBallRings = 24;
const Vec3 kBallPlace{-0.3f, 0, 3};
const Vec3 kOtherBallPlace{0.9f, -0.8f, 4};
// The software renderer may round a pixel's shading a level apart when a mesh is drawn among
// fewer others.
constexpr int kShadingRounding = 1;

// The largest difference of one channel of one pixel between two frames of one size.
int LargestDifference(const PixelImage& a, const PixelImage& b) {
  if (a.rgba.size() != b.rgba.size()) return 255;
  int largest = 0;
  for (size_t at = 0; at < a.rgba.size(); ++at) {
    largest = std::max(largest, std::abs(a.rgba[at] - b.rgba[at]));
  }
  return largest;
}

// Two balls standing still, and a cube passing in front of them.
class StillLayerTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    camera = &AddCamera({0, 0, -2}, kSky);
    ball = &AddMesh(Ball(1, kBallColor, kBallRings), kBallPlace);
    AddMesh(Ball(0.8f, {0.2f, 0.3f, 0.8f, 1}, kBallRings), kOtherBallPlace);
    cube = &AddMesh(Cube(0.6f, {0.1f, 0.7f, 0.3f, 1}), {0, 0, 2});
  }

  long long BallTriangles() const {
    return static_cast<long long>(ball->GetComponent<MeshRenderer>()->mesh->TriangleCount());
  }

  // A frame in which the cube has moved on.
  PixelImage MoveCubeAndDraw() {
    cube_x += 0.01f;
    cube->GetTransform().SetPosition({cube_x, 0.2f, 2});
    return DrawFrame();
  }

  // Frames enough for the balls to count as still and be drawn into the picture.
  void SettleBalls() {
    for (long long frame = 0; frame < StillTracker::kStillFrames + 2; ++frame) MoveCubeAndDraw();
  }

  // The same frame from a renderer that has seen nothing stand still: every mesh drawn.
  PixelImage DrawnWhole() {
    Renderer fresh(*host);
    fresh.SetSmoothEdges(renderer->SmoothEdges());
    fresh.Draw({}, kUnitsPerPixel);
    return fresh.ReadPixels();
  }

  Camera* camera = nullptr;
  GameObject* ball = nullptr;
  GameObject* cube = nullptr;
  float cube_x = -0.6f;
};

TEST_F(StillLayerTest, WhatStandsStillIsShownFromItsPictureAndLooksAsDrawnWhole) {
  // Smoothed, the cameras draw into a picture of the game's size; unsmoothed, straight into
  // the window, beside its bars.
  for (const bool smooth : {true, false}) {
    SCOPED_TRACE(smooth ? "smoothed" : "unsmoothed");
    renderer->SetSmoothEdges(smooth);
    SettleBalls();
    const PixelImage frame = MoveCubeAndDraw();
    // The balls came from the picture: the frame drew fewer triangles than one of them has.
    EXPECT_LT(renderer->LastFrame().triangles, BallTriangles());
    EXPECT_LE(LargestDifference(frame, DrawnWhole()), kShadingRounding);
  }
}

TEST_F(StillLayerTest, AChangeToAStillMeshOrTheViewShowsInTheVeryNextFrame) {
  const std::string changes[] = {"moved",    "tinted",     "hidden",
                                 "reshaped", "other mesh", "camera moved"};
  for (const std::string& change : changes) {
    SCOPED_TRACE(change);
    SettleBalls();
    MeshRenderer& drawn = *ball->GetComponent<MeshRenderer>();
    if (change == "moved") ball->GetTransform().SetPosition(kBallPlace + Vec3(0.4f, 0.1f, 0));
    if (change == "tinted") drawn.tint = Color::Hex(0x88CCFF);
    if (change == "hidden") drawn.visible = false;
    if (change == "reshaped") {
      // A mesh changed in place says so by its revision.
      auto& in_place = const_cast<Mesh&>(*drawn.mesh);
      for (Vec3& position : in_place.positions) position *= 0.7f;
      ++in_place.revision;
    }
    if (change == "other mesh") drawn.mesh = Ball(0.7f, kBallColor, kBallRings);
    if (change == "camera moved") camera->GetTransform().SetPosition({0.2f, 0, -2});
    const PixelImage frame = MoveCubeAndDraw();
    EXPECT_LE(LargestDifference(frame, DrawnWhole()), kShadingRounding);

    // Put back for the next change.
    ball->GetTransform().SetPosition(kBallPlace);
    drawn.tint = Color{1, 1, 1, 1};
    drawn.visible = true;
    drawn.mesh = Ball(1, kBallColor, kBallRings);
    camera->GetTransform().SetPosition({0, 0, -2});
  }
}

}  // namespace
}  // namespace engine::testing
