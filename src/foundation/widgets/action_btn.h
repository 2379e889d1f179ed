// A button that a scene shows and hides as a whole: its own object's switch, whatever its
// parents do. The ads variant marks a button that plays a rewarded ad; it behaves the same.
#pragma once

#include "engine/scene/component.h"

namespace Quillary::UI {

class ActionBtn : public engine::Behaviour<ActionBtn> {
 public:
  // Its own object's switch, regardless of its parents.
  bool Shown() const;
  void Toogle(bool on);
};

class ActionBtnAds : public engine::Behaviour<ActionBtnAds, ActionBtn> {};

}  // namespace Quillary::UI
