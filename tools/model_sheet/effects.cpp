/*
 * Spawns named particle effects on a staged model and steps them by hand. One table serves both
 * the lookup and the list of names. StartEffects must come before RunEffects, which advances every
 * enabled particle system, not only those started here.
 */
#include "model_sheet/effects.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "minigames/kit/fx_effects.h"

#include <algorithm>
#include <stdexcept>

namespace model_sheet {

namespace {

struct NamedEffect {
  const char* name;
  engine::ParticleSettings (*settings)();
};

// Names are matched exactly, and this order is the one EffectNames gives.
const NamedEffect kEffects[] = {
    {"Heart", FxEffects::Heart},
    {"Sour", FxEffects::Sour},
    {"Hot", FxEffects::Hot},
    {"Smoke", FxEffects::Smoke},
    {"Vomit", FxEffects::Vomit},
    {"Spicy", FxEffects::Spicy},
    {"WaterFlow", FxEffects::WaterFlow},
    {"WinCircle", FxEffects::WinCircle},
    {"WinVerticle", FxEffects::WinVerticle},
    {"Light", FxEffects::Light},
};

constexpr float kStep = 1 / 60.0f;
// An effect with no node starts this share of the model's height above its top, as a food
// effect floats over its prop.
constexpr float kAboveTop = 0.1f;

// The settings are made anew at each lookup; a failed one lists the known names in its message.
engine::ParticleSettings SettingsNamed(const std::string& name) {
  for (const NamedEffect& effect : kEffects) {
    if (name == effect.name) return effect.settings();
  }
  std::string known;
  for (const std::string& each : EffectNames()) known += " " + each;
  throw std::invalid_argument("no effect named '" + name + "'; there are" + known);
}

}  // namespace

std::vector<std::string> EffectNames() {
  std::vector<std::string> names;
  for (const NamedEffect& effect : kEffects) names.emplace_back(effect.name);
  return names;
}

void StartEffects(engine::World& world, StagedModel& staged, const std::vector<EffectAt>& effects) {
  for (const EffectAt& effect : effects) {
    // Looked up before the node, so an unknown name throws even if the node is missing too.
    // Effects earlier in the list have been started by then.
    engine::ParticleSettings settings = SettingsNamed(effect.name);
    engine::GameObject* parent = staged.root;
    engine::Vec3 place = staged.bounds.Center();
    // A model reaching from y 0 to 2 gets its effect at 2.2.
    place.y = staged.bounds.max.y + kAboveTop * staged.bounds.Size().y;
    if (!effect.node.empty()) {
      parent = staged.root->FindDescendant(effect.node);
      if (!parent) {
        staged.warnings.push_back("no node named '" + effect.node + "' for " + effect.name);
        continue;
      }
      place = parent->GetTransform().Position();
    }
    // As the game makes them: placed in the world, turned with their parent.
    engine::ParticleSystem* made = nullptr;
    world.Spawn(effect.name, parent, [&](engine::GameObject& object) {
      object.GetTransform().SetPosition(place);
      made = &object.AddComponent<engine::ParticleSystem>(settings);
    });
    // Spawn must have run the callback by now, as that is what sets the pointer.
    made->Play();
  }
}

void RunEffects(float seconds) {
  // Whole steps only, so the time is rounded up: 0.04 s takes three steps, 0.05 s in all. Zero or
  // less runs none.
  for (float run = 0; run < seconds; run += kStep) {
    for (engine::ParticleSystem* system : engine::ParticleSystem::AllEnabled()) {
      system->Simulate(kStep);
    }
  }
}

}  // namespace model_sheet
