// Marks a serialised field as holding an identifier, for the tools that author scenes. It
// carries nothing and does nothing when the game runs.
#pragma once

namespace Quillary::Utils {

struct GUIDAttribute {};

}  // namespace Quillary::Utils
