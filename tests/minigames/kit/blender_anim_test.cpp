/*
 * Runs a blender and a cup in one world and samples their colours at chosen times. Blending fades
 * the blender's juice and colours its toppings, TakeJuice does the same for the cup in a single
 * jump, and Pouring creates a particle stream for a limited time. Both objects hold the same
 * palette, so a change made through one is visible on the other. Colours start white, which is how
 * the tests recognise what has not been touched.
 */
#include "minigames/kit/blender_anim.h"

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "minigames/kit/cup_animation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr float kStep = 1 / 60.0f;
const engine::Color kPink{1, 0.4f, 0.6f, 1};
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kBlue{0, 0, 1, 1};
const engine::Color kWhite{1, 1, 1, 1};

// A blender and a cup, each with a juice mesh and four toppings, sharing one palette.
class BlenderAnimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three entries, all white; the blender and the cup below get the same pointer, not copies.
    palette = ToppingMat::Make({kWhite, kWhite, kWhite});
    world.Spawn("Blender", nullptr, [this](engine::GameObject& made) {
      blender = &made.AddComponent<BlenderAnim>();
      blender->toppingMat = palette;
      blender->_juices = &made.CreateChild("Juice").AddComponent<engine::SkinnedMeshRenderer>();
      blender->warterFlow = &made.CreateChild("Spout");
      AddToppings(made);
    });
    world.Spawn("Cup", nullptr, [this](engine::GameObject& made) {
      cup = &made.AddComponent<CupAnimation>();
      cup->toppingMat = palette;
      cup->juices = &made.CreateChild("Juice").AddComponent<engine::SkinnedMeshRenderer>();
      AddToppings(made);
    });
    world.Tick(kStep);
  }

  // Four toppings, more than the palette has entries, so some of them must share one.
  static void AddToppings(engine::GameObject& parent) {
    for (int k = 0; k < 4; ++k) {
      engine::GameObject& topping = parent.CreateChild("Topping" + std::to_string(k));
      topping.AddComponent<Topping>();
      topping.AddComponent<engine::MeshRenderer>();
    }
  }
  void Run(float seconds) {
    // Ticks whole frames, so a wait can run over by up to a frame; the tests sample well away from
    // the moments of change.
    for (float t = 0; t < seconds; t += kStep) world.Tick(kStep);
  }
  // Compares all four channels by distance, alpha included, to absorb the rounding of a fade.
  static bool Same(const engine::Color& a, const engine::Color& b) {
    return glm::distance(engine::Vec4(a.r, a.g, a.b, a.a), engine::Vec4(b.r, b.g, b.b, b.a)) <
           1e-4f;
  }
  // Null while no stream exists; the pour test relies on this before and after the pour.
  engine::ParticleSystem* Stream() const {
    return blender->warterFlow->GetComponentInChildren<engine::ParticleSystem>();
  }

  engine::World world;
  std::shared_ptr<ToppingMat> palette;
  BlenderAnim* blender = nullptr;
  CupAnimation* cup = nullptr;
};

// Half way through, the tint is neither white nor pink; after 1.1 s it has arrived. The test
// accepts either fruit's colour on a topping, as the choice is not fixed.
TEST_F(BlenderAnimTest, TheJuiceFadesOverASecondAndEachToppingShowsItsFruitsColour) {
  const std::vector<engine::Color> fruits{kRed, kGreen};
  blender->Blending(kPink, fruits);
  Run(0.5f);
  EXPECT_FALSE(Same(blender->_juices->tint, kPink));
  EXPECT_FALSE(Same(blender->_juices->tint, kWhite));
  Run(0.6f);
  EXPECT_TRUE(Same(blender->_juices->tint, kPink));

  ASSERT_EQ(blender->_meshTopping.size(), 4u);
  for (const auto& mesh : blender->_meshTopping) {
    EXPECT_TRUE(Same(mesh->tint, kRed) || Same(mesh->tint, kGreen));
  }
  // Palette entry k carries the colour of fruit k.
  for (size_t k = 0; k < fruits.size(); ++k) {
    // An entry that is still white was given no fruit's colour, so only recoloured entries are
    // compared.
    if (!Same(palette->ToppingMats[k]->GetColor(), kWhite)) {
      EXPECT_TRUE(Same(palette->ToppingMats[k]->GetColor(), fruits[k]));
    }
  }
}

// The juice is still white at 0.25 s and fully pink by about 0.35 s, so there is no fade as in the
// blender.
TEST_F(BlenderAnimTest, TheCupFillsAtOnceAtItsMarkAndSharesThePaletteWithTheBlender) {
  cup->TakeJuice(kPink, {kBlue});
  Run(0.25f);
  EXPECT_TRUE(Same(cup->juices->tint, kWhite));
  Run(0.1f);
  EXPECT_TRUE(Same(cup->juices->tint, kPink));
  for (const auto& mesh : cup->_meshTopping) EXPECT_TRUE(Same(mesh->tint, kBlue));

  // A later blend of one fruit recolours palette entry 0, and with it the cup's toppings.
  blender->Blending(kPink, {kGreen});
  for (const auto& mesh : cup->_meshTopping) EXPECT_TRUE(Same(mesh->tint, kGreen));
}

// Counted from Pouring, there is no stream at 1.2 s, one at 1.4 s and none again at 3.1 s. The
// same blender serves both cases, so the one without a blend must come first; its stream has the
// colour with all channels zero.
TEST_F(BlenderAnimTest, ThePourStartsAfterTheJarTipsInTheLastBlendsColour) {
  struct Case {
    const char* name;
    bool blend_first;
    engine::Color expected;
  };
  for (const Case& each : {Case{"without a blend", false, engine::Color{0, 0, 0, 0}},
                           Case{"after a blend", true, kPink}}) {
    SCOPED_TRACE(each.name);
    if (each.blend_first) blender->Blending(kPink, {kRed});
    blender->Pouring();
    Run(1.2f);
    EXPECT_EQ(Stream(), nullptr);
    Run(0.2f);
    ASSERT_NE(Stream(), nullptr);
    EXPECT_TRUE(Same(Stream()->settings.color.Pick(world.Rng()), each.expected));
    Run(1.7f);
    EXPECT_EQ(Stream(), nullptr);  // the stream is gone with its time
  }
}

TEST_F(BlenderAnimTest, AnEmptyColourListIsLoggedAndLeavesTheToppingsAlone) {
  // Errors are compared as a difference, so those logged earlier do not matter.
  const int errors = engine::log::ErrorCount();
  blender->Blending(kPink, {});
  EXPECT_EQ(engine::log::ErrorCount(), errors + 1);
  for (const auto& mesh : blender->_meshTopping) EXPECT_TRUE(Same(mesh->tint, kWhite));
  Run(1.1f);
  EXPECT_TRUE(Same(blender->_juices->tint, kPink));  // the juice still takes the blend
}

}  // namespace
