// Pictures and text are drawn from pixels made for the size they appear at. Sizes are rounded
// up to steps of about an eighth, so that an animated size makes few rasters and the caches stay
// small.
#pragma once

namespace engine {

// The smallest step size at or above `pixels` (at least 1).
int RoundUpToRasterStep(int pixels);

}  // namespace engine
