/*
 * Starts an action by remembering who performs it and marking it unfinished.
 */
#include "actors/actions/abstract_action.h"

#include "actors/actor.h"

namespace Tovima::Views::Actions {

void AbstractAction::Perform(Actors::Actor& actor, const std::any&) {
  actor_ = actor;
  isDone = false;
}

}  // namespace Tovima::Views::Actions
