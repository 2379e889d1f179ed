// Plays a picture's frames in a loop on the Image beside it, at a steady rate of game time:
// for animated faces and hints.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

class Flipbook : public Behaviour<Flipbook> {
 public:
  std::vector<Sprite> frames;
  float frames_per_second = 8;

  void OnEnable() override;
  void Update() override;

 private:
  void Show(size_t frame);
  float elapsed_ = 0;
};

}  // namespace engine
