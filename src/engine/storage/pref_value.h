// One stored preference: a 32-bit integer or a text. A value that the file holds in any other
// form (a real number, a blob, an integer past 32 bits) is kept as "unreadable": its key exists,
// but every typed read of it answers the caller's default.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<std::monostate, int, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

}  // namespace engine
