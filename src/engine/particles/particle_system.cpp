/*
 * Steps the enabled particle systems in the animation phase. Within a step, living particles age
 * and the dead are dropped, then the time is cut at cycle ends and each piece births its rate and
 * burst particles, already aged to the end of the step. Enabling enters a system in the shared set
 * that SimulateAll walks; disabling takes it out and clears its particles. Play only resets state,
 * so births wait for the next Simulate, while Emit births at once.
 */
#include "engine/particles/particle_system.h"

#include "engine/scene/enabled_set.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A cycle shorter than this would spin the emission loop for nothing.
constexpr float kShortestCycle = 1e-3f;
// Damping at or past a whole share would stop particles dead, or turn them round.
constexpr float kMostDamping = 0.999f;

void SimulateAll(World& world, float scaled_seconds);

// Cleared with the world, like the renderers.
EnabledSet<ParticleSystem>& EnabledSystems() {
  static EnabledSet<ParticleSystem> enabled(FramePhase::Animation, SimulateAll);
  return enabled;
}

void SimulateAll(World& world, float scaled_seconds) {
  // Copy first: a finished system may hide its object, and others with it.
  const std::vector<ParticleSystem*> systems = EnabledSystems().Snapshot();
  const float unscaled_seconds = world.Time().UnscaledDeltaTime();
  for (ParticleSystem* system : systems) {
    if (!system->IsActiveAndEnabled()) continue;
    const float seconds = system->settings.unscaled_time ? unscaled_seconds : scaled_seconds;
    world.Guard(*system, "particles", [system, seconds] { system->Simulate(seconds); });
  }
}

// A direction evenly over the whole sphere.
Vec3 AnyDirection(Random& random) {
  // Equal bands of height cover equal areas of a sphere, so an even height gives an even
  // direction. A height of 0.6 leaves 0.8 for `across`, which keeps the length at 1.
  const float height = random.Range(-1.0f, 1.0f);
  const float around = random.Range(0.0f, glm::two_pi<float>());
  const float across = std::sqrt(std::max(0.0f, 1 - height * height));
  return {across * std::cos(around), height, across * std::sin(around)};
}

// Tilted `tilt` radians from the up axis, toward `around` radians about it.
Vec3 Tilted(float tilt, float around) {
  return {std::sin(tilt) * std::cos(around), std::cos(tilt), std::sin(tilt) * std::sin(around)};
}

struct Birth {
  Vec3 position{0, 0, 0};
  Vec3 direction = kUp;
};

// Where a particle is born and which way it goes, in the emitter's own space.
Birth PickBirth(const Emitter& emitter, Random& random) {
  switch (emitter.shape) {
    case EmitterShape::Point:
      return {};
    case EmitterShape::Sphere: {
      const Vec3 direction = AnyDirection(random);
      // Volume grows with the cube of the radius, so the cube root spreads births evenly: a draw
      // of 0.125 lands at half the radius.
      const float reach =
          emitter.from_surface ? emitter.radius : emitter.radius * std::cbrt(random.Value());
      return {direction * reach, direction};
    }
    case EmitterShape::Cone: {
      const float angle = glm::radians(std::clamp(emitter.angle, 0.0f, 90.0f));
      const float around = random.Range(0.0f, glm::two_pi<float>());
      // With no base, the tilt is drawn by its cosine: for an angle of 60 degrees the cosine runs
      // from 0.5 to 1, and a draw of 0.75 tilts about 41 degrees.
      if (emitter.radius <= 0) {
        // Evenly over the cap of directions within the angle.
        const float tilt = std::acos(random.Range(std::cos(angle), 1.0f));
        return {{0, 0, 0}, Tilted(tilt, around)};
      }
      // Evenly over the base; the further out, the more it leans outward.
      const float share = std::sqrt(random.Value());
      const Vec3 out{std::cos(around), 0, std::sin(around)};
      return {out * (share * emitter.radius), Tilted(angle * share, around)};
    }
    case EmitterShape::Box: {
      const Vec3 half = emitter.box_size * 0.5f;
      const float x = random.Range(-half.x, half.x);
      const float y = random.Range(-half.y, half.y);
      const float z = random.Range(-half.z, half.z);
      return {{x, y, z}, emitter.box_direction};
    }
    case EmitterShape::CircleEdge: {
      const float around = random.Range(0.0f, glm::two_pi<float>());
      const Vec3 out{std::cos(around), 0, std::sin(around)};
      return {out * emitter.radius, out};
    }
  }
  return {};
}

}  // namespace

void ParticleSystem::OnEnable() {
  EnabledSystems().Add(*this);
  if (settings.play_on_awake) Play();
}

void ParticleSystem::OnDisable() {
  EnabledSystems().Remove(*this);
  Stop(StopMode::Clear);
}

const std::vector<ParticleSystem*>& ParticleSystem::AllEnabled() { return EnabledSystems().All(); }

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  finished_ = false;
  time_ = 0;
  rate_carry_ = 0;
}

