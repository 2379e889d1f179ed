// An actor's list of actions on screen (the buttons of a battle, say): hidden once its actor
// initialises it, shown while a battle runs and hidden when it ends.
#pragma once

#include "actors/i_component.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tovima::Views::Components {

class ActionListComponent : public engine::Behaviour<ActionListComponent>, public IComponent {
 public:
  // Keeps the actor and hides its own object.
  void Initialize(Actors::Actor& actor) override;
  Actors::Actor* GetActor() const { return actor.TryGet(); }

  void Active();
  void EndBattle();

  void OnCloned(const engine::CloneMap& map) override { map.Remap(actor); }

 private:
  engine::Handle<Actors::Actor> actor;
};

}  // namespace Tovima::Views::Components
