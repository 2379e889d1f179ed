/*
 * Runs the blender's two steps, each an animation trigger with effects timed beside it. Blending
 * stores the colour that Pouring later gives to the stream, so a blend has to come first for the
 * stream to match the juice.
 */
#include "minigames/kit/blender_anim.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "minigames/kit/fx_manager.h"

namespace {
constexpr float kFadeSeconds = 1;
constexpr float kPourDelay = 1.3f;  // the jar tips before the stream starts
constexpr float kStreamSeconds = 1.6f;
}  // namespace

void BlenderAnim::Blending(const engine::Color& color, const std::vector<engine::Color>& colors) {
  SetUp();
  _warterColor = color;
  Trigger("Blending");
  Tint(_juices.TryGet(), color, kFadeSeconds);
  PaintToppings(colors);
}

void BlenderAnim::Pouring() {
  SetUp();
  Trigger("Pouring");
  // The stream starts 1.3 s after the call and lasts 1.6 s, so it ends at about 2.9 s. The colour
  // is read when the callback runs, not when Pouring is called.
  engine::tween::Sequence()
      .At(kPourDelay,
          [this] {
            engine::GameObject* spout = warterFlow.TryGet();
            if (!spout) {
              engine::log::Error("{} has no spout to pour from", Owner().Path());
              return;
            }
            // The effects' owner removes the stream when its time is up.
            FXManager::Instance().PlayWaterFlowFX(_warterColor, spout->GetTransform().Position(),
                                                  spout, kStreamSeconds);
          })
      .SetTarget(Owner());
}

void BlenderAnim::OnCloned(const engine::CloneMap& map) {
  JuiceVessel::OnCloned(map);
  map.Remap(_juices);
  map.Remap(warterFlow);
}
