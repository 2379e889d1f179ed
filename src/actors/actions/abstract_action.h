// An action an actor performs, authored as a data asset: an attack, say. Each actor performs a
// copy of its own, made with Clone, so the asset itself never holds an actor's state. A
// performed action runs until it reports itself done or is interrupted.
#pragma once

#include "actors/actions/action_type.h"
#include "engine/scene/handle.h"

#include <any>
#include <memory>

namespace Tovima::Views::Actors {
class Actor;
}

namespace Tovima::Views::Actions {

class AbstractAction {
 public:
  ActionType actionType = ActionType::None;

  virtual ~AbstractAction() = default;

  bool IsDone() const { return isDone; }
  void SetIsDone(bool done) { isDone = done; }
  // The actor performing it, or null.
  Actors::Actor* Actor() const { return actor_.TryGet(); }

  void Initialize() { isDone = true; }
  // Starts on `actor`; derived actions extend it with what they do.
  virtual void Perform(Actors::Actor& actor, const std::any& data);
  virtual void Interrupt() { isDone = true; }

  // A fresh copy of the asset for one actor.
  virtual std::shared_ptr<AbstractAction> Clone() const = 0;

 protected:
  AbstractAction() = default;
  AbstractAction(const AbstractAction&) = default;
  AbstractAction& operator=(const AbstractAction&) = default;

 private:
  bool isDone = false;
  engine::Handle<Actors::Actor> actor_;
};

}  // namespace Tovima::Views::Actions
