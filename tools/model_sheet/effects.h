// The game's particle effects by name, played on a staged model so a sheet shows them as a
// player sees them: each effect starts at a node of the model (or just above its top) and runs
// for a while, so a stream has filled out and a burst has spread, before the picture is taken.
#pragma once

#include "model_sheet/options.h"
#include "model_sheet/staging.h"

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace model_sheet {

// The names --effect takes, in the order a usage line lists them.
std::vector<std::string> EffectNames();

// Starts the look's effects on the staged model where it now stands; adds a warning for a
// node it lacks. Throws std::invalid_argument for a name that is not one of EffectNames().
void StartEffects(engine::World& world, StagedModel& staged, const std::vector<EffectAt>& effects);

// Runs every started effect on by `seconds`, in the game's fixed steps.
void RunEffects(float seconds);

}  // namespace model_sheet
