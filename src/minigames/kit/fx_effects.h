// The particle looks of the minigames' effects, one named setting each, so that FXManager's
// templates read as what they show. Props and characters are a few world units tall; the win
// effects play on the canvas, whose units are a thousand times smaller things.
#pragma once

#include "engine/particles/particle_settings.h"

namespace FxEffects {

// A stream of juice poured from the blender; the colour is set per pour.
engine::ParticleSettings WaterFlow();
// Green, sick sparkles from the mouth.
engine::ParticleSettings Vomit();
// Grey puffs rising from a smelly prop.
engine::ParticleSettings Smoke();
// Hearts over a delicious prop.
engine::ParticleSettings Heart();
// Flames from a character's mouth and ears after a spicy drink.
engine::ParticleSettings Spicy();
// Yellow-green swirls over a sour prop.
engine::ParticleSettings Sour();
// Red steam over a spicy prop.
engine::ParticleSettings Hot();
// Confetti bursting round the win screen's centre.
engine::ParticleSettings WinCircle();
// Gold coins rising on the win screen.
engine::ParticleSettings WinVerticle();
// Twinkling stars behind the win screen's reward.
engine::ParticleSettings Light();

}  // namespace FxEffects
