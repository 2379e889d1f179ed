// Pins a canvas line to a list of canvas objects: once set up, each frame the line's points
// follow where those objects stand on the canvas.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <vector>

namespace engine {
class GameObject;
class UiLineRenderer;
}  // namespace engine

namespace Tovima::UI::Popups {

class LineController : public engine::Behaviour<LineController> {
 public:
  engine::Handle<engine::UiLineRenderer> line;
  std::vector<engine::Handle<engine::GameObject>> points;
  bool draw = false;

  // Takes the line on its own object, in canvas units, with a point for each object.
  void SetupLine(std::vector<engine::Handle<engine::GameObject>> followed);
  // While drawing: each point where its object stands; a point whose object is gone stays put.
  void Update() override;

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Tovima::UI::Popups
