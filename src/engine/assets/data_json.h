// JSON text to and from data values. The writer keeps the order of a record's fields and writes
// compact text with no spaces, so the same record always gives the same bytes.
#pragma once

#include "engine/assets/data_value.h"

#include <string>
#include <string_view>

namespace engine {

// Throws AssetError naming `source` (a file, a stored key) when the text is not JSON.
DataValue ParseJson(std::string_view text, std::string_view source);

std::string WriteJson(const DataValue& value);

}  // namespace engine
