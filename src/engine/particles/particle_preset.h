// Builds particle settings in a few named lines, so content code reads like a description of
// the effect:
//
//     const ParticleSettings hearts = ParticlePreset::Burst(12)
//         .Shape(ParticleShape::Heart).Colors(Color::Hex(0xFF4F81), Color::Hex(0xFF9AB8))
//         .Lifetime(0.8f, 1.3f).Speed(1.5f, 2.5f).Size(0.15f, 0.3f).Cone(35)
//         .Gravity(-1).Damping(0.8f).Grow(0.4f, 1).FadeOut();
//     ParticlePreset(hearts).SpawnAt(nullptr, mouth);  // plays once, then goes
//
// Each starting point sets only timing; everything else keeps ParticleSettings' defaults until a
// step changes it.
#pragma once

#include "engine/particles/particle_settings.h"
#include "engine/particles/particle_system.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;

class ParticlePreset {
 public:
  ParticlePreset() = default;
  explicit ParticlePreset(ParticleSettings settings) : settings_(std::move(settings)) {}

  // --- starting points
  // `count` particles at once, a single cycle, then the object goes when spawned with SpawnAt.
  static ParticlePreset Burst(int count);
  // A steady flow of `rate` particles a second, looping.
  static ParticlePreset Stream(float rate);

  // --- timing
  ParticlePreset& Duration(float seconds);
  ParticlePreset& Loop(bool looping = true);
  ParticlePreset& Rate(float per_second);
  ParticlePreset& AddBurst(float time, int count);
  ParticlePreset& MaxParticles(int count);
  ParticlePreset& PlayOnAwake(bool play);
  ParticlePreset& UnscaledTime(bool unscaled = true);
  ParticlePreset& Then(WhenDone action);

  // --- birth
  ParticlePreset& Lifetime(float min, float max);
  ParticlePreset& Lifetime(float seconds) { return Lifetime(seconds, seconds); }
  ParticlePreset& Speed(float min, float max);
  ParticlePreset& Speed(float speed) { return Speed(speed, speed); }
  ParticlePreset& Size(float min, float max);
  ParticlePreset& Size(float size) { return Size(size, size); }
  ParticlePreset& Rotation(float min_degrees, float max_degrees);
  ParticlePreset& Spin(float min_degrees_a_second, float max_degrees_a_second);
  ParticlePreset& Color(const engine::Color& color);
  ParticlePreset& Colors(const engine::Color& a, const engine::Color& b);
  ParticlePreset& Palette(std::vector<engine::Color> colors);

  // --- where they are born
  ParticlePreset& Point();
  ParticlePreset& Sphere(float radius, bool on_surface = false);
  ParticlePreset& Cone(float angle_degrees, float radius = 0);
  // Born anywhere in a box, setting off along `direction` (up unless told).
  ParticlePreset& Box(const Vec3& size, const Vec3& direction = kUp);
  ParticlePreset& Ring(float radius);

  // --- over their lives
  ParticlePreset& Gravity(float down);
  ParticlePreset& Damping(float share_a_second);
  ParticlePreset& ColorOverLife(Gradient gradient);
  // Alpha from whole to nothing over the life.
  ParticlePreset& FadeOut();
  // Alpha up over the first `in` of the life and down over the last `out` (shares of the life).
  ParticlePreset& FadeInOut(float in, float out);
  ParticlePreset& SizeOverLife(Curve curve);
  // Size from `from` to `to` times the start size.
  ParticlePreset& Grow(float from, float to);
  ParticlePreset& InLocalSpace();

  // --- look
  ParticlePreset& Shape(ParticleShape shape);
  ParticlePreset& Sprite(std::string path);
  ParticlePreset& Additive();

  const ParticleSettings& Settings() const { return settings_; }
  operator const ParticleSettings&() const { return settings_; }  // NOLINT: reads as settings

  // A system with these settings on an existing object.
  ParticleSystem& AddTo(GameObject& object) const;
  // A new object at a world position (under `parent` when given) that plays these settings; one
  // that does not loop destroys itself once its last particle is gone, unless told otherwise.
  ParticleSystem& SpawnAt(GameObject* parent, const Vec3& position,
                          std::string name = "Particles") const;

 private:
  ParticleSettings settings_;
  bool when_done_set_ = false;
};

}  // namespace engine
