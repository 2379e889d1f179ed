/*
 * Poses a chest from a clip name and a running time. Play selects the clip, rewinds the time and
 * poses at once; each Update then computes the pose from the time and advances it afterwards, so
 * the first pose is the one at time 0. PoseIdle and PoseOpen switch the lid parts through SetOpen,
 * which also keeps the flag that IsOpen reports. Part handles may be empty, and such a part is
 * skipped.
 */
#include "screens/chest_animation.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "minigames/kit/canvas_place.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Idle: a breath every so often, and a hop with a wiggle once a loop.
constexpr float kIdleLoop = 2.6f;
constexpr float kBreathPeriod = 1.3f;
constexpr float kBreathDepth = 0.025f;
// The hop has to end inside the loop: 1.8 + 0.6 = 2.4, under 2.6. A longer one would be cut off in
// the air when the loop time wraps to 0.
constexpr float kHopStart = 1.8f;
constexpr float kHopSeconds = 0.6f;
constexpr float kHopHeight = 18;
constexpr float kWiggleDegrees = 7;
constexpr float kWiggleTurns = 1.5f;

// Opening: the shake before the lid goes, the squash as it goes, the coins' jump and the glow.
constexpr float kShakeDegrees = 9;
constexpr float kShakeRate = 55;  // radians a second
constexpr float kShakeGrowth = 0.08f;
constexpr float kPopSeconds = 0.35f;
constexpr float kPopSquash = 0.2f;
constexpr float kCoinsSeconds = 0.4f;
constexpr float kCoinsDrop = 30;
constexpr float kGlowSeconds = 0.5f;
constexpr float kGlowFadeIn = 0.25f;
constexpr float kGlowScale = 1.7f;
constexpr float kGlowSpin = -25;  // degrees a second
constexpr float kGlowPulse = 0.15f;
constexpr float kGlowPulseRate = 4;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

void Shape(const engine::Handle<engine::GameObject>& part, engine::Vec2 scale, float degrees) {
  if (!part) return;
  part->GetTransform().SetLocalScale({scale.x, scale.y, 1});
  part->GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

void Lift(const engine::Handle<engine::GameObject>& part, float height) {
  if (part) CanvasPlace::Set(*part, {0, height});
}

void Show(const engine::Handle<engine::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

void ChestAnimation::Play(std::string_view clip) {
  if (clip != kIdle && clip != kOpen) {
    engine::log::Error("the chest has no clip \"{}\"", clip);
    return;
  }
  clip_ = std::string(clip);
  time_ = 0;
  Update();
}

void ChestAnimation::Update() {
  // Before the first Play the name is empty and matches neither clip, so the parts keep the pose
  // the scene gave them.
  if (clip_ == kIdle) PoseIdle(time_);
  if (clip_ == kOpen) PoseOpen(time_);
  time_ += GetWorld().Time().DeltaTime();
}

void ChestAnimation::PoseIdle(float t) {
  SetOpen(false);
  if (glow) glow->Owner().SetActive(false);
  const float breath = kBreathDepth * std::sin(kTurn * t / kBreathPeriod);
  // At t = 4.7 the loop time is 2.1, so hop is 0.3 / 0.6 = 0.5, the top of the jump. Outside the
  // hop the clamp gives exactly 0 or 1, which the next line takes as standing still.
  const float hop = Clamp01((std::fmod(t, kIdleLoop) - kHopStart) / kHopSeconds);
  const bool hopping = hop > 0 && hop < 1;
  const float wiggle =
      hopping ? kWiggleDegrees * std::sin(hop * kTurn * kWiggleTurns) * (1 - hop) : 0;
  Shape(rig, {1 - breath, 1 + breath}, wiggle);
  Lift(rig, hopping ? kHopHeight * std::sin(hop * kTurn / 2) : 0);
}

void ChestAnimation::PoseOpen(float t) {
  // Play can cut in while the idle hop has the rig in the air; without this the chest would open
  // there.
  Lift(rig, 0);
  if (t < kLidOff) {
    SetOpen(false);
    if (glow) glow->Owner().SetActive(false);
    // Grows from 0 to 1 as the lid time nears, and scales both swell and shake: at 0.175 seconds
    // the chest is 1.04 times its size and tilts by at most 4.5 degrees.
    const float build = t / kLidOff;
    Shape(rig, engine::Vec2(1 + kShakeGrowth * build),
          kShakeDegrees * std::sin(t * kShakeRate) * build);
    return;
  }
  SetOpen(true);
  const float since = t - kLidOff;
  // OutBack runs past 1 before it settles, so squash turns negative for a moment: the chest starts
  // at 1.2 wide by 0.85 high, stretches a little too tall, then rests at 1.
  const float pop = engine::Evaluate(engine::Ease::OutBack, Clamp01(since / kPopSeconds));
  const float squash = kPopSquash * (1 - pop);
  Shape(rig, {1 + squash, 1 - squash * 0.75f}, 0);

  const float jump = engine::Evaluate(engine::Ease::OutBack, Clamp01(since / kCoinsSeconds));
  Lift(coins, -kCoinsDrop * (1 - jump));
  Shape(coins, engine::Vec2(0.5f + 0.5f * jump), 0);

  if (!glow) return;
  glow->Owner().SetActive(true);
  const float swell = engine::Evaluate(engine::Ease::OutBack, Clamp01(since / kGlowSeconds));
  glow->GetTransform().SetLocalScale(engine::Vec3(kGlowScale * swell));
  // Unlike the swell and the fade-in, the spin and the pulse use unclamped time, so they go on
  // while the clip stays open.
  glow->GetTransform().SetLocalEulerAngles({0, 0, kGlowSpin * since});
  // Swings between 0.7 and 1, so the glow never fades out once it has come in.
  const float pulse = 1 - kGlowPulse + kGlowPulse * std::sin(since * kGlowPulseRate);
  glow->color.a = Clamp01(since / kGlowFadeIn) * pulse;
}

void ChestAnimation::SetOpen(bool open) {
  open_ = open;
  Show(lidClosed, !open);
  Show(lidOpen, open);
  Show(inside, open);
  Show(coins, open);
}

void ChestAnimation::OnCloned(const engine::CloneMap& map) {
  map.Remap(rig);
  map.Remap(glow);
  map.Remap(lidClosed);
  map.Remap(lidOpen);
  map.Remap(inside);
  map.Remap(coins);
}
