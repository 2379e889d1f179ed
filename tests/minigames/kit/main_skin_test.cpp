/*
 * Checks which outfit and texture a character wears and when its animator is nudged. Spawn builds
 * a whole character around a small graph, a one-triangle body and three outfits, and the tests
 * then call the skin or controller with or without a frame in between. The girl follows the skin
 * kept in GameBase, whose setter also raises the event that dresses her again, while the boy stays
 * with his fixed id. A trigger left set in the animator serves as the sign of a nudge.
 */
#include "minigames/kit/main_skin.h"

#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/pref_store.h"
#include "minigames/kit/charactor_anim.h"
#include "state/game_base.h"
#include "state/skin_config.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kStoredSkin = 7;
constexpr int kTriedSkin = 9;
constexpr float kStep = 1 / 50.0f;

SkinData Skin(int id, const char* texture) {
  SkinData skin;
  skin.Id = id;
  skin.texture = texture;
  return skin;
}

std::shared_ptr<engine::AnimatorController> Graph() {
  auto graph = std::make_shared<engine::AnimatorController>();
  // The last number is the starting value, so both Bool parameters begin as true and the trigger
  // begins unset.
  graph->parameters = {{"ChangeSkin", engine::ParameterType::Trigger, 0},
                       {"ChangeAnimHome", engine::ParameterType::Bool, 1},
                       {"Idle", engine::ParameterType::Bool, 1}};
  engine::AnimatorLayer base;
  base.name = "Base";
  base.states = {{"Idle", nullptr, 1, true}};
  graph->layers = {base};
  return graph;
}

// A body with one triangle: enough to carry a texture.
std::shared_ptr<const engine::MeshPart> BodyPart() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
  mesh->indices = {0, 1, 2};
  auto part = std::make_shared<engine::MeshPart>();
  part->mesh = mesh;
  return part;
}

// A character as a scene carries it: animator, controller, skin, body and one outfit a skin.
struct Character {
  MainSkin* skin = nullptr;
  MainAnimationController* controller = nullptr;
  engine::Animator* animator = nullptr;
  engine::SkinnedMeshRenderer* body = nullptr;
  engine::GameObject* outfits[3] = {};
  bool Wears(size_t outfit) const { return outfits[outfit]->ActiveSelf(); }
  // The graph has no transition that could use up the trigger, so it stays set until a test resets
  // it.
  bool Nudged() const { return animator->GetBool("ChangeSkin"); }
};

class MainSkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the stored skin is set, so that the choice goes into this test's own in-memory
    // store.
    store->MakeCurrent();
    GameBase::SetCurrentSkinMain(kStoredSkin);
    catalogue->SkinDatas = {Skin(kStoredSkin, "girl7.png"), Skin(kTriedSkin, "girl9.png")};
    catalogue->MaleSkinDatas = {Skin(MainSkin::kMaleSkinId, "boy201.png")};
  }

  // Made and woken in one call, as a minigame shows a character and drives it at once.
  Character Spawn(Charactor kind) {
    Character made;
    // Everything is wired inside the callback because the character wakes before Spawn returns and
    // needs its body, controller and catalogue by then.
    world.Spawn("Character", nullptr, [&](engine::GameObject& object) {
      made.animator = &object.AddComponent<engine::Animator>();
      made.animator->SetController(Graph());
      made.controller = &object.AddComponent<MainAnimationController>();
      made.controller->animator = made.animator;
      made.controller->charactor = kind;
      made.body = &object.CreateChild("Body").AddComponent<engine::SkinnedMeshRenderer>();
      made.body->SetSource(BodyPart());
      made.skin = &object.AddComponent<MainSkin>();
      made.skin->charactor = kind;
      made.skin->body = made.body;
      made.skin->mainAnimation = made.controller;
      made.skin->skinConfig = catalogue;
      // The order fixes the indices used with Wears: 0 is the stored skin, 1 the tried one, 2 the
      // boy's.
      const int ids[] = {kStoredSkin, kTriedSkin, MainSkin::kMaleSkinId};
      for (size_t i = 0; i < std::size(ids); ++i) {
        made.outfits[i] = &object.CreateChild("Outfit");
        made.skin->dictSkin.push_back({*made.outfits[i], ids[i], ""});
      }
    });
    return made;
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kStep) world.Tick(kStep);
  }

  engine::World world;
  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::InMemory();
  std::shared_ptr<SkinConfig> catalogue = std::make_shared<SkinConfig>();
};

