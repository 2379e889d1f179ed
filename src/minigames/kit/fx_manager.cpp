/*
 * Turns the settings held in the fx members into playing particle objects. Each public Play method
 * picks a template and goes through Create, which spawns the object, places it and starts it.
 * Timed effects then pass through RemoveAfter, while the food and win effects have no timer here
 * and last until their parent or caller removes them. The returned handles let callers adjust or
 * destroy an effect.
 */
#include "minigames/kit/fx_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "minigames/kit/fx_effects.h"

// The templates are plain public members, so a value changed after construction shows in effects
// created later.
FXManager::FXManager()
    : fxWaterFlow(FxEffects::WaterFlow()),
      fxVomit(FxEffects::Vomit()),
      fxSmoke(FxEffects::Smoke()),
      fxHeart(FxEffects::Heart()),
      fxSpicy(FxEffects::Spicy()),
      fxSour(FxEffects::Sour()),
      fxHot(FxEffects::Hot()),
      fxWinCircle(FxEffects::WinCircle()),
      fxWinVerticle(FxEffects::WinVerticle()),
      fxLight(FxEffects::Light()) {}

// The parent may be null; the object then keeps the layer that Spawn gave it.
engine::ParticleSystem& FXManager::Create(const engine::ParticleSettings& settings,
                                          const char* name, engine::Vec3 position,
                                          engine::GameObject* parent) {
  engine::ParticleSystem* made = nullptr;
  // The lambda must have run by the time Spawn returns, since `made` is set in it and dereferenced
  // straight after.
  GetWorld().Spawn(name, parent, [&](engine::GameObject& object) {
    // On its parent's layer, so a camera that shows the parent's layer shows its effects.
    if (parent) object.SetLayer(parent->Layer());
    // This is a world position, so callers pass where the effect should appear and need not
    // convert it to the parent's space.
    object.GetTransform().SetPosition(position);
    made = &object.AddComponent<engine::ParticleSystem>(settings);
  });
  made->Play();
  return *made;
}

// The delay counts from this call. If the effect goes earlier, for instance with its parent, the
// timed call has nothing left to do.
void FXManager::RemoveAfter(engine::ParticleSystem& effect, float seconds) {
  // The effect's own timed call: it runs on game time and is not a tween, so a minigame that
  // kills every tween still gets its effects cleared.
  const engine::Handle<engine::GameObject> object(effect.Owner());
  engine::World& world = effect.GetWorld();
  // The lambda holds a handle rather than the effect reference, and tests it before use, because
  // the object may have been destroyed by other code in the meantime.
  effect.Invoke(
      [object, &world] {
        if (object) world.Destroy(*object);
      },
      seconds);
}

engine::Handle<engine::ParticleSystem> FXManager::PlayWaterFlowFX(engine::Color color,
                                                                  engine::Vec3 position,
                                                                  engine::GameObject* parent,
                                                                  float duration) {
  // The colour is set on a local copy; writing it to fxWaterFlow would leave the template tinted
  // for later pours.
  engine::ParticleSettings settings = fxWaterFlow;
  settings.color = engine::ColorPick::Constant(color);
  return CreateFor(settings, "fxWaterFlow", position, parent, duration);
}

// Uses fxSpicy, the fire on a character. The flames on a spicy prop come from PlayFxFood, which
// uses fxHot.
engine::Handle<engine::ParticleSystem> FXManager::PlaySpicyFX(engine::Vec3 position,
                                                              engine::GameObject* parent,
                                                              float duration) {
  return CreateFor(fxSpicy, "fxSpicy", position, parent, duration);
}

engine::Handle<engine::ParticleSystem> FXManager::PlayVomitFX(engine::Vec3 position,
                                                              engine::GameObject* parent,
                                                              float duration) {
  return CreateFor(fxVomit, "fxVomit", position, parent, duration);
}

engine::ParticleSystem& FXManager::CreateFor(const engine::ParticleSettings& settings,
                                             const char* name, engine::Vec3 position,
                                             engine::GameObject* parent, float seconds) {
  engine::ParticleSystem& effect = Create(settings, name, position, parent);
  RemoveAfter(effect, seconds);
  return effect;
}

engine::Handle<engine::ParticleSystem> FXManager::PlayfxSmokeFX(engine::Vec3 position,
                                                                engine::GameObject* parent,
                                                                float scale) {
  engine::ParticleSystem& effect = Create(fxSmoke, "fxSmoke", position, parent);
  engine::Transform& transform = effect.GetTransform();
  // Multiplies the scale the object already has instead of replacing it: a local scale of 1 with
  // `scale` 1.5 gives 1.5, and 0 would leave nothing to see.
  transform.SetLocalScale(transform.LocalScale() * scale);
  RemoveAfter(effect, kSmokeSeconds);
  return effect;
}

// The effect names do not match the enum one to one: Spicy shows fxHot, and Hot shows nothing. No
// timer is set, so the effect stays until its object or parent is destroyed.
engine::Handle<engine::ParticleSystem> FXManager::PlayFxFood(TypeFxFood typeFxFood,
                                                             engine::Vec3 position,
                                                             engine::GameObject* parent) {
  switch (typeFxFood) {
    case TypeFxFood::Smell:
      return Create(fxSmoke, "fxSmoke", position, parent);
    case TypeFxFood::Delicious:
      return Create(fxHeart, "fxHeart", position, parent);
    case TypeFxFood::Spicy:
      return Create(fxHot, "fxHot", position, parent);
    case TypeFxFood::Sour:
      return Create(fxSour, "fxSour", position, parent);
    case TypeFxFood::None:
    case TypeFxFood::Hot:
      break;
  }
  // An empty handle, also reached by a value outside the enum, so callers must test the result
  // before using it.
  return {};
}

engine::Handle<engine::ParticleSystem> FXManager::PlayFxWinCircle(engine::Vec3 position,
                                                                  engine::GameObject* parent) {
  engine::ParticleSystem& effect = Create(fxWinCircle, "fxWinCircle", position, parent);
  // Sets the world rotation to identity (w comes first), so a turned parent does not tilt the
  // burst.
  effect.GetTransform().SetRotation(engine::Quat(1, 0, 0, 0));
  return effect;
}

engine::Handle<engine::ParticleSystem> FXManager::PlayFxWinVerticle(engine::Vec3 position,
                                                                    engine::GameObject* parent) {
  engine::ParticleSystem& effect = Create(fxWinVerticle, "fxWinVerticle", position, parent);
  // The template is made lying down, so a caller that stands it up must turn it after this
  // returns; a turn made on the parent beforehand is overridden here.
  effect.GetTransform().SetRotation(engine::Quat(1, 0, 0, 0));
  return effect;
}

// Unlike the other two win effects, this one keeps the rotation it was spawned with.
engine::Handle<engine::ParticleSystem> FXManager::PlayFxLight(engine::Vec3 position,
                                                              engine::GameObject* parent) {
  return Create(fxLight, "fxLight", position, parent);
}
