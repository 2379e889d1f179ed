// An element that, when initialised, gathers the sub-elements in its part of the tree and
// initialises each, in the order of the tree. It leaves their element unset.
#pragma once

#include "actors/abstract_element.h"

#include <vector>

namespace Tovima::Views {

class ElementStorage : public engine::Behaviour<ElementStorage, AbstractElement> {
 public:
  void Initialize() override;
  void OnCloned(const engine::CloneMap& map) override;

  const std::vector<engine::Handle<AbstractSubElement>>& SubElements() const {
    return abstractSubElements;
  }

 private:
  std::vector<engine::Handle<AbstractSubElement>> abstractSubElements;
};

}  // namespace Tovima::Views
