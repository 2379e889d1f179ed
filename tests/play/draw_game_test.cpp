// Drawing on her face in the real game, played by pointer: the finger counts only after the
// intro and only on her face, drawing fills the wake bar and lifting drains it, the confirm
// button wins and a full bar loses, the strokes stay on her face to the end, and leaving at any
// moment leaves nothing behind, so the next level's face is clean.
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/paint/paintable.h"
#include "engine/paint/painter.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game_test.h"
#include "minigames/kit/camera_manager.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/level_config.h"
#include "minigames/mini_game5/mini_game5.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace playtest {
namespace {

using Tovima::Minigame::MiniGame5;

// The intro's length, and the endings' from the button or the full bar to their screens.
constexpr double kIntroSeconds = 4.7;
constexpr double kWinScreenSeconds = 4;
constexpr double kLoseScreenSeconds = 3.5;
// The level's fixed timings: two seconds to fill, one to drain.
constexpr float kFill = 2;
constexpr float kDrain = 1;
constexpr double kSlack = 4.0 / 60;
constexpr const char* kHeadTexture = "models/cast/girl_head.png";

class DrawGameTest : public GameTest {
 protected:
  MiniGame5& Game() { return *MiniGame5::i; }
  engine::GameObject& Face() { return *Game().maskFaceWomen; }
  const std::string& FaceTexture() {
    return Face().GetComponent<engine::SkinnedMeshRenderer>()->Texture();
  }

  // A level of fixed timings, or of random ones.
  void Start(bool random = false) {
    Game().BeforeActivate(NewLevel([&](LevelConfig& config) {
      config.RandomItem = random;
      config.timeIncreaseBar = kFill;
      config.timeDecreaseBar = kDrain;
    }));
    face_.clear();
  }
  void FinishIntro() {
    driver_.RunSeconds(kIntroSeconds + kSlack);
    ASSERT_TRUE(Game().DoneIntro());
  }

  // The screen points, as fractions of it, where her face shows, as a player sees it.
  const std::vector<engine::Vec2>& FacePoints() {
    if (!face_.empty()) return face_;
    const engine::Camera& camera = *CameraManager::Instance().cameraMiniGame4;
    auto& physics = engine::PhysicsWorld::Of(driver_.Runtime().World());
    constexpr int kColumns = 30;
    constexpr int kRows = 50;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const engine::Vec2 fraction((column + 0.5f) / kColumns, (row + 0.5f) / kRows);
        const auto hit = physics.Raycast(camera.ScreenPointToRay(fraction * driver_.ScreenSize()));
        if (hit && hit->Object().CompareTag(MiniGame5::kFaceTag)) face_.push_back(fraction);
      }
    }
    return face_;
  }
  // A point beside the sofa where no face is.
  engine::Vec2 OffFace() const { return {0.05f, 0.6f}; }
  // Draws on her face for a number of frames, the finger left down.
  void Draw(int frames) {
    const std::vector<engine::Vec2>& points = FacePoints();
    ASSERT_FALSE(points.empty());
    driver_.Down(points[points.size() / 2]);
    for (int frame = 1; frame < frames; ++frame) driver_.Move(points[frame % points.size()]);
  }
  int Painted() {
    const auto* paint = Face().GetComponent<engine::Paintable>();
    return paint ? paint->PaintedPixelCount() : 0;
  }
  bool Shown(const engine::Handle<engine::GameObject>& object) {
    return object && object->ActiveInHierarchy();
  }
  void Press(const std::string& name) {
    if (!TryTap(driver_, name)) ADD_FAILURE() << "no usable " << name;
  }

  std::vector<engine::Vec2> face_;
};

