// The win screen's chest as a player of two named clips, drawn by moving its canvas parts:
// "Idle", a loop in which it breathes and now and then hops and wiggles, and "Take 001", the
// opening: it shakes, the lid flies open over a swelling glow, the coins jump up, and it then
// stays open, glowing. The clips are functions of their own time, on scaled game time.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
}

class ChestAnimation : public engine::Behaviour<ChestAnimation> {
 public:
  static constexpr std::string_view kIdle = "Idle";
  static constexpr std::string_view kOpen = "Take 001";
  // When the lid of the opening clip comes off.
  static constexpr float kLidOff = 0.35f;

  // The parts, set by the scene: all that bobs and shakes, and within or behind it the glow,
  // the lid in its two looks, the inside of the open chest and its coins.
  engine::Handle<engine::GameObject> rig;
  engine::Handle<engine::Image> glow;
  engine::Handle<engine::GameObject> lidClosed;
  engine::Handle<engine::GameObject> lidOpen;
  engine::Handle<engine::GameObject> inside;
  engine::Handle<engine::GameObject> coins;

  // Starts a clip from its beginning; a name that is no clip is logged and changes nothing.
  void Play(std::string_view clip);
  const std::string& Playing() const { return clip_; }
  // Whether the lid is open in the current pose.
  bool IsOpen() const { return open_; }

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void PoseIdle(float t);
  void PoseOpen(float t);
  void SetOpen(bool open);

  std::string clip_;
  float time_ = 0;
  bool open_ = false;
};
