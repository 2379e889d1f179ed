// Readable class names, for objects that a look-up makes on the fly and for log lines.
#pragma once

#include <string>
#include <typeinfo>

namespace Quillary::Utils {

std::string Demangle(const std::type_info& type);

template <class T>
std::string TypeName() {
  const std::string full = Demangle(typeid(T));
  const size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace Quillary::Utils
