/*
 * Keeps the throw, which names the handle's type, outside the template.
 */
#include "engine/scene/handle.h"

#include <string>

namespace engine {

void ThrowEmptyHandle(const std::type_info& type) {
  throw EmptyHandleError(std::string("used an empty handle to ") + type.name());
}

}  // namespace engine