TEST_F(DrawGameTest, TheFingerCountsOnlyAfterTheIntroAndOnlyOnHerFace) {
  Start();
  // Down during the intro and still down when it ends: not a press.
  driver_.Down({0.5f, 0.5f});
  FinishIntro();
  driver_.RunFrames(10);
  EXPECT_EQ(Game().Fill(), 0);
  EXPECT_EQ(Painted(), 0);
  driver_.Up();
  ASSERT_FALSE(FacePoints().empty());

  // Off her face: no marker, no button, the bar as it was.
  driver_.Down(OffFace());
  driver_.RunFrames(10);
  EXPECT_EQ(Game().Fill(), 0);
  EXPECT_FALSE(Shown(Game().marker));
  EXPECT_FALSE(Game().btnConfirm->Owner().ActiveInHierarchy());
  driver_.Up();

  // On it: the button and the marker from the first frame, the hint gone, the bar filling.
  Draw(2);
  EXPECT_TRUE(Game().btnConfirm->Owner().ActiveInHierarchy());
  EXPECT_TRUE(Shown(Game().marker));
  EXPECT_FALSE(Shown(Game().tutorial));
  Draw(30);
  const float filled = Game().Fill();
  EXPECT_NEAR(filled, 31.0f / 60 / kFill, 0.03f);
  EXPECT_GT(Painted(), 0);
  // Lifting drains it at its own pace.
  driver_.Up();
  driver_.RunFrames(12);
  EXPECT_NEAR(Game().Fill(), filled - 13.0f / 60 / kDrain, 0.03f);
}

TEST_F(DrawGameTest, AStrokeLiesOnHerSkinUnderTheFingerHoweverFastItMoves) {
  // Across her brow, clear of her nose, where the skin's texture is laid out smoothly.
  const engine::Vec2 from{0.40f, 0.55f};
  const engine::Vec2 to{0.62f, 0.52f};
  const engine::Vec2 above{0.51f, 0.66f};  // her forehead, well off the stroke
  struct Case {
    const char* what;
    int frames;  // taken by the finger from one end to the other
  };
  const Case cases[] = {{"slowly", 30}, {"in one swipe", 1}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Start();
    FinishIntro();
    const auto* paint = Face().GetComponent<engine::Paintable>();
    ASSERT_NE(paint, nullptr);
    const engine::PixelImage clean = paint->Pixels();
    driver_.Down(from);
    for (int frame = 1; frame <= each.frames; ++frame) {
      driver_.Move(from + (to - from) * (static_cast<float>(frame) / each.frames));
    }
    const engine::Camera& camera = *CameraManager::Instance().cameraMiniGame4;
    auto& physics = engine::PhysicsWorld::Of(driver_.Runtime().World());
    // The texel of her skin's texture under a screen point, as the finger would strike it.
    const auto texel_under = [&](engine::Vec2 fraction) -> std::optional<engine::Vec2> {
      const auto hit = physics.Raycast(camera.ScreenPointToRay(fraction * driver_.ScreenSize()));
      if (!hit || !hit->Object().CompareTag(MiniGame5::kFaceTag)) return std::nullopt;
      return hit->texture_coord *
             engine::Vec2(static_cast<float>(clean.width), static_cast<float>(clean.height));
    };
    const auto changed = [&](engine::Vec2 texel) {
      const int x = std::clamp(static_cast<int>(texel.x), 0, clean.width - 1);
      const int y = std::clamp(static_cast<int>(texel.y), 0, clean.height - 1);
      const size_t at = (static_cast<size_t>(y) * clean.width + x) * 4;
      return !std::equal(clean.rgba.begin() + static_cast<long>(at),
                         clean.rgba.begin() + static_cast<long>(at + 4),
                         paint->Pixels().rgba.begin() + static_cast<long>(at));
    };
    std::vector<engine::Vec2> along;
    constexpr int kProbes = 6;
    for (int probe = 0; probe <= kProbes; ++probe) {
      const auto texel = texel_under(from + (to - from) * (static_cast<float>(probe) / kProbes));
      ASSERT_TRUE(texel) << "off her face at probe " << probe;
      EXPECT_TRUE(changed(*texel)) << "no ink under the finger at probe " << probe;
      along.push_back(*texel);
    }
    // The line is as long on the texture as on her face, not heaped on one texel.
    EXPECT_GT(glm::length(along.back() - along.front()),
              10 * Game().paint->GetComponent<engine::Painter>()->brush.radius);
    const auto off = texel_under(above);
    ASSERT_TRUE(off);
    EXPECT_FALSE(changed(*off)) << "ink where the finger never was";
    driver_.Up();
    Game().Deactivate();
    driver_.RunFrames(2);
  }
}

