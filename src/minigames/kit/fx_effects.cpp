#include "minigames/kit/fx_effects.h"

#include "engine/particles/particle_preset.h"

using engine::Color;
using engine::ParticlePreset;
using engine::ParticleShape;

namespace FxEffects {

namespace {

// A flame's colours over its life, yellow to red, showing quickly and fading as it goes.
engine::Gradient Flame(const Color& root, const Color& tip) {
  return engine::Gradient({{0, root}, {1, tip}}, {{0, 0}, {0.1f, 1}, {0.6f, 0.8f}, {1, 0}});
}

}  // namespace

engine::ParticleSettings WaterFlow() {
  return ParticlePreset::Stream(90)
      .Shape(ParticleShape::Drop)
      .Lifetime(0.45f, 0.6f)
      .Speed(0.2f, 0.4f)
      .Size(0.06f, 0.1f)
      .Cone(4, 0.03f)
      .Gravity(9)
      .Grow(1, 0.6f)
      .FadeInOut(0.05f, 0.2f);
}

engine::ParticleSettings Vomit() {
  // A gush of green sick sparkles from the mouth, arcing down.
  return ParticlePreset::Stream(55)
      .Shape(ParticleShape::Sparkle)
      .Colors(Color::Hex(0x5DB526), Color::Hex(0xB5E650))
      .Lifetime(0.5f, 0.8f)
      .Speed(1.2f, 2)
      .Size(0.1f, 0.2f)
      .Cone(20)
      .Gravity(4)
      .Spin(-180, 180)
      .FadeOut();
}

engine::ParticleSettings Smoke() {
  // A stink: olive-grey puffs that swell as they drift up, thick enough to read over a prop.
  return ParticlePreset::Stream(10)
      .Shape(ParticleShape::SoftCircle)
      .Colors(Color::Hex(0x8A9466, 0.85f), Color::Hex(0xB3BA8A, 0.7f))
      .Lifetime(1.3f, 1.9f)
      .Speed(0.14f, 0.26f)
      .Size(0.14f, 0.22f)
      .Cone(20, 0.08f)
      .Gravity(-0.05f)
      .Damping(0.4f)
      .Grow(0.6f, 1.9f)
      .FadeInOut(0.15f, 0.5f);
}

engine::ParticleSettings Heart() {
  // Hearts that pop up round the prop and linger over it rather than fly off.
  return ParticlePreset::Stream(7)
      .Shape(ParticleShape::Heart)
      .Colors(Color::Hex(0xFF3D7F), Color::Hex(0xFF7AA8))
      .Lifetime(1.1f, 1.5f)
      .Speed(0.2f, 0.32f)
      .Size(0.11f, 0.18f)
      .Rotation(-15, 15)
      .Cone(35, 0.1f)
      .Damping(0.7f)
      .Grow(0.5f, 1.1f)
      .FadeInOut(0.12f, 0.35f);
}

engine::ParticleSettings Spicy() {
  // Fire jetting from a character's ears and crown: flame drops turned tip up, laid over the
  // scene (not added to it, which a light wall would wash out).
  return ParticlePreset::Stream(45)
      .Shape(ParticleShape::Drop)
      .Rotation(170, 190)
      .ColorOverLife(Flame(Color::Hex(0xFFD23A), Color::Hex(0xFF3012)))
      .Lifetime(0.3f, 0.5f)
      .Speed(1.5f, 2.4f)
      .Size(0.16f, 0.28f)
      .Cone(12)
      .Gravity(-2)
      .Grow(1, 0.35f);
}

engine::ParticleSettings Sour() {
  // Sharp lime sparkles twinkling in a ring round the prop.
  return ParticlePreset::Stream(11)
      .Shape(ParticleShape::Sparkle)
      .Colors(Color::Hex(0xB8DC00), Color::Hex(0x7CC21E))
      .Lifetime(0.8f, 1.2f)
      .Speed(0.08f, 0.18f)
      .Size(0.1f, 0.17f)
      .Ring(0.17f)
      .Spin(180, 360)
      .Gravity(-0.12f)
      .Grow(0.3f, 1)
      .FadeInOut(0.2f, 0.4f);
}

engine::ParticleSettings Hot() {
  // Little flames licking up from a hot prop: drops turned tip up, yellow at the root, red as
  // they shrink away.
  return ParticlePreset::Stream(16)
      .Shape(ParticleShape::Drop)
      .Rotation(170, 190)
      .ColorOverLife(Flame(Color::Hex(0xFFC21F), Color::Hex(0xFF3B1F)))
      .Lifetime(0.5f, 0.8f)
      .Speed(0.25f, 0.4f)
      .Size(0.1f, 0.16f)
      .Cone(10, 0.08f)
      .Gravity(-0.3f)
      .Grow(1, 0.4f);
}

engine::ParticleSettings WinCircle() {
  return ParticlePreset::Burst(80)
      .Shape(ParticleShape::Square)
      .Palette({Color::Hex(0xFF4F81), Color::Hex(0xFFD23F), Color::Hex(0x3BCEAC),
                Color::Hex(0x4D9DE0), Color::Hex(0xA06CD5)})
      .Lifetime(1.4f, 2)
      .Speed(500, 900)
      .Size(14, 24)
      .Sphere(20, true)
      .Spin(-360, 360)
      .Gravity(600)
      .Damping(1.5f)
      .FadeInOut(0, 0.3f);
}

engine::ParticleSettings WinVerticle() {
  return ParticlePreset::Stream(12)
      .Shape(ParticleShape::Disc)
      .Colors(Color::Hex(0xFFC93C), Color::Hex(0xFFE17A))
      .Lifetime(1.5f, 2)
      .Speed(350, 550)
      .Size(30, 40)
      // Made lying down, setting off forward: the win screen stands it up with a turn of -90
      // degrees about x.
      .Box({600, 1, 1}, engine::kForward)
      .Gravity(150)
      .FadeInOut(0.1f, 0.3f);
}

engine::ParticleSettings Light() {
  return ParticlePreset::Stream(10)
      .Shape(ParticleShape::Star)
      .Additive()
      .Colors(Color::Hex(0xFFF3B0), Color::Hex(0xFFFFFF))
      .Lifetime(0.8f, 1.4f)
      .Speed(20, 60)
      .Size(20, 45)
      .Sphere(220)
      .Spin(-90, 90)
      .Grow(0.2f, 1)
      .FadeInOut(0.3f, 0.4f);
}

}  // namespace FxEffects
