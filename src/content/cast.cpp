#include "content/cast.h"

#include "engine/animation/animator.h"
#include "engine/animation/model_instance.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/assets/model_loader.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/main_skin.h"

#include <stdexcept>

namespace content {

namespace {

struct CastFile {
  const char* model;
  const char* skin;  // the picture its model's skin wears, read with the model
  const char* graph;
  Charactor charactor;
  std::vector<int> outfits;  // skin ids, each shown by the node "Outfit_<id>"
};

const CastFile& FileOf(CastMember who) {
  static const CastFile kGirl{"models/cast/girl.glb",
                              "models/cast/girl_head.png",
                              "data/animators/girl.json",
                              Charactor::Female,
                              {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  static const CastFile kBoy{"models/cast/boy.glb",
                             "models/cast/boy_head.png",
                             "data/animators/boy.json",
                             Charactor::Male,
                             {MainSkin::kMaleSkinId}};
  static const CastFile kFather{"models/cast/father.glb",
                                "models/cast/father_head.png",
                                "data/animators/father.json",
                                Charactor::Old_Men,
                                {}};
  switch (who) {
    case CastMember::Girl:
      return kGirl;
    case CastMember::Boy:
      return kBoy;
    default:
      return kFather;
  }
}

const char* NameOf(CastMember who) {
  switch (who) {
    case CastMember::Girl:
      return "Girl";
    case CastMember::Boy:
      return "Boy";
    default:
      return "Father";
  }
}

// The cup's trigger takes it into whatever enters it tagged so.
constexpr const char* kHandTag = "hand";
constexpr float kHandReach = 0.12f;

engine::GameObject& Node(engine::GameObject& root, const std::string& name, const char* model) {
  engine::GameObject* node = root.FindDescendant(name);
  if (!node) throw std::runtime_error(std::string(model) + " has no node " + name);
  return *node;
}

// The right hand reaches for the cup: a small trigger ball that moves with the bones, and a
// kinematic body so the physics tracks it as it moves.
void AddHandTrigger(engine::GameObject& hand) {
  hand.SetTag(kHandTag);
  auto& reach = hand.AddComponent<engine::SphereCollider>();
  reach.radius = kHandReach;
  reach.is_trigger = true;
  auto& body = hand.AddComponent<engine::RigidBody>();
  body.is_kinematic = true;
  body.use_gravity = false;
}

void Dress(MainSkin& skin, engine::GameObject& root, const CastFile& file) {
  skin.charactor = file.charactor;
  for (int id : file.outfits) {
    SkinMain outfit;
    outfit.Id = id;
    outfit.Skin = Node(root, "Outfit_" + std::to_string(id), file.model);
    skin.dictSkin.push_back(outfit);
  }
  // The head's skin carries the texture that the hot and ice-cream looks replace (the face's
  // eyes, brows and mouth are drawn over it, untextured).
  skin.body = Node(root, "Body", file.model).GetComponent<engine::SkinnedMeshRenderer>();
}

}  // namespace

std::vector<std::string> CastFiles() {
  std::vector<std::string> files;
  for (CastMember who : {CastMember::Girl, CastMember::Boy, CastMember::Father}) {
    files.insert(files.end(), {FileOf(who).model, FileOf(who).skin});
  }
  return files;
}

MainAnimationController& BuildCharacter(engine::GameObject& parent, CastMember who) {
  const CastFile& file = FileOf(who);
  engine::World& world = engine::World::Current();
  // Wired while dormant, so the skin and the controller wake with every field in place.
  engine::GameObject& holder = world.CreateObject(NameOf(who), &parent);
  engine::GameObject& root =
      engine::InstantiateModel(world, *engine::LoadModel(file.model), &holder);

  auto& animator = root.AddComponent<engine::Animator>();
  animator.SetController(engine::AnimatorController::Load(file.graph));

  auto& controller = root.AddComponent<MainAnimationController>();
  controller.animator = animator;
  controller.charactor = file.charactor;
  controller.vomitPos = Node(root, "Mouth", file.model);
  // Fire comes out of both ears; each fire point also says the spicy line, so two and no more.
  for (const char* fire : {"EarLeft", "EarRight"}) {
    controller.firePos.push_back(Node(root, fire, file.model));
  }

  if (who != CastMember::Father) {
    auto& skin = root.AddComponent<MainSkin>();
    Dress(skin, root, file);
    skin.mainAnimation = controller;
    AddHandTrigger(Node(root, "HandRight", file.model));
  }
  if (!parent.Dormant()) world.Wake(holder);
  return controller;
}

}  // namespace content
