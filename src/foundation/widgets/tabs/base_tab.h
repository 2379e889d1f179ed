// The base of a page that a tab controller shows and hides. Its hooks are empty; a page that
// derives from it fills in what it does as it comes and goes.
#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace Quillary::UI::Tabs {

class BaseTab : public engine::Behaviour<BaseTab> {
 public:
  int32_t Index() const { return index; }
  void SetIndex(int32_t value) { index = value; }

  virtual void OnInstantiate() {}
  virtual void OnBeginShow() {}
  virtual void OnShown() {}
  virtual void OnResume() {}
  virtual void OnBeginDismiss() {}
  virtual void OnDismissed() {}

 private:
  int32_t index = 0;
};

}  // namespace Quillary::UI::Tabs
