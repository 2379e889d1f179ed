// The popup stack. Registers every popup below it by its exact class, shows a popup on top
// (deciding what happens to the one that was there), closes popups and resumes the new top, and
// gives the open popups rising draw orders so the top one is drawn last.
// It also initialises the tab bars placed below it and the resource panel on its own object.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "foundation/core/type_name.h"
#include "foundation/popups/base_popup.h"

#include <any>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {
class Canvas;
}

namespace Tovima::UI {
class ResourceManagerUI;
}

namespace Tovima::UI::Popups {

class TabGroup;

class BasePopupController : public engine::Component {
 public:
  enum class ShowAction { DoNothing = 0, DismissCurrent = 1, PauseCurrent = 2 };

  // Templates instantiated below the controller at initialisation, unless manualInitialize.
  std::vector<engine::Handle<engine::GameObject>> popupPrefabs;
  bool manualInitialize = false;

  void Initialize();
  bool Initialized() const { return initialized; }

  template <class T>
  void Show(bool animated, ShowAction showAction = ShowAction::DoNothing,
            const std::any& data = {}) {
    if (BasePopup* popup = Find(typeid(T))) Show(*popup, animated, showAction, data);
  }
  void Show(BasePopup& basePopup, bool animated, ShowAction showAction = ShowAction::DoNothing,
            const std::any& data = {});

  template <class T>
  void Dismiss(bool animated) {
    if (BasePopup* popup = Find(typeid(T))) Dismiss(*popup, animated);
  }
  void Dismiss(BasePopup& basePopup, bool animated);
  void DismissCurrent(bool animated);

  // The registered popup of a class; asking for one that is not registered is a caller error.
  template <class T>
  T& GetPopup() const {
    return static_cast<T&>(Registered(typeid(T), Quillary::Utils::TypeName<T>()));
  }

  // The top popup, or none.
  BasePopup* Current() const;
  // The open stack, bottom first.
  std::vector<BasePopup*> Stack() const;
  BasePopup* MainPopup() const { return mainPopup.TryGet(); }
  // The resource panel on the controller's own object, if it has one.
  UI::ResourceManagerUI* ResourceManagerUI() const { return resourceManagerUI.TryGet(); }
  // The tab bars below the controller that it initialised.
  const std::vector<engine::Handle<TabGroup>>& TabGroups() const { return tabGroups; }

 protected:
  BasePopup* GetTopPopup() const;
  void AddLast(BasePopup& basePopup);
  void Remove(BasePopup& basePopup);
  void RemoveLast();
  void Reorder();

 private:
  // Logs "Cannot find that popup!" for a class that is not registered.
  BasePopup* Find(const std::type_info& type) const;
  BasePopup& Registered(const std::type_info& type, const std::string& name) const;
  void Register(BasePopup& popup);

  engine::Handle<BasePopup> mainPopup;
  engine::Handle<UI::ResourceManagerUI> resourceManagerUI;
  engine::Handle<engine::Canvas> canvas;
  std::unordered_map<std::type_index, engine::Handle<BasePopup>> popupDict;
  std::vector<engine::Handle<BasePopup>> popups;
  std::vector<engine::Handle<TabGroup>> tabGroups;
  bool initialized = false;
};

// The popup stack of the game scene, reached through its static Instance.
class PopupController : public engine::Behaviour<PopupController, BasePopupController> {
 public:
  void Awake() override;
  static PopupController& Instance();
  static bool HasInstance() { return !instance_.IsEmpty(); }

 private:
  static inline engine::Handle<PopupController> instance_;
};

}  // namespace Tovima::UI::Popups
