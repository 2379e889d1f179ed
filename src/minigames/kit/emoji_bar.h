// The mood meter beside the blending games: a face that climbs or drops a step for each fruit
// taken, pulses, and gives way to an animated face at the top (step 5) or the bottom (below 0).
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class EmojiBar : public engine::Behaviour<EmojiBar> {
 public:
  static constexpr int kStartStep = 2;
  static constexpr int kTopStep = 4;
  // The step past the top at which the happiest animated face takes over.
  static constexpr int kMaxStep = 5;
  static constexpr size_t kIcons = 7;
  static constexpr float kPulseScale = 1.3f;
  static constexpr float kPulseSeconds = 0.5f;

  std::vector<engine::Sprite> icons;  // index 0 the saddest
  engine::Handle<engine::GameObject> emoji;
  int heightBar = 500;
  float duration = 1;
  engine::Ease ease = engine::Ease::OutQuad;
  engine::Handle<engine::GameObject> emojiMax;
  engine::Handle<engine::GameObject> emojiMin;

  void OnCloned(const engine::CloneMap& map) override;

  void Setup();
  // +1 a good fruit, -1 a bad one, -2 a spicy or sour one; 0 refreshes.
  void ChangeEmoji(int status);
  void CheckMinMaxState();
  int Status() const { return _status; }

 private:
  // The face's height at a step, in whole canvas units.
  int Height(int step) const { return heightBar * step / kTopStep; }
  void ShowIcon(int index);
  void Pulse();
  // Grows the face, then shrinks it back and runs `then`.
  void PulseThen(const std::function<void()>& then);
  // Moves the face to a step's height over a time, then runs `then`.
  void MoveTo(int step, float seconds, std::function<void()> then);

  int _status = kStartStep;
  engine::Handle<engine::Image> _emoji;
  bool _init = false;
  engine::Handle<engine::RectTransform> _pos;
};
