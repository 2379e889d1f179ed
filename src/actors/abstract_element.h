// Two small bases for views built of parts: an element that initialises itself when told, and a
// sub-element that knows the element it belongs to. ElementStorage gathers sub-elements.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tovima::Views {

class AbstractElement : public engine::Component {
 public:
  virtual void Initialize() {}
};

class AbstractSubElement : public engine::Component {
 public:
  virtual AbstractElement* Element() const { return element_.TryGet(); }
  virtual void SetElement(AbstractElement* element) { element_ = element; }
  virtual void Initialize() {}

  void OnCloned(const engine::CloneMap& map) override { map.Remap(element_); }

 private:
  engine::Handle<AbstractElement> element_;
};

}  // namespace Tovima::Views
