#include "content/player_blender_parts.h"

#include "content/kitchen.h"
#include "content/table_game_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/model_instance.h"
#include "engine/assets/model_loader.h"
#include "engine/scene/world.h"
#include "minigames/kit/blender_anim.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/player_blender/player_blender_game.h"

#include <cmath>
#include <numbers>

namespace content {

namespace {

using Tovima::Minigame::PlayerBlenderGame;

constexpr const char* kBlender = "models/props/blender.glb";
constexpr const char* kBlenderGraph = "data/animators/blender.json";
constexpr const char* kLift = "models/props/side_table.glb";
// A thrown fruit comes to rest in the jar's middle, under its lid.
constexpr float kIntoJar = 0.3f;
// How far along the blender's +x its spout stands while the jar is tipped to pour.
constexpr float kSpoutReach = 0.815f;

engine::GameObject& Model(engine::GameObject& holder, const char* file) {
  return engine::InstantiateModel(engine::World::Current(), *engine::LoadModel(file), &holder);
}

// Where the cup stands, from the blender's home: under the spout of the tipped jar once the
// blender has moved for the pour. The stream falls almost straight down from there.
engine::Vec3 CupFromBlender(float turn) {
  const float a = turn * std::numbers::pi_v<float> / 180;
  // The blender's +x, turned about y in a left-handed frame.
  const engine::Vec3 spout{kSpoutReach * std::cos(a), 0, -kSpoutReach * std::sin(a)};
  return spout + engine::Vec3(0, 0, PlayerBlenderGame::kPourTowardsCup);
}

}  // namespace

BlenderStage StageForCup(const engine::Vec3& girl, const engine::Vec3& cup, float blenderTurn) {
  const engine::Vec3 blender = cup - CupFromBlender(blenderTurn);
  return {girl, {blender.x, cup.y, blender.z}, blenderTurn};
}

std::vector<std::string> PlayerBlenderFiles() { return {kBlender, kBlenderGraph, kLift}; }

engine::GameObject& SpotAt(engine::GameObject& parent, const char* name, const engine::Vec3& at) {
  engine::GameObject& spot = parent.CreateChild(name);
  spot.GetTransform().SetPosition(at);
  return spot;
}

void BuildBlenderStage(PlayerBlenderGame& game, const Kitchen& kitchen, const BlenderStage& stage) {
  game.mainAnimationController = *kitchen.girl;
  game.playerTranform = SpotAt(game.Owner(), "GirlPlace", stage.girl);

  engine::GameObject& blender = SpotAt(game.Owner(), "Blender", stage.blender);
  blender.GetTransform().SetEulerAngles({0, stage.blenderTurn, 0});
  engine::GameObject& model = Model(blender, kBlender);
  model.AddComponent<engine::Animator>().SetController(
      engine::AnimatorController::Load(kBlenderGraph));
  auto& anim = blender.AddComponent<BlenderAnim>();
  anim._juices = NodeOf(model, "Juice").GetComponent<engine::MeshRenderer>();
  anim.warterFlow = NodeOf(model, "Spout");
  engine::GameObject& jar = blender.CreateChild("IntoJar");
  jar.GetTransform().SetLocalPosition({0, kIntoJar, 0});
  game.blenderTranfrom = blender;
  game.intoBlender = jar;

  const engine::Vec3 cup = stage.blender + CupFromBlender(stage.blenderTurn);
  game.cupPos = SpotAt(game.Owner(), "CupPlace", {cup.x, stage.blender.y, cup.z});
}

engine::GameObject& PlaceOnLift(engine::GameObject& lift, const char* name,
                                const engine::Vec3& fromMiddle, float scale) {
  engine::GameObject& place = lift.CreateChild(name);
  place.GetTransform().SetLocalPosition(fromMiddle);
  place.GetTransform().SetLocalScale(engine::Vec3(scale));
  return place;
}

engine::GameObject& BuildLift(PlayerBlenderGame& game, const engine::Vec3& at) {
  // It waits sunk, out of sight, until the first turn raises it.
  engine::GameObject& lift =
      SpotAt(game.Owner(), "Lift", {at.x, PlayerBlenderGame::kSunkTable, at.z});
  Model(lift, kLift);
  game.plane = lift;
  game._planeHight = at.y;
  return lift;
}

}  // namespace content
