/*
 * Runs particle effects in a seeded world, a fixed step at a time, and checks how many particles
 * live, where they are and how they look. Most tests build settings with a preset, turn them into
 * a system on a fresh object with Make(), let time pass with Run() and then read the particles.
 * Time moves only through those ticks, so the expected counts follow from rate, burst and cycle by
 * plain arithmetic.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particle_preset.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// A power of two, so emission times add up exactly.
constexpr float kStep = 1.0f / 64.0f;
// Longer than any run here, so with this lifetime no particle dies and the count shows emission
// alone.
constexpr float kLongLife = 100;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // The reference belongs to an object in the world, so it is good only until that object, its
  // scene or the world goes.
  ParticleSystem& Make(const ParticleSettings& settings, const Vec3& at = {0, 0, 0}) {
    ParticleSystem* made = nullptr;
    world->Spawn("Effect", nullptr, [&](GameObject& object) {
      object.GetTransform().SetPosition(at);
      made = &object.AddComponent<ParticleSystem>(settings);
    });
    return *made;
  }
  void Run(float seconds) {
    // Ticks whole steps, rounding up: Run(1) is 64 ticks, and Run(0.1f) is 7, a little over 0.109
    // seconds.
    for (float t = 0; t < seconds; t += kStep) world->Tick(kStep);
  }

  // Held by pointer so that the seed test can put a world with another seed in its place.
  std::unique_ptr<World> world = std::make_unique<World>(7);
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsOverItsCycles) {
  struct Case {
    const char* name;
    ParticleSettings settings;
    float seconds;
    size_t alive;
  };
  // Worked out: 7.5 a second for 2 seconds is 15; 3 at the start and 4 at half a second are 7, and
  // the second after the cycle adds none; looping bursts at 0, 1 and 2 seconds are 9; 10 a second
  // for a cycle of 0.5 is 5.
  const Case cases[] = {
      {"a rate", ParticlePreset::Stream(10).Lifetime(kLongLife), 1, 10},
      {"a rate with a fraction left over", ParticlePreset::Stream(7.5f).Lifetime(kLongLife), 2, 15},
      {"bursts within a cycle",
       ParticlePreset::Burst(3).AddBurst(0.5f, 4).Duration(1).Lifetime(kLongLife), 2, 7},
      {"a burst each cycle while looping",
       ParticlePreset::Burst(3).Loop().Duration(1).Lifetime(kLongLife), 2.5f, 9},
      {"a rate stops with its only cycle",
       ParticlePreset::Stream(10).Loop(false).Duration(0.5f).Lifetime(kLongLife), 2, 5},
      {"no more than the most", ParticlePreset::Stream(100).MaxParticles(20).Lifetime(kLongLife), 1,
       20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A scene for each case, so the effect of the case before does not run on beside this one.
    world->ReplaceScenes(world->CreateScene(c.name));
    const ParticleSystem& system = Make(c.settings);
    Run(c.seconds);
    EXPECT_EQ(system.Particles().size(), c.alive);
  }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLivesAndAOneShotGoesWithTheLast) {
  ParticleSystem& system =
      ParticlePreset::Burst(5).Lifetime(0.5f).Speed(1).SpawnAt(nullptr, {0, 0, 0});
  // A handle, because the object is expected to go: after the last Run() the reference to the
  // system must not be used, while the handle can still be asked.
  const Handle<GameObject> object(system.Owner());
  Run(0.25f);
  EXPECT_EQ(system.Particles().size(), 5u);
  Run(0.5f);
  EXPECT_TRUE(system.Particles().empty());
  EXPECT_TRUE(system.IsAlive());  // its cycle is not over yet
  Run(0.5f);
  EXPECT_TRUE(object.IsEmpty());
}

TEST_F(ParticleSystemTest, ASeedRepeatsARunExactlyAndAnotherSeedDoesNot) {
  const ParticleSettings settings = ParticlePreset::Stream(30)
                                        .Lifetime(1, 2)
                                        .Speed(1, 3)
                                        .Size(0.1f, 0.4f)
                                        .Palette({Color::Hex(0xFF0000), Color::Hex(0x00FF00)})
                                        .Sphere(1)
                                        .Gravity(2);
  const auto run = [&](uint64_t seed) {
    // The old world goes first. Assigning alone would build the new one while the old one still
    // existed.
    world.reset();
    world = std::make_unique<World>(seed);
    const ParticleSystem& system = Make(settings);
    Run(1);
    std::vector<float> seen;
    for (const Particle& p : system.Particles()) {
      // Copied out as plain numbers, since the particles go with their world at the next run.
      seen.insert(seen.end(), {p.position.x, p.position.y, p.position.z, p.size, p.color.r});
    }
    return seen;
  };
  const std::vector<float> first = run(11);
  // Two empty lists would be equal and make the comparison below prove nothing.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(run(11), first);
  EXPECT_NE(run(12), first);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirCurvesOverALife) {
  const Color start = Color::Hex(0xFFFFFF);
  const ParticleSettings settings =
      ParticlePreset::Burst(1)
          .Lifetime(1)
          .Speed(0)
          .Size(2)
          .Color(start)
          .ColorOverLife(Gradient({{0, Color::Hex(0xFF0000)}, {1, Color::Hex(0x0000FF)}},
                                  {{0, 1}, {0.5f, 1}, {1, 0}}))
          .Grow(1, 0);
  const ParticleSystem& system = Make(settings);
  struct Sample {
    float seconds;  // run before looking
    Color color;
    float size;
  };
  // The runs add up, so the ages are 0.25, 0.5 and 0.75. At 0.75 the colour is a quarter red and
  // three quarters blue, alpha is halfway down its fall from 1 at 0.5 to 0 at 1, and the size is 2
  // * (1 - 0.75) = 0.5.
  const Sample samples[] = {
      {0.25f, {0.75f, 0, 0.25f, 1}, 1.5f},
      {0.25f, {0.5f, 0, 0.5f, 1}, 1},
      {0.25f, {0.25f, 0, 0.75f, 0.5f}, 0.5f},
  };
  for (const Sample& sample : samples) {
    Run(sample.seconds);
    ASSERT_EQ(system.Particles().size(), 1u);
    const Particle& particle = system.Particles().front();
    SCOPED_TRACE(particle.age);
    EXPECT_NEAR(particle.color.r, sample.color.r, 1e-3f);
    EXPECT_NEAR(particle.color.b, sample.color.b, 1e-3f);
    EXPECT_NEAR(particle.color.a, sample.color.a, 1e-3f);
    EXPECT_NEAR(particle.size, sample.size, 1e-3f);
  }
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutClearTakesThemAndPlayStartsAgain) {
  ParticleSystem& system = Make(ParticlePreset::Stream(10).Lifetime(kLongLife));
  Run(1);
  ASSERT_EQ(system.Particles().size(), 10u);

  system.Stop();
  Run(1);
  // None were added in that second and none died, so the system is alive without playing.
  EXPECT_EQ(system.Particles().size(), 10u);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_TRUE(system.IsAlive());

  system.Play();
  system.Clear();
  EXPECT_TRUE(system.Particles().empty());
  Run(0.5f);
  EXPECT_EQ(system.Particles().size(), 5u);  // cleared, it emits on

  system.Stop(StopMode::Clear);
  EXPECT_FALSE(system.IsAlive());
  // Emitting by hand works on a stopped system too.
  system.Emit(3);
  EXPECT_EQ(system.Particles().size(), 3u);
}

TEST_F(ParticleSystemTest, HidingTheObjectStopsAndClearsItAndShowingItPlaysAgain) {
  ParticleSystem& system = Make(ParticlePreset::Stream(10).Lifetime(kLongLife));
  Run(1);
  system.Owner().SetActive(false);
  Run(1);
  EXPECT_FALSE(system.IsAlive());
  system.Owner().SetActive(true);
  Run(0.5f);
  // Only the half second since it was shown counts: 15 would mean that the ten from before had
  // come back.
  EXPECT_EQ(system.Particles().size(), 5u);
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheObjectAndWorldOnesStayBehind) {
  const ParticleSettings still = ParticlePreset::Burst(1).Lifetime(kLongLife).Speed(0);
  ParticleSystem& in_world = Make(still, {1, 0, 0});
  ParticlePreset local(still);
  local.InLocalSpace();
  ParticleSystem& in_object = Make(local, {1, 0, 0});
  // Lets the burst happen at x = 1, before the objects move. There is no tick after the move, so
  // any change in position comes from SimulationToWorld() alone.
  Run(0.1f);
  for (ParticleSystem* system : {&in_world, &in_object}) {
    system->GetTransform().SetPosition({5, 0, 0});
  }
  const auto world_position = [](const ParticleSystem& system) {
    return Vec3(system.SimulationToWorld() * Vec4(system.Particles().front().position, 1));
  };
  EXPECT_NEAR(world_position(in_world).x, 1, 1e-4f);
  EXPECT_NEAR(world_position(in_object).x, 5, 1e-4f);
}

TEST_F(ParticleSystemTest, ParticlesLeaveEachEmitterShapeFromItsPlaceAndWay) {
  struct Case {
    const char* name;
    ParticleSettings settings;
    // Whether a particle born at `position` heading `direction` fits the shape.
    bool (*fits)(const Vec3& position, const Vec3& direction);
  };
  const Case cases[] = {
      {"point", ParticlePreset::Burst(50).Point(),
       [](const Vec3& p, const Vec3& d) { return glm::length(p) < 1e-5f && d.y > 0.999f; }},
      {"sphere shell", ParticlePreset::Burst(50).Sphere(2, true),
       [](const Vec3& p, const Vec3& d) {
         return std::abs(glm::length(p) - 2) < 1e-3f && glm::dot(glm::normalize(p), d) > 0.999f;
       }},
      {"cone", ParticlePreset::Burst(50).Cone(30),
       [](const Vec3& p, const Vec3& d) {
         return glm::length(p) < 1e-5f && d.y >= std::cos(glm::radians(30.0f)) - 1e-4f;
       }},
      {"box", ParticlePreset::Burst(50).Box({2, 4, 6}),
       [](const Vec3& p, const Vec3& d) {
         // The box is given by its full size, so a particle lies within half of it on each side:
         // 1, 2 and 3.
         return std::abs(p.x) <= 1 && std::abs(p.y) <= 2 && std::abs(p.z) <= 3 && d.y > 0.999f;
       }},
      {"circle edge", ParticlePreset::Burst(50).Ring(3),
       [](const Vec3& p, const Vec3& d) {
         return std::abs(p.y) < 1e-5f && std::abs(glm::length(p) - 3) < 1e-3f &&
                glm::dot(glm::normalize(p), d) > 0.999f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world->ReplaceScenes(world->CreateScene(c.name));
    // At speed 1 the velocity has length 1 and can stand for the direction in the checks.
    ParticleSystem& system = Make(ParticlePreset(c.settings).Speed(1).Lifetime(kLongLife));
    // Emitted by hand with no tick in between: the preset's own burst has not added to the 50, and
    // the particles are still where they were born.
    system.Emit(50);
    ASSERT_EQ(system.Particles().size(), 50u);
    for (const Particle& particle : system.Particles()) {
      ASSERT_TRUE(c.fits(particle.position, particle.velocity))
          << particle.position.x << ", " << particle.position.y << ", " << particle.position.z;
    }
  }
}

TEST_F(ParticleSystemTest, GravityPullsDownDampingSlowsAndUnscaledTimeRunsThroughAPause) {
  ParticleSystem& falling = Make(ParticlePreset::Burst(1).Speed(0).Lifetime(kLongLife).Gravity(2));
  ParticleSystem& slowing =
      Make(ParticlePreset::Burst(1).Speed(4).Lifetime(kLongLife).Damping(0.75f));
  Run(1);
  EXPECT_NEAR(falling.Particles().front().velocity.y, -2, 1e-3f);
  // Damping of 0.75 takes three quarters of the speed in a second: 4 * 0.25 = 1.
  EXPECT_NEAR(slowing.Particles().front().velocity.y, 1, 1e-3f);  // a quarter is left

  ParticleSystem& paused = Make(ParticlePreset::Stream(10).Lifetime(kLongLife));
  ParticleSystem& running = Make(ParticlePreset::Stream(10).Lifetime(kLongLife).UnscaledTime());
  // The ticks below still pass real steps, but scaled time stands still, so only the system on
  // unscaled time emits.
  world->Time().SetTimeScale(0);
  Run(1);
  EXPECT_TRUE(paused.Particles().empty());
  EXPECT_EQ(running.Particles().size(), 10u);
}

}  // namespace
}  // namespace engine
