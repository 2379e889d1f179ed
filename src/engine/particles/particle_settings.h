// Everything that makes a particle effect what it is, as plain values: when and how many
// particles are born, where and how fast, how they look and change over their lives, and how
// they are drawn. A ParticleSystem runs one; ParticlePreset builds them in a few named lines.
#pragma once

#include "engine/math/types.h"
#include "engine/particles/particle_values.h"

#include <string>
#include <vector>

namespace engine {

// Pictures drawn without a texture file, white so a particle's colour tints them.
enum class ParticleShape { SoftCircle, Disc, Star, Heart, Sparkle, Square, Drop };

// Alpha lays a particle over what is behind it; additive adds its light (flames, sparkles).
enum class ParticleBlend { Alpha, Additive };

// Where particles are born and which way they set off.
enum class EmitterShape {
  Point,       // the object's origin, along its up axis
  Sphere,      // within a ball (or on its shell), straight out from the middle
  Cone,        // from a disc across the up axis, within `angle` of it
  Box,         // within a box around the origin, along the up axis
  CircleEdge,  // on a ring across the up axis, straight out from the middle
};

struct Emitter {
  EmitterShape shape = EmitterShape::Point;
  float radius = 0.5f;  // sphere, cone base, circle edge
  float angle = 25;     // cone: degrees between its axis and its side
  Vec3 box_size{1, 1, 1};
  Vec3 box_direction = kUp;   // box: which way its particles set off, in its own space
  bool from_surface = false;  // sphere: born on the shell rather than within
};

// Particles born at once, `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 1;
};

// Where particles live: the world (they stay behind as the object moves) or the object's own
// space (they move, turn and scale with it).
enum class SimulationSpace { World, Local };

// What a system that stops looping does once its last particle is gone.
enum class WhenDone { Nothing, Disable, Destroy };

struct ParticleSettings {
  // --- timing and emission
  float duration = 1;  // seconds of one cycle
  bool looping = true;
  bool play_on_awake = true;   // starts each time its object is shown
  bool unscaled_time = false;  // runs on while the game's time is slowed or paused
  int max_particles = 200;
  float rate = 10;  // particles a second while playing
  std::vector<ParticleBurst> bursts;
  WhenDone when_done = WhenDone::Nothing;

  // --- each particle at birth
  FloatRange lifetime{1};  // seconds
  FloatRange speed{1};     // world units a second
  FloatRange size{0.2f};   // world units across
  FloatRange rotation{0};  // degrees, in the picture's plane
  FloatRange spin{0};      // degrees a second
  ColorPick color;         // an sRGB colour as the game writes it
  Emitter emitter;

  // --- over its life
  float gravity = 0;         // world units a second squared, downward; below zero rises
  float damping = 0;         // share of its speed a particle loses in a second, compounded
  Gradient color_over_life;  // multiplies the start colour
  Curve size_over_life;      // multiplies the start size
  SimulationSpace space = SimulationSpace::World;

  // --- drawing
  ParticleShape shape = ParticleShape::SoftCircle;
  std::string sprite;  // a picture within the assets folder; set, it replaces the shape
  ParticleBlend blend = ParticleBlend::Alpha;
};

}  // namespace engine
