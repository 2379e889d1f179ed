// What an actor's parts implement: the actor hands itself to each when it initialises.
#pragma once

namespace Tovima::Views::Actors {
class Actor;
}

namespace Tovima::Views::Components {

class IComponent {
 public:
  virtual ~IComponent() = default;
  virtual void Initialize(Actors::Actor& actor) = 0;
};

}  // namespace Tovima::Views::Components
