/*
 * Builds particle settings through chained calls and turns them into live particle systems. Burst
 * and Stream start from the default settings; the setters then change the preset in place and
 * return it, so calls apply in order and a later one replaces what an earlier one wrote to the
 * same field, except that AddBurst appends. AddTo and SpawnAt leave the preset unchanged, so one
 * preset can make many systems.
 */
#include "engine/particles/particle_preset.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

ParticlePreset ParticlePreset::Burst(int count) {
  ParticlePreset preset;
  preset.settings_.looping = false;
  preset.settings_.rate = 0;
  preset.settings_.bursts = {{0, count}};
  // Raises the cap when the burst is larger than the default and never lowers it.
  preset.settings_.max_particles = std::max(preset.settings_.max_particles, count);
  return preset;
}

ParticlePreset ParticlePreset::Stream(float rate) {
  ParticlePreset preset;
  preset.settings_.looping = true;
  preset.settings_.rate = rate;
  return preset;
}

ParticlePreset& ParticlePreset::Duration(float seconds) {
  settings_.duration = seconds;
  return *this;
}

ParticlePreset& ParticlePreset::Loop(bool looping) {
  settings_.looping = looping;
  return *this;
}

ParticlePreset& ParticlePreset::Rate(float per_second) {
  settings_.rate = per_second;
  return *this;
}

// Unlike Burst, this leaves max_particles as it is.
ParticlePreset& ParticlePreset::AddBurst(float time, int count) {
  settings_.bursts.push_back({time, count});
  return *this;
}

ParticlePreset& ParticlePreset::MaxParticles(int count) {
  settings_.max_particles = count;
  return *this;
}

ParticlePreset& ParticlePreset::PlayOnAwake(bool play) {
  settings_.play_on_awake = play;
  return *this;
}

ParticlePreset& ParticlePreset::UnscaledTime(bool unscaled) {
  settings_.unscaled_time = unscaled;
  return *this;
}

ParticlePreset& ParticlePreset::Then(WhenDone action) {
  settings_.when_done = action;
  // Records that the caller chose, so SpawnAt keeps the action even if it equals the default.
  when_done_set_ = true;
  return *this;
}

ParticlePreset& ParticlePreset::Lifetime(float min, float max) {
  settings_.lifetime = {min, max};
  return *this;
}

ParticlePreset& ParticlePreset::Speed(float min, float max) {
  settings_.speed = {min, max};
  return *this;
}

ParticlePreset& ParticlePreset::Size(float min, float max) {
  settings_.size = {min, max};
  return *this;
}

ParticlePreset& ParticlePreset::Rotation(float min_degrees, float max_degrees) {
  settings_.rotation = {min_degrees, max_degrees};
  return *this;
}

ParticlePreset& ParticlePreset::Spin(float min_degrees_a_second, float max_degrees_a_second) {
  settings_.spin = {min_degrees_a_second, max_degrees_a_second};
  return *this;
}

// Color, Colors and Palette write the same field, so the last one called wins.
ParticlePreset& ParticlePreset::Color(const engine::Color& color) {
  settings_.color = ColorPick::Constant(color);
  return *this;
}

ParticlePreset& ParticlePreset::Colors(const engine::Color& a, const engine::Color& b) {
  settings_.color = ColorPick::Between(a, b);
  return *this;
}

ParticlePreset& ParticlePreset::Palette(std::vector<engine::Color> colors) {
  settings_.color = ColorPick::OneOf(std::move(colors));
  return *this;
}

ParticlePreset& ParticlePreset::Point() {
  settings_.emitter.shape = EmitterShape::Point;
  return *this;
}

ParticlePreset& ParticlePreset::Sphere(float radius, bool on_surface) {
  settings_.emitter.shape = EmitterShape::Sphere;
  settings_.emitter.radius = radius;
  settings_.emitter.from_surface = on_surface;
  return *this;
}

