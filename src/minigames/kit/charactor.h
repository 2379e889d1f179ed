// Which character a component drives: picks the voice channel and the skin list it reads.
#pragma once

#include <cstdint>

enum class Charactor : int32_t { Male = 0, Female = 1, Old_Men = 2 };
