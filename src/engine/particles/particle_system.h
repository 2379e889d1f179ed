// A particle effect on an object: births particles by rate and bursts, moves, colours and sizes
// them over their lives, and lets them die. It runs in the animation step of the frame whether
// or not anything is drawn, drawing every random number from the world's seeded source, so a run
// repeats exactly; the renderer draws its particles as camera-facing pictures.
#pragma once

#include "engine/math/types.h"
#include "engine/particles/particle_settings.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

struct Particle {
  Vec3 position{0, 0, 0};  // in the system's simulation space
  Vec3 velocity{0, 0, 0};
  float age = 0;  // seconds
  float lifetime = 1;
  float start_size = 0;
  float size = 0;  // as drawn now
  Color start_color;
  Color color;         // as drawn now
  float rotation = 0;  // degrees
  float spin = 0;      // degrees a second
};

// Stop() lets the particles alive live out their lives; Clear takes them away too.
enum class StopMode { KeepParticles, Clear };

class ParticleSystem : public Behaviour<ParticleSystem> {
 public:
  ParticleSettings settings;

  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {}

  void OnEnable() override;
  void OnDisable() override;

  // Starts emitting from the beginning of a cycle; nothing when it is emitting already.
  void Play();
  void Stop(StopMode mode = StopMode::KeepParticles);
  // Takes every particle away; emitting goes on.
  void Clear();
  // Births this many particles now, playing or not (within the maximum).
  void Emit(int count);

  // Emitting: played and not yet through its last cycle.
  bool IsPlaying() const { return playing_; }
  // Emitting, or particles are still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  // Seconds into the current cycle.
  float Time() const { return time_; }

  const std::vector<Particle>& Particles() const { return particles_; }
  // From the simulation space to the world: identity in world space.
  Mat4 SimulationToWorld() const;

  // Advances by a step of game time: the world's animation step calls it for every enabled
  // system, in the order they were enabled.
  void Simulate(float seconds);

  // Every enabled system, in the order they were enabled.
  static const std::vector<ParticleSystem*>& AllEnabled();

 private:
  // Births `count` particles, each `age` seconds old already.
  void Spawn(int count, float age);
  // Moves a particle on by a time, under `down` (the gravity in its space).
  void Age(Particle& particle, float seconds, const Vec3& down) const;
  Vec3 Down() const;
  // Emits what falls between `from` and `to` seconds of the cycle.
  void EmitBetween(float from, float to, float step_end);
  void FinishIfDone();

  std::vector<Particle> particles_;
  float time_ = 0;
  double rate_carry_ = 0;  // the part of a particle the rate has owed since the last birth
  bool playing_ = false;
  bool finished_ = true;  // the when-done action has run, or it never played
};

}  // namespace engine
