// The home with its skin and settings screens as the game builds them, on a canvas that lays
// out and takes the pointer as the screen does, over an in-memory store. Taps are a finger's:
// pressed and released at a control's centre, where it must be the piece on top.
#pragma once

#include "content/home_screen.h"
#include "content/settings_screen.h"
#include "content/skin_screen.h"
#include "content/ui_kit.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_system.h"
#include "foundation/popups/base_popup_controller.h"
#include "screens/main_popup.h"
#include "screens/skins/skin_popup.h"
#include "state/skin_config.h"
#include "state/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace content_test {

class OverlayStage {
 public:
  static constexpr float kFrame = 1 / 60.0f;

  OverlayStage() {
    store->MakeCurrent();
    world.GetInput().SetScreenSize(540, 960);
    // No clips: a switch or a purchase reads no sound files.
    world.CreateObject("SoundManager").AddComponent<SoundManager>().listSound = {
        {SoundType::Background, nullptr}};
    engine::GameObject& popups = content::RootCanvas(world.CreateObject("Popups"), 0);
    stack = &popups.AddComponent<Tovima::UI::Popups::PopupController>();
    home = &content::BuildHomeScreen(popups);
    content::BuildSkinScreen(popups);
    content::BuildSettingsScreen(popups);
    // The scene root holds the catalogue in the game.
    popups.GetComponentInChildren<Tovima::UI::Popups::SkinPopup>(true)->skinConfig = catalogue;
    std::vector<engine::GameObject*> roots;
    for (const auto& root : world.ActiveScene().Roots()) roots.push_back(root.get());
    world.Wake(roots);
    stack->Initialize();
    stack->Show<MainPopup>(false);
    Run(kFrame);
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.Tick(kFrame);
  }

  // The first usable control of the name on the top popup.
  engine::GameObject* Control(const std::string& name) const {
    return Find(stack->Current()->Owner(), name);
  }
  // Whether a finger on a control of the home, below the top popup, would press it.
  bool HomeReaches(const std::string& name) const {
    const engine::GameObject* control = Find(home->Owner(), name);
    return control && canvas.Reaches(*control, Centre(*control));
  }
  engine::Vec2 Centre(const engine::GameObject& object) const {
    engine::Vec3 corners[4];
    object.GetComponent<engine::RectTransform>()->WorldCorners(corners);
    return engine::Vec2((corners[0] + corners[2]) * 0.5f);
  }
  bool Reaches(const std::string& name) const {
    const engine::GameObject* control = Control(name);
    return control && canvas.Reaches(*control, Centre(*control));
  }
  void Tap(const std::string& name) {
    const engine::GameObject* control = Control(name);
    ASSERT_NE(control, nullptr) << name;
    ASSERT_TRUE(canvas.Reaches(*control, Centre(*control))) << name << " is covered";
    Pointer(engine::PointerEvent::Kind::Down, Centre(*control));
    Pointer(engine::PointerEvent::Kind::Up, Centre(*control));
  }
  // A finger drawn across the screen, in canvas units, a few frames long.
  void Drag(engine::Vec2 from, engine::Vec2 to) {
    constexpr int kSteps = 6;
    Pointer(engine::PointerEvent::Kind::Down, from);
    for (int step = 1; step <= kSteps; ++step) {
      Pointer(engine::PointerEvent::Kind::Move,
              from + (to - from) * (static_cast<float>(step) / kSteps));
    }
    Pointer(engine::PointerEvent::Kind::Up, to);
  }

  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  engine::World world;
  engine::CanvasSystem canvas{world};
  std::shared_ptr<SkinConfig> catalogue = std::make_shared<SkinConfig>(SkinConfig::Load());
  Tovima::UI::Popups::PopupController* stack = nullptr;
  MainPopup* home = nullptr;

 private:
  static engine::GameObject* Find(const engine::GameObject& root, const std::string& name) {
    for (const auto& child : root.Children()) {
      if (child->Name() == name && child->ActiveInHierarchy()) {
        const auto* button = child->GetComponent<engine::Button>();
        if (button && button->IsInteractable()) return child.get();
      }
      if (engine::GameObject* found = Find(*child, name)) return found;
    }
    return nullptr;
  }
  void Pointer(engine::PointerEvent::Kind kind, engine::Vec2 canvas_point) {
    world.GetInput().Push({kind, 0, canvas.CanvasToScreen(canvas_point)});
    Run(kFrame);
  }
};

}  // namespace content_test
