// A group of action buttons shown and hidden together. Showing or hiding it first puts its
// buttons back to their hidden state; which buttons those are is up to the group that derives
// from it.
#pragma once

#include "engine/scene/component.h"

#include <any>

namespace Quillary::UI {

class ActionBtnGroup : public engine::Behaviour<ActionBtnGroup> {
 public:
  // Switches the group's object on; `data` is for groups that derive from this one.
  virtual void Active(const std::any& data);
  virtual void Deactivate();
  // Nothing in the base.
  virtual void DeactivateAllButton() {}
};

}  // namespace Quillary::UI