ParticlePreset& ParticlePreset::Cone(float angle_degrees, float radius) {
  settings_.emitter.shape = EmitterShape::Cone;
  settings_.emitter.angle = angle_degrees;
  settings_.emitter.radius = radius;
  return *this;
}

ParticlePreset& ParticlePreset::Box(const Vec3& size, const Vec3& direction) {
  settings_.emitter.shape = EmitterShape::Box;
  settings_.emitter.box_size = size;
  // Any length will do, (0, 2, 0) becoming (0, 1, 0), but a zero direction would normalize to NaN.
  settings_.emitter.box_direction = glm::normalize(direction);
  return *this;
}

ParticlePreset& ParticlePreset::Ring(float radius) {
  settings_.emitter.shape = EmitterShape::CircleEdge;
  settings_.emitter.radius = radius;
  return *this;
}

ParticlePreset& ParticlePreset::Gravity(float down) {
  settings_.gravity = down;
  return *this;
}

ParticlePreset& ParticlePreset::Damping(float share_a_second) {
  settings_.damping = share_a_second;
  return *this;
}

ParticlePreset& ParticlePreset::ColorOverLife(Gradient gradient) {
  settings_.color_over_life = std::move(gradient);
  return *this;
}

ParticlePreset& ParticlePreset::FadeOut() {
  // Only alpha is keyed, as time and value over the particle's life: 1 at birth, 0 at the end.
  settings_.color_over_life = Gradient({}, {{0, 1}, {1, 0}});
  return *this;
}

ParticlePreset& ParticlePreset::FadeInOut(float in, float out) {
  // Both arguments are shares of the life: 0.2 and 0.3 give full alpha from 0.2 to 0.7. Their sum
  // must not pass 1, or the middle keys fall out of order.
  settings_.color_over_life = Gradient({}, {{0, 0}, {in, 1}, {1 - out, 1}, {1, 0}});
  return *this;
}

ParticlePreset& ParticlePreset::SizeOverLife(Curve curve) {
  settings_.size_over_life = std::move(curve);
  return *this;
}

// Replaces any curve given to SizeOverLife.
ParticlePreset& ParticlePreset::Grow(float from, float to) {
  settings_.size_over_life = Curve::Linear(from, to);
  return *this;
}

ParticlePreset& ParticlePreset::InLocalSpace() {
  settings_.space = SimulationSpace::Local;
  return *this;
}

ParticlePreset& ParticlePreset::Shape(ParticleShape shape) {
  settings_.shape = shape;
  // Drops a sprite set earlier, whereas Sprite leaves the shape alone, so the order of the two
  // calls matters.
  settings_.sprite.clear();
  return *this;
}

ParticlePreset& ParticlePreset::Sprite(std::string path) {
  settings_.sprite = std::move(path);
  return *this;
}

ParticlePreset& ParticlePreset::Additive() {
  settings_.blend = ParticleBlend::Additive;
  return *this;
}

// Passes the end action as it stands, without the default that SpawnAt applies.
ParticleSystem& ParticlePreset::AddTo(GameObject& object) const {
  return object.AddComponent<ParticleSystem>(settings_);
}

ParticleSystem& ParticlePreset::SpawnAt(GameObject* parent, const Vec3& position,
                                        std::string name) const {
  // A copy, since this method is const and the callback moves the settings away.
  ParticleSettings settings = settings_;
  // A one-shot effect whose end action was not chosen removes itself; a looping one is left as
  // set.
  if (!settings.looping && !when_done_set_) settings.when_done = WhenDone::Destroy;
  ParticleSystem* made = nullptr;
  World& world = parent ? parent->GetWorld() : World::Current();
  // The callback captures locals by reference and sets `made`, so it has to run before Spawn
  // returns. The position is set before the system is added, so the system starts in place.
  world.Spawn(std::move(name), parent, [&](GameObject& object) {
    object.GetTransform().SetPosition(position);
    made = &object.AddComponent<ParticleSystem>(std::move(settings));
  });
  // With WhenDone::Destroy the system goes away once finished, so callers should not hold this
  // reference beyond that.
  return *made;
}

}  // namespace engine
