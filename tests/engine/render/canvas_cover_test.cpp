#include "engine/render/canvas_cover.h"

#include "engine/render/scene_view.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A view whose clip space is the world itself: x and y from -1 to 1 span the picture.
SceneView FlatView() { return SceneView{}; }

TEST(CanvasCoverTest, HidesBoxesWhollyUnderOnePanelOrBetweenPixelCentres) {
  struct Case {
    const char* name;
    Vec3 min;
    Vec3 max;
    bool hidden;
  };
  // 100 x 100 pixels; the panel covers pixels 20 to 80 each way.
  const CanvasCover cover{{100, 100}, {{20, 20, 60, 60}}};
  const Case cases[] = {
      {"under the panel", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, true},
      {"past its edge", {-0.5f, -0.5f, 0}, {0.7f, 0.5f, 0}, false},
      {"beside it", {-0.95f, -0.2f, 0}, {-0.7f, 0.2f, 0}, false},
      // Pixels 95.02 to 95.04: between the centres at 94.5 and 95.5, so no fragment at all.
      {"between centres", {0.9004f, 0.9004f, 0}, {0.9008f, 0.9008f, 0}, true},
      {"small on a centre", {0.909f, 0.909f, 0}, {0.911f, 0.911f, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cover.Hides(FlatView(), Mat4(1), c.min, c.max), c.hidden) << c.name;
  }
  EXPECT_FALSE(CanvasCover{}.Hides(FlatView(), Mat4(1), {0, 0, 0}, {0, 0, 0}))
      << "a cover of no picture leaves nothing out";
}

TEST(CanvasCoverTest, NeverHidesWhatReachesBehindTheEye) {
  // Clip w is the depth ahead of the eye, as a perspective projection makes it.
  SceneView view;
  view.view_projection = Mat4(1);
  view.view_projection[2][3] = 1;
  view.view_projection[3][3] = 0;
  const CanvasCover cover{{100, 100}, {{0, 0, 100, 100}}};
  EXPECT_TRUE(cover.Hides(view, Mat4(1), {-0.1f, -0.1f, 1}, {0.1f, 0.1f, 2}));
  EXPECT_FALSE(cover.Hides(view, Mat4(1), {-0.1f, -0.1f, -1}, {0.1f, 0.1f, 2}));
}

}  // namespace
}  // namespace engine