void ParticleSystem::Stop(StopMode mode) {
  playing_ = false;
  if (mode == StopMode::Clear) particles_.clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

// An age of 0 still passes through Age, which sets the colour and size to draw. The finished mark
// stays as it is, so on a system never played no when-done action follows.
void ParticleSystem::Emit(int count) { Spawn(count, 0); }

Mat4 ParticleSystem::SimulationToWorld() const {
  return settings.space == SimulationSpace::Local ? GetTransform().LocalToWorld() : Mat4(1);
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds < 0) seconds = 0;
  const Vec3 down = Down();
  // Aging comes before births, since Spawn already brings newborns to the end of the step;
  // dropping the dead first also frees room under max_particles.
  for (Particle& particle : particles_) Age(particle, seconds, down);
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  const float duration = std::max(settings.duration, kShortestCycle);
  float done = 0;  // of this step
  // With a duration of 1, a time of 0.8 and a step of 0.5, the first pass emits for 0.2 seconds,
  // the step ending at 1.3 on the cycle's clock. A looping system then restarts at 0 and emits for
  // the other 0.3.
  while (playing_ && done < seconds) {
    const float left_in_cycle = duration - time_;
    const float span = std::min(seconds - done, left_in_cycle);
    EmitBetween(time_, time_ + span, seconds - done + time_);
    done += span;
    // Set to the duration outright, because adding the span can round to just under it and the
    // loop would then break before the cycle wraps.
    time_ = span == left_in_cycle ? duration : time_ + span;
    if (time_ < duration) break;
    if (settings.looping) {
      time_ = 0;
    } else {
      playing_ = false;
    }
  }
  FinishIfDone();
}

void ParticleSystem::EmitBetween(float from, float to, float step_end) {
  // Each particle is born at its own moment and has lived until the end of the step.
  if (settings.rate > 0) {
    // At 10 a second, a first piece of 0.25 seconds owes 2.5: two are born, at 0.1 and 0.2, and
    // half is carried. The next such piece owes 3, the first due only 0.05 seconds in. The carry
    // outlasts a cycle's wrap, so slow rates still add up.
    const double owed_before = rate_carry_;
    rate_carry_ += static_cast<double>(settings.rate) * (to - from);
    const int count = static_cast<int>(std::floor(rate_carry_));
    rate_carry_ -= count;
    for (int k = 0; k < count; ++k) {
      const double born = from + (k + 1 - owed_before) / settings.rate;
      Spawn(1, static_cast<float>(std::max(0.0, step_end - born)));
    }
  }
  for (const ParticleBurst& burst : settings.bursts) {
    // The start counts and the end doesn't, so a burst on the seam between two steps fires once.
    if (burst.time >= from && burst.time < to) Spawn(burst.count, step_end - burst.time);
  }
}

void ParticleSystem::Spawn(int count, float age) {
  Random& random = GetWorld().Rng();
  const bool in_world = settings.space == SimulationSpace::World;
  const Transform& transform = GetTransform();
  const Mat4& to_world = transform.LocalToWorld();
  const Quat turn = transform.Rotation();
  const Vec3 down = Down();
  for (int i = 0; i < count; ++i) {
    if (static_cast<int>(particles_.size()) >= settings.max_particles) return;
    // The order of these picks decides which random number each value gets, so moving one changes
    // how a seeded run plays out.
    const Birth birth = PickBirth(settings.emitter, random);
    Particle particle;
    particle.lifetime = settings.lifetime.Pick(random);
    const float speed = settings.speed.Pick(random);
    particle.start_size = settings.size.Pick(random);
    particle.rotation = settings.rotation.Pick(random);
    particle.spin = settings.spin.Pick(random);
    particle.start_color = settings.color.Pick(random);
    if (in_world) {
      particle.position = Vec3(to_world * Vec4(birth.position, 1));
      particle.velocity = turn * birth.direction * speed;
    } else {
      particle.position = birth.position;
      particle.velocity = birth.direction * speed;
    }
    // Age divides by the lifetime, so none at or below zero may reach it.
    if (particle.lifetime <= 0) continue;
    Age(particle, age, down);
    if (particle.age < particle.lifetime) particles_.push_back(particle);
  }
}

Vec3 ParticleSystem::Down() const {
  const Vec3 down{0, -settings.gravity, 0};
  if (settings.space == SimulationSpace::World || settings.gravity == 0) return down;
  // In the object's space, the world's down is turned and scaled as the object is.
  return glm::mat3(GetTransform().WorldToLocal()) * down;
}

void ParticleSystem::Age(Particle& particle, float seconds, const Vec3& down) const {
  particle.age += seconds;
  particle.velocity += down * seconds;
  if (settings.damping > 0) {
    // The power makes the loss independent of step length: at 0.75, half a second leaves half the
    // speed, and two such steps leave a quarter, as one whole second does.
    particle.velocity *= std::pow(1 - std::min(settings.damping, kMostDamping), seconds);
  }
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.spin * seconds;
  const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
  particle.color = Multiply(particle.start_color, settings.color_over_life.At(life));
  particle.size = particle.start_size * settings.size_over_life.At(life);
}

void ParticleSystem::FinishIfDone() {
  // The mark starts true and only Play clears it, so the action runs at most once for each Play. A
  // looping system gets past this check only after Stop.
  if (finished_ || IsAlive()) return;
  finished_ = true;
  switch (settings.when_done) {
    case WhenDone::Nothing:
      break;
    case WhenDone::Disable:
      Owner().SetActive(false);
      break;
    case WhenDone::Destroy:
      GetWorld().Destroy(Owner());
      break;
  }
}

}  // namespace engine