TEST_F(MainSkinTest, DrivenBeforeItsFirstFrameACharacterIsDressedInItsOwnSkin) {
  struct Case {
    Charactor kind;
    size_t outfit;
    const char* texture;
  };
  for (const Case& c :
       {Case{Charactor::Female, 0, "girl7.png"}, Case{Charactor::Male, 2, "boy201.png"}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const int errors = engine::log::ErrorCount();
    Character character = Spawn(c.kind);
    // No tick has run yet, so the clothes must already be on when the first animation is asked
    // for.
    character.controller->Play("Idle", 0);
    EXPECT_EQ(character.body->Texture(), c.texture);
    EXPECT_TRUE(character.Wears(c.outfit));
    EXPECT_EQ(engine::log::ErrorCount(), errors);
  }
}

TEST_F(MainSkinTest, ASkinTriedBeforeTheFirstFrameStaysOnUntilTheStoredSkinChanges) {
  Character girl = Spawn(Charactor::Female);
  girl.skin->TrySkin(kTriedSkin);
  // Gives the first frames a chance to put the stored skin back over the tried one, which must not
  // happen.
  Run(kStep * 3);
  EXPECT_TRUE(girl.Wears(1));
  EXPECT_FALSE(girl.Wears(0));
  // Trying a skin changes the looks only; the index still names the stored skin.
  EXPECT_EQ(girl.skin->skinIndex, kStoredSkin);

  // The value is the same as before, so this also shows that the event is raised without a change.
  GameBase::SetCurrentSkinMain(kStoredSkin);  // the event shows the stored skin again
  EXPECT_TRUE(girl.Wears(0));
  EXPECT_FALSE(girl.Wears(1));
}

TEST_F(MainSkinTest, EachNewSkinRestartsTheOneEightSecondNudgeInsteadOfAddingAnother) {
  Character girl = Spawn(Charactor::Female);
  EXPECT_TRUE(girl.Nudged());  // at once
  girl.animator->ResetTrigger("ChangeSkin");

  Run(4);
  // Two changes in a row at 4 s must still leave a single timer, now due at about 12 s.
  girl.skin->TrySkin(kTriedSkin);
  girl.skin->ChangeSkin();
  EXPECT_TRUE(girl.Nudged());
  // Clears the immediate nudge, so that the next one seen can only come from a timer.
  girl.animator->ResetTrigger("ChangeSkin");

  // Ends at about 9 s: the first timer would have fired at 8 s, and the restarted one has three
  // seconds to go.
  Run(5);  // past the eighth second of the first nudge, which a pile-up would have kept
  EXPECT_FALSE(girl.Nudged());
  // Ends at about 12.2 s, just past the new due time of 4 + 8 = 12 s.
  Run(3.2f);  // eight seconds after the last change
  EXPECT_TRUE(girl.Nudged());
}

TEST_F(MainSkinTest, TheBoyIgnoresTheGirlsSkinChoice) {
  Character boy = Spawn(Charactor::Male);
  // The girl's event is raised while the boy is alive, so he has to ignore it and not merely miss
  // it.
  GameBase::SetCurrentSkinMain(kTriedSkin);
  EXPECT_TRUE(boy.Wears(2));
  EXPECT_EQ(boy.skin->skinIndex, MainSkin::kMaleSkinId);
}

}  // namespace
