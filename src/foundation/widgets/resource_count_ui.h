// One counter of the resource panel: an icon and a number. It shows what the scene authored;
// nothing updates it yet.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/core/event_types.h"

#include <any>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tovima::UI {

class ResourceCountUI : public engine::Behaviour<ResourceCountUI> {
 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> text;

  void Initialize() {}
  void OnResourceChanged(Quillary::Observer::EventTypes, const std::any&) {}

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Tovima::UI
