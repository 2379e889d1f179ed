// The pictures of the particle shapes, made in memory so effects need no texture files: white
// with smooth edges (and a soft glow where the shape has one), the alpha multiplied in. The
// renderer uploads each once.
#pragma once

#include "engine/assets/image_decoder.h"
#include "engine/particles/particle_settings.h"

namespace engine {

// A square picture `pixels` on a side, rows from the top, premultiplied alpha.
PixelImage DrawParticleShape(ParticleShape shape, int pixels);

}  // namespace engine
