/*
 * Turns a type's mangled name into a readable one, falling back to the raw name when demangling
 * fails.
 */
#include "foundation/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quillary::Utils {

std::string Demangle(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so free must release it.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace Quillary::Utils
