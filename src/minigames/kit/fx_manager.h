// The one place that creates the particle effects of the minigames and the win screen: the
// juice stream, vomit, spicy fire, the food effects on props, and the win bursts. Each effect is
// a copy of one of the templates below, made under a given parent and placed at a world
// position; those with a lifetime are destroyed after it, on game time, whatever else happens
// (killing every tween does not keep them).
#pragma once

#include "engine/math/types.h"
#include "engine/particles/particle_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/handle.h"
#include "foundation/core/singleton.h"
#include "minigames/kit/fruit_types.h"

class FXManager : public Quillary::Singletons::Singleton<FXManager> {
 public:
  // How long the blender's pour shows its stream, when the caller names no other time.
  static constexpr float kWaterFlowSeconds = 1.6f;
  static constexpr float kSmokeSeconds = 3;

  // The templates, authored; each starts as the look of its kind of effect.
  engine::ParticleSettings fxWaterFlow;
  engine::ParticleSettings fxVomit;
  engine::ParticleSettings fxSmoke;
  engine::ParticleSettings fxHeart;
  engine::ParticleSettings fxSpicy;
  engine::ParticleSettings fxSour;
  engine::ParticleSettings fxHot;
  engine::ParticleSettings fxWinCircle;
  engine::ParticleSettings fxWinVerticle;
  engine::ParticleSettings fxLight;

  FXManager();

  // The pour: the stream takes the juice colour.
  engine::Handle<engine::ParticleSystem> PlayWaterFlowFX(engine::Color color, engine::Vec3 position,
                                                         engine::GameObject* parent,
                                                         float duration = kWaterFlowSeconds);
  engine::Handle<engine::ParticleSystem> PlaySpicyFX(engine::Vec3 position,
                                                     engine::GameObject* parent, float duration);
  engine::Handle<engine::ParticleSystem> PlayVomitFX(engine::Vec3 position,
                                                     engine::GameObject* parent, float duration);
  // Smoke grown by `scale` on all axes, gone after three seconds.
  engine::Handle<engine::ParticleSystem> PlayfxSmokeFX(engine::Vec3 position,
                                                       engine::GameObject* parent, float scale);
  // A prop's food effect, living and dying with its parent; None and Hot make nothing.
  engine::Handle<engine::ParticleSystem> PlayFxFood(TypeFxFood typeFxFood, engine::Vec3 position,
                                                    engine::GameObject* parent);
  // The win screen's effects, placed with no rotation; the caller destroys them.
  engine::Handle<engine::ParticleSystem> PlayFxWinCircle(engine::Vec3 position,
                                                         engine::GameObject* parent);
  engine::Handle<engine::ParticleSystem> PlayFxWinVerticle(engine::Vec3 position,
                                                           engine::GameObject* parent);
  engine::Handle<engine::ParticleSystem> PlayFxLight(engine::Vec3 position,
                                                     engine::GameObject* parent);

 private:
  // A playing copy of a template under parent, at a world position.
  engine::ParticleSystem& Create(const engine::ParticleSettings& settings, const char* name,
                                 engine::Vec3 position, engine::GameObject* parent);
  // Destroys the effect's object after `seconds` of game time.
  static void RemoveAfter(engine::ParticleSystem& effect, float seconds);
  // An effect that removes itself after `seconds`.
  engine::ParticleSystem& CreateFor(const engine::ParticleSettings& settings, const char* name,
                                    engine::Vec3 position, engine::GameObject* parent,
                                    float seconds);
};
