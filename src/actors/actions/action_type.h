// The kinds of action an actor can be asked to perform.
#pragma once

namespace Tovima::Views::Actions {

enum class ActionType { None = 0, Attack = 1 };

}  // namespace Tovima::Views::Actions