TEST_F(DrawGameTest, TheButtonWinsAFullBarLosesAndTheStrokesStayToTheEnd) {
  struct Case {
    const char* what;
    bool confirm;
    const char* screen;
    double after;
  };
  const Case cases[] = {
      {"a little ink and the button", true, "WinPopup", kWinScreenSeconds},
      {"drawing until she wakes", false, "LosePopup", kLoseScreenSeconds},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Start();
    FinishIntro();
    if (each.confirm) {
      Draw(20);
      driver_.Up();
      Press("Confirm");
      EXPECT_TRUE(Game().IsWin());
    } else {
      // She stirs as the bar passes half, and the frames her face turns from the finger do
      // not count; the bar fills within twice its time all the same.
      Draw(1);
      for (int frame = 0; frame < kFill * 2 * 60 && !Game().IsLose(); ++frame) {
        driver_.Move(FacePoints()[static_cast<size_t>(frame) % FacePoints().size()]);
      }
      EXPECT_TRUE(Game().IsLose());
      EXPECT_FALSE(Shown(Game().paint));
      driver_.Up();
    }
    const int strokes = Painted();
    EXPECT_GT(strokes, 0);
    EXPECT_FALSE(Shown(Game().process_Bar));
    EXPECT_TRUE(Shown(Game().chatBoxEnd));
    EXPECT_TRUE(driver_.Runtime().World().GetInput().MultiTouchEnabled());
    driver_.RunSeconds(each.after - 0.2);
    EXPECT_FALSE(driver_.OnTop(each.screen));
    EXPECT_EQ(Painted(), strokes) << "she stirs and wakes with the strokes on";
    driver_.RunSeconds(0.4);
    EXPECT_TRUE(driver_.OnTop(each.screen));
    Game().Deactivate();
    driver_.RunFrames(2);
  }
}

TEST_F(DrawGameTest, LeavingAtAnyMomentLeavesNothingBehindAndTheNextFaceIsClean) {
  struct Moment {
    const char* what;
    double intro;  // seconds of the intro run
    int drawn;     // frames drawn after it, the finger left down
    bool confirm;
  };
  const Moment moments[] = {
      {"as it starts", 0.1, 0, false},
      {"mid-glide", 2.5, 0, false},
      {"while drawing", kIntroSeconds, 20, false},
      {"after the button", kIntroSeconds, 20, true},
      {"as she wakes", kIntroSeconds, 130, false},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.what);
    Start();
    driver_.RunSeconds(moment.intro + kSlack);
    if (moment.drawn > 0) Draw(moment.drawn);
    if (moment.confirm) {
      driver_.Up();
      Press("Confirm");
    }
    Press("Back");
    driver_.Up();
    driver_.RunSeconds(6);
    EXPECT_TRUE(driver_.OnTop("MainPopup"));
    EXPECT_FALSE(Game().Activated());
    EXPECT_FALSE(Game().womanAnimationController->Owner().ActiveSelf());
    EXPECT_EQ(FaceTexture(), kHeadTexture);
    EXPECT_EQ(Face().GetComponent<engine::Paintable>(), nullptr);
    EXPECT_EQ(Face().GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_FALSE(Game().paint->ActiveSelf());
    EXPECT_TRUE(driver_.Runtime().World().GetInput().MultiTouchEnabled());
    EXPECT_FALSE(CameraManager::Instance().cameraMiniGame4->Enabled());
    EXPECT_TRUE(Game().lightHome->ActiveSelf());
    EXPECT_FALSE(Game().lightSneakyKiss->ActiveSelf());
  }
  Start();
  FinishIntro();
  EXPECT_EQ(Painted(), 0);
  EXPECT_EQ(Game().Fill(), 0);
}

TEST_F(DrawGameTest, StartLinesAreEachHeldOnceAndRandomTimingsDrainASecondFaster) {
  for (int level = 0; level < 4; ++level) {
    Start(/*random=*/true);
    const std::vector<std::string>& lines = Game().StartLines();
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_GE(Game().TimeIncreaseBar(), MiniGame5::kRandomFillMin);
    EXPECT_LE(Game().TimeIncreaseBar(), MiniGame5::kRandomFillMax);
    EXPECT_FLOAT_EQ(Game().TimeDecreaseBar(), Game().TimeIncreaseBar() - 1);
    Game().Deactivate();
    driver_.RunFrames(2);
  }
}

}  // namespace
}  // namespace playtest
