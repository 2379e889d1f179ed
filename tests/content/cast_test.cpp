// The characters as the game reads them: each animator graph loads with every clip found in
// its model, the models carry the named nodes the minigames reach for, and the face's morph
// targets are the feelings by name.
#include "engine/animation/animator_controller.h"
#include "engine/animation/model.h"
#include "engine/assets/model_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Loads the shipped characters from disk and checks them against what is written here. Each row
// pairs an animator graph with its model and the node names that model must have. The first test
// walks the rows, loading the graph and then the model; the second looks only at the girl's face
// mesh and its morph names.
struct CastMember {
  const char* graph;
  const char* model;
  std::vector<std::string> nodes;
};

const CastMember kCast[] = {
    {"data/animators/girl.json",
     "models/cast/girl.glb",
     {"HandLeft", "HandRight", "Mouth", "Blindfold", "Body", "Face", "Outfit_0", "Outfit_11"}},
    {"data/animators/boy.json",
     "models/cast/boy.glb",
     {"HandLeft", "HandRight", "Mouth", "Blindfold", "Body", "Face", "Outfit_201"}},
    {"data/animators/father.json",
     "models/cast/father.glb",
     {"HandLeft", "HandRight", "Mouth", "Body", "Face", "Outfit_0"}},
};

TEST(Cast, GraphsFindTheirClipsAndModelsTheirNodes) {
  for (const CastMember& member : kCast) {
    std::shared_ptr<const engine::AnimatorController> graph;
    // Declared outside the macro because the loop below needs the graph. A failed load ends the
    // test before the empty pointer is used.
    ASSERT_NO_THROW(graph = engine::AnimatorController::Load(member.graph)) << member.graph;
    // Covers the states of the first layer; a graph with no layers makes at() throw, which fails
    // the test.
    for (const engine::AnimatorState& state : graph->layers.at(0).states) {
      ASSERT_TRUE(state.clip) << member.graph << ": " << state.name;
      EXPECT_GT(state.clip->duration, 0) << member.graph << ": " << state.name;
    }
    const auto model = engine::LoadModel(member.model);
    for (const std::string& node : member.nodes) {
      // A negative index means not found. The check is not fatal, so one run reports every node a
      // model lacks.
      EXPECT_GE(model->FindNode(node), 0) << member.model << " has no node " << node;
    }
    ASSERT_EQ(model->skins.size(), 1u) << member.model;
  }
}

TEST(Cast, FaceMorphsAreNamedFeelings) {
  const auto model = engine::LoadModel("models/cast/girl.glb");
  const int face = model->FindNode("Face");
  // Has to stop the test here, because the index is used unchecked on the next line.
  ASSERT_GE(face, 0);
  const auto& mesh = model->meshes.at(static_cast<size_t>(model->nodes[face].mesh));
  // Read from the mesh's first part. Order does not matter and further names are allowed.
  const std::vector<std::string>& names = mesh.parts.at(0)->morph_names;
  for (const char* feeling : {"Blink", "Laugh", "Sad", "Disgusted", "Spicy", "Sour", "Surprised",
                              "Angry", "Kiss", "Sleep", "Mischief", "Cry"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), feeling), names.end()) << feeling;
  }
}

}  // namespace
