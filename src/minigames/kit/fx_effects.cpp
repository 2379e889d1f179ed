#include "minigames/kit/fx_effects.h"

#include "engine/particles/particle_preset.h"

using engine::Color;
using engine::ParticlePreset;
using engine::ParticleShape;

namespace FxEffects {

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
  return ParticlePreset::Stream(40)
      .Shape(ParticleShape::Sparkle)
      .Colors(Color::Hex(0x7BC043), Color::Hex(0xC3E86A))
      .Lifetime(0.5f, 0.8f)
      .Speed(1.2f, 2)
      .Size(0.05f, 0.12f)
      .Cone(20)
      .Gravity(4)
      .Spin(-180, 180)
      .FadeOut();
}

engine::ParticleSettings Smoke() {
  return ParticlePreset::Stream(6)
      .Shape(ParticleShape::SoftCircle)
      .Colors(Color::Hex(0x9A9A9A, 0.7f), Color::Hex(0xD0D0D0, 0.5f))
      .Lifetime(1.2f, 1.8f)
      .Speed(0.2f, 0.4f)
      .Size(0.15f, 0.25f)
      .Cone(15, 0.05f)
      .Gravity(-0.1f)
      .Grow(0.6f, 1.8f)
      .FadeInOut(0.2f, 0.5f);
}

engine::ParticleSettings Heart() {
  return ParticlePreset::Stream(3)
      .Shape(ParticleShape::Heart)
      .Colors(Color::Hex(0xFF4F81), Color::Hex(0xFF9AB8))
      .Lifetime(1, 1.4f)
      .Speed(0.25f, 0.45f)
      .Size(0.08f, 0.14f)
      .Cone(30, 0.05f)
      .Grow(0.4f, 1)
      .FadeInOut(0.15f, 0.4f);
}

engine::ParticleSettings Spicy() {
  return ParticlePreset::Stream(60)
      .Shape(ParticleShape::SoftCircle)
      .Additive()
      .ColorOverLife(engine::Gradient::Between(Color::Hex(0xFFE45C), Color::Hex(0xFF3A12, 0)))
      .Lifetime(0.3f, 0.5f)
      .Speed(1.5f, 2.5f)
      .Size(0.08f, 0.16f)
      .Cone(12)
      .Gravity(-2)
      .Grow(1, 0.3f);
}

engine::ParticleSettings Sour() {
  return ParticlePreset::Stream(5)
      .Shape(ParticleShape::Sparkle)
      .Colors(Color::Hex(0xD9F25C), Color::Hex(0x9BE04A))
      .Lifetime(1, 1.5f)
      .Speed(0.15f, 0.3f)
      .Size(0.06f, 0.1f)
      .Ring(0.12f)
      .Spin(180, 360)
      .Gravity(-0.15f)
      .FadeInOut(0.2f, 0.4f);
}

engine::ParticleSettings Hot() {
  return ParticlePreset::Stream(8)
      .Shape(ParticleShape::SoftCircle)
      .Colors(Color::Hex(0xFF6A3D, 0.6f), Color::Hex(0xFFB36B, 0.4f))
      .Lifetime(0.8f, 1.2f)
      .Speed(0.25f, 0.4f)
      .Size(0.08f, 0.14f)
      .Cone(10, 0.06f)
      .Gravity(-0.2f)
      .Grow(0.5f, 1.6f)
      .FadeInOut(0.1f, 0.5f);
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
      .Box({600, 1, 1})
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
