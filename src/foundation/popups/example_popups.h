// Three plain popups and a component whose operations show them, for trying the popup stack in
// a scene: buttons call Test's operations, and each popup's own button calls ClickTest.
#pragma once

#include "engine/scene/handle.h"
#include "foundation/popups/base_popup.h"

namespace Tovima::UI::Popups {

class BasePopupController;

// Writes "Click" to the log and closes itself.
template <class Self>
class ExamplePopup : public engine::Behaviour<Self, BasePopup> {
 public:
  void ClickTest();
};

class Popup1 : public ExamplePopup<Popup1> {};
class Popup2 : public ExamplePopup<Popup2> {};
class Popup3 : public ExamplePopup<Popup3> {};

class Test : public engine::Behaviour<Test> {
 public:
  engine::Handle<BasePopupController> controller;

  // Popup1 above whatever is open.
  void Show1();
  // Popup2, pausing the popup on top.
  void Show2();
  // Popup3 above whatever is open.
  void Show3();

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Tovima::UI::Popups
