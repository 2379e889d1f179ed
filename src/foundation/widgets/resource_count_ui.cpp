/*
 * Passes both handles through the clone map when a counter is cloned.
 */
#include "foundation/widgets/resource_count_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Tovima::UI {

void ResourceCountUI::OnCloned(const engine::CloneMap& map) {
  map.Remap(icon);
  map.Remap(text);
}

}  // namespace Tovima::UI
