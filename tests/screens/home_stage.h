// A popup stack with the home screen on it, built by hand as the scene would, over an in-memory
// store, a fixed date and an ads layer that writes down what the screens asked of it.
#pragma once

#include "engine/core/wall_clock.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/time_utils.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/main_popup.h"
#include "services/ads/ads.h"
#include "services/services.h"

#include <memory>
#include <string>
#include <vector>

namespace screens_test {

// A child with a rectangle of its own, a hundred units square: a stand-in part of a screen.
inline engine::GameObject& Rect(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<engine::RectTransform>().size_delta = {100, 100};
  return object;
}

// Every call of the ads layer and of a test's fakes, in order.
inline std::vector<std::string> events;

class BannerAds : public services::Ads {
 public:
  services::AdEvents& Events() override { return events_; }
  bool IsInitialized() const override { return true; }
  bool IsRewardedReady() const override { return false; }
  void ShowRewarded() override {}
  void ShowBanner() override { events.push_back("banner on"); }
  void HideBanner() override { events.push_back("banner off"); }
  void SetAppOpenEnabled(bool) override {}
  void OnReturnFromBackground() override {}

 private:
  services::AdEvents events_;
};

class HomeStage {
 public:
  using Action = Tovima::UI::Popups::BasePopupController::ShowAction;
  static constexpr float kFrame = 1 / 60.0f;
  // Noon of a fixed day, so "today" cannot change under a test.
  static constexpr int64_t kToday = 20000;

  HomeStage() {
    events.clear();
    store->MakeCurrent();
    services::Current().SetAds(ads);
    world.SetWallClock(std::make_unique<engine::SteppedWallClock>(kToday * 86400.0 + 43200));
    popups = &world.CreateObject("Popups");
    popups->AddComponent<engine::RectTransform>();
    popups->AddComponent<engine::Canvas>();
    stack = &popups->AddComponent<Tovima::UI::Popups::PopupController>();
    home = &AddPopup<MainPopup>("MainPopup");
    mainView = &world.CreateObject("MainView");
    home->mainView = *mainView;
    home->notiDaily = home->animatedGroup->CreateChild("NotiDaily");
    home->notiCostumes = home->animatedGroup->CreateChild("NotiCostumes");
  }
  ~HomeStage() { services::Current().SetAds(nullptr); }

  // A popup object as the content makes one: its own canvas, group and animated group.
  template <class T>
  T& AddPopup(std::string name) {
    engine::GameObject& object = popups->CreateChild(std::move(name));
    object.AddComponent<engine::RectTransform>().Fill();
    object.AddComponent<engine::Canvas>().override_sorting = true;
    object.AddComponent<engine::CanvasGroup>();
    T& popup = object.AddComponent<T>();
    engine::GameObject& group = object.CreateChild("AnimateGroup");
    group.AddComponent<engine::RectTransform>().Fill();
    popup.animatedGroup = group;
    return popup;
  }

  // Wakes what was built and registers the popups.
  void Start(std::vector<engine::GameObject*> more = {}) {
    more.push_back(popups);
    more.push_back(mainView);
    world.Wake(more);
    stack->Initialize();
  }
  void ShowHome(bool animated, Action action = Action::DoNothing) {
    stack->Show<MainPopup>(animated, action);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.Tick(kFrame);
  }

  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  std::shared_ptr<BannerAds> ads = std::make_shared<BannerAds>();
  engine::World world;
  engine::GameObject* popups = nullptr;
  engine::GameObject* mainView = nullptr;
  Tovima::UI::Popups::PopupController* stack = nullptr;
  MainPopup* home = nullptr;
};

}  // namespace screens_test
