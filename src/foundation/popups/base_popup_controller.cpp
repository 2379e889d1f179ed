/*
 * Keeps one popup per class and a stack of the open ones, whose last entry is the top. Initialize
 * registers the popups, hidden, and has to run before look-ups by class can succeed. Show and
 * Dismiss change the stack first and then start the popup's own transition, so the hooks of the
 * popup being shown or dismissed see the new stack. Each change to the stack renumbers the sorting
 * orders.
 */
#include "foundation/popups/base_popup_controller.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "foundation/core/pelmer.h"
#include "foundation/popups/tab_group.h"
#include "foundation/widgets/resource_manager_ui.h"

#include <algorithm>
#include <stdexcept>

namespace Tovima::UI::Popups {

using Quillary::DebugUtils::Pelmer;

void BasePopupController::Initialize() {
  if (initialized) return;
  canvas = Owner().GetComponent<engine::Canvas>();
  // This search runs before the templates are instantiated, so it finds a main popup only among
  // those already below the controller.
  for (BasePopup* popup : Owner().GetComponentsInChildren<BasePopup>()) {
    if (popup->IsMainPopup()) {
      mainPopup = popup;
      break;
    }
  }
  resourceManagerUI = Owner().GetComponent<UI::ResourceManagerUI>();
  if (resourceManagerUI) resourceManagerUI->Initialize();
  // Only groups placed in the scene below the controller: the templates come after.
  tabGroups.clear();
  for (TabGroup* group : Owner().GetComponentsInChildren<TabGroup>()) {
    tabGroups.emplace_back(group);
    group->Initialize();
  }
  popupDict.clear();
  popups.clear();
  if (!manualInitialize) {
    for (const auto& prefab : popupPrefabs) {
      engine::GameObject& made = GetWorld().Instantiate(*prefab, &Owner());
      made.SetName(prefab->Name());
    }
  }
  // Has to follow the loop above, so that popups placed in the scene and those just instantiated
  // are registered alike.
  for (BasePopup* popup : Owner().GetComponentsInChildren<BasePopup>(true)) Register(*popup);
  initialized = true;
}

void BasePopupController::Register(BasePopup& popup) {
  // Taken from a reference, typeid gives the object's actual class. The key is exact: asking for a
  // base class does not find a derived popup.
  const std::type_index type(typeid(popup));
  if (popupDict.contains(type)) {
    // One popup a class: a second would be unreachable, and showing "the" popup ambiguous.
    engine::log::Error("Two popups of class {} below {}; {} is ignored",
                       Quillary::Utils::Demangle(typeid(popup)), Owner().Name(),
                       popup.Owner().Path());
    return;
  }
  popup.Owner().SetActive(false);
  popup.Initialized(*this);
  // One above the controller's canvas is a starting value; Reorder assigns the real place once the
  // popup is on the stack.
  popup.SetOrder((canvas ? canvas->sorting_order : 0) + 1);
  popupDict.emplace(type, popup);
}

BasePopup* BasePopupController::Find(const std::type_info& type) const {
  const auto found = popupDict.find(std::type_index(type));
  if (found == popupDict.end()) {
    Pelmer::Log("Cannot find that popup!");
    return nullptr;
  }
  return found->second.TryGet();
}

BasePopup& BasePopupController::Registered(const std::type_info& type,
                                           const std::string& name) const {
  // Unlike Find, which logs and returns null, this throws when the class was never registered.
  const auto found = popupDict.find(std::type_index(type));
  if (found == popupDict.end()) throw std::out_of_range("no popup of class " + name);
  return *found->second;
}

void BasePopupController::Show(BasePopup& basePopup, bool animated, ShowAction showAction,
                               const std::any& data) {
  BasePopup* top = GetTopPopup();
  // A popup already on top is left alone, so its hooks do not run again and the new data is not
  // delivered.
  if (top == &basePopup) return;
  if (top && showAction != ShowAction::DoNothing) {
    switch (showAction) {
      case ShowAction::PauseCurrent:
        // A paused popup keeps its place in the stack, which is how a later Dismiss finds it and
        // resumes it.
        top->Pause(animated);
        break;
      case ShowAction::DismissCurrent:
        // Taken off directly instead of through the controller's Dismiss, which would resume the
        // popup beneath just before the new one opens.
        RemoveLast();
        top->Dismiss(animated);
        break;
      default:
        throw std::out_of_range("showAction: " + std::to_string(static_cast<int>(showAction)));
    }
  }
  AddLast(basePopup);
  basePopup.Show(animated, data);
}

void BasePopupController::Dismiss(BasePopup& basePopup, bool animated) {
  // Removal comes first so that the top read afterwards is the popup to return to. That one
  // resumes animated, whatever `animated` says.
  Remove(basePopup);
  basePopup.Dismiss(animated);
  if (BasePopup* top = GetTopPopup()) top->Resume(true);
}

void BasePopupController::DismissCurrent(bool animated) {
  if (BasePopup* top = GetTopPopup()) Dismiss(*top, animated);
}

BasePopup* BasePopupController::Current() const { return GetTopPopup(); }

std::vector<BasePopup*> BasePopupController::Stack() const {
  std::vector<BasePopup*> stack;
  for (const auto& popup : popups) {
    if (popup) stack.push_back(popup.TryGet());
  }
  return stack;
}

BasePopup* BasePopupController::GetTopPopup() const {
  return popups.empty() ? nullptr : popups.back().TryGet();
}

void BasePopupController::AddLast(BasePopup& basePopup) {
  // Erasing first keeps a popup in the stack once: showing the lowest of three moves it to the
  // top.
  std::erase(popups, engine::Handle<BasePopup>(basePopup));
  popups.emplace_back(basePopup);
  Reorder();
}

void BasePopupController::Remove(BasePopup& basePopup) {
  std::erase(popups, engine::Handle<BasePopup>(basePopup));
  Reorder();
}

void BasePopupController::RemoveLast() {
  // Needs a stack that is not empty; Show calls this only after finding a top popup.
  popups.pop_back();
  Reorder();
}

void BasePopupController::Reorder() {
  // With the canvas at order 10, three open popups get 11, 12 and 13 from bottom to top. Empty
  // handles use up no number.
  int order = (canvas ? canvas->sorting_order : 0) + 1;
  for (const auto& popup : popups) {
    if (popup) popup->SetOrder(order++);
  }
}

// ---------------------------------------------------------------- the scene's controller

void PopupController::Awake() { instance_ = this; }

// Throws until a controller's Awake has run; nothing is created on demand here.
PopupController& PopupController::Instance() {
  if (!instance_) throw engine::EmptyHandleError("no PopupController in the scene");
  return *instance_;
}

}  // namespace Tovima::UI::Popups
