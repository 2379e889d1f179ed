/*
 * Builds a small glTF strip in memory and checks what the loader, the skinned renderer and the
 * animation make of it. StripJson fills a Buffer and writes JSON that refers to its accessors by
 * number, Glb wraps both into one binary, and StripGlb can break a piece of the JSON on the way.
 * The fixture parses that binary afresh, and its tests instantiate the model into a world before
 * they move bones, morphs or clips. Expected positions have x negated against the file's. The last
 * test works with files on disk, under a temporary asset root that it puts back.
 */
#include "engine/assets/model_loader.h"

#include "engine/animation/animation.h"
#include "engine/animation/model_instance.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/assets/asset_paths.h"
#include "engine/assets/file_cache.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include <unistd.h>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// Only a name for ParseModel, which is handed the bytes. It comes back as the root object's name
// (the stem, "strip") and as the file in errors.
constexpr const char* kSource = "models/strip.glb";
constexpr float kTolerance = 1e-4f;

// The buffer and its views and accessors, one view an accessor.
class Buffer {
 public:
  // Appends the values as raw bytes and returns the number of the accessor that describes them.
  // Component type and count are not derived from the vector, so the caller must keep them in
  // step: 15 floats as VEC3 make a count of 5.
  template <class T>
  int Add(const std::vector<T>& values, int component_type, const char* type, size_t count,
          const std::string& extra = "") {
    // Already a multiple of four, because the call before padded the end. Nine 16-bit indices take
    // 18 bytes and are padded to 20, while their view's byteLength stays 18.
    const size_t offset = bytes_.size();
    bytes_.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    while (bytes_.size() % 4 != 0) bytes_.push_back('\0');
    views_.push_back(fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}}})", offset,
                                 values.size() * sizeof(T)));
    // Each call adds one view and one accessor, so this number is right for both.
    const int index = static_cast<int>(accessors_.size());
    accessors_.push_back(
        fmt::format(R"({{"bufferView":{},"componentType":{},"count":{},"type":"{}"{}}})", index,
                    component_type, count, type, extra));
    return index;
  }
  const std::string& Bytes() const { return bytes_; }
  std::string Views() const { return fmt::format("{}", fmt::join(views_, ",")); }
  std::string Accessors() const { return fmt::format("{}", fmt::join(accessors_, ",")); }

 private:
  std::string bytes_;
  std::vector<std::string> views_, accessors_;
};

constexpr int kFloat = 5126;
constexpr int kUnsignedByte = 5121;
constexpr int kUnsignedShort = 5123;

// A strip of five vertices on two bones, "Root" at the origin and "Tip" at x = 1, with a morph
// "Smile" that lifts vertex 0 toward the viewer, and a clip "Bend" that turns the tip a quarter
// about z, morphs fully and steps the "Anchor" node along x, all over one second. Vertex 2 sits
// at glTF (2, 0, 1): +x and toward the viewer. "Anchor" stands at glTF (2, 0, 3), turned a
// quarter about +y.
std::string StripJson(Buffer& buffer) {
  // Sine and cosine of 45 degrees, half of a quarter turn. glTF stores quaternions as x, y, z, w,
  // so (0, 0, s, s) is a quarter about z.
  const float s = std::sqrt(0.5f);
  // The order of the Add calls fixes the accessor numbers. The error cases search the JSON for two
  // of them, so positions must stay 0 and inverse_binds 7.
  const int positions =
      buffer.Add(std::vector<float>{0, 0, 0, 0, 1, 0, 2, 0, 1, 2, 1, 0, 1.5f, 0, 0}, kFloat, "VEC3",
                 5, R"(,"min":[0,0,0],"max":[2,1,1])");
  // Normals toward the viewer, +z in the file.
  const int normals = buffer.Add(std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1},
                                 kFloat, "VEC3", 5);
  // Half grey at each vertex, so that the material's factor (1, 0.5, 1, 1) shows in the product
  // (0.5, 0.25, 0.5, 1).
  const int colors =
      buffer.Add(std::vector<float>{0.5f, 0.5f, 0.5f, 1,    0.5f, 0.5f, 0.5f, 1,    0.5f, 0.5f,
                                    0.5f, 1,    0.5f, 0.5f, 0.5f, 1,    0.5f, 0.5f, 0.5f, 1},
                 kFloat, "VEC4", 5);
  // Four slots a vertex, counted within the skin's joints list and not among the nodes: 0 is Root
  // (node 1) and 1 is Tip (node 2). Vertices 0 and 1 follow Root, 2 and 3 follow Tip, and 4 is
  // shared.
  const int joints = buffer.Add(
      std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0},
      kUnsignedByte, "VEC4", 5);
  const int weights = buffer.Add(
      std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0}, kFloat,
      "VEC4", 5);
  const int indices = buffer.Add(std::vector<std::uint16_t>{0, 2, 1, 1, 2, 3, 0, 4, 1},
                                 kUnsignedShort, "SCALAR", 9);
  // Morph targets hold offsets, not positions: vertex 0 moves by +1 in z and the others stay.
  const int smile = buffer.Add(std::vector<float>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                               kFloat, "VEC3", 5);
  // Stored column by column, so the last four numbers of each matrix are its translation. The
  // second takes away Tip's x = 1, which leaves the strip unmoved at rest.
  const int inverse_binds =
      buffer.Add(std::vector<float>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,  0, 0, 1,
                                    1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1},
                 kFloat, "MAT4", 2);
  const int times =
      buffer.Add(std::vector<float>{0, 1}, kFloat, "SCALAR", 2, R"(,"min":[0],"max":[1])");
  const int turns = buffer.Add(std::vector<float>{0, 0, 0, 1, 0, 0, s, s}, kFloat, "VEC4", 2);
  const int morphs = buffer.Add(std::vector<float>{0, 1}, kFloat, "SCALAR", 2);
  const int steps = buffer.Add(std::vector<float>{2, 0, 3, 4, 0, 3}, kFloat, "VEC3", 2);
  return fmt::format(
      R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0,4]}}],
  "nodes":[{{"name":"Armature","children":[1,3]}},{{"name":"Root","children":[2]}},
           {{"name":"Tip","translation":[1,0,0]}},{{"name":"Strip","mesh":0,"skin":0}},
           {{"name":"Anchor","translation":[2,0,3],"rotation":[0,{s},0,{s}]}}],
  "meshes":[{{"name":"Strip","extras":{{"targetNames":["Smile"]}},"weights":[0],
    "primitives":[{{"attributes":{{"POSITION":{positions},"NORMAL":{normals},"COLOR_0":{colors},
      "JOINTS_0":{joints},"WEIGHTS_0":{weights}}},"indices":{indices},"material":0,
      "targets":[{{"POSITION":{smile}}}]}}]}}],
  "materials":[{{"name":"skin_face","pbrMetallicRoughness":{{"baseColorFactor":[1,0.5,1,1]}}}}],
  "skins":[{{"joints":[1,2],"inverseBindMatrices":{inverse_binds}}}],
  "animations":[{{"name":"Bend","samplers":[
      {{"input":{times},"output":{turns},"interpolation":"LINEAR"}},
      {{"input":{times},"output":{morphs},"interpolation":"LINEAR"}},
      {{"input":{times},"output":{steps},"interpolation":"STEP"}}],
    "channels":[{{"sampler":0,"target":{{"node":2,"path":"rotation"}}}},
                {{"sampler":1,"target":{{"node":3,"path":"weights"}}}},
                {{"sampler":2,"target":{{"node":4,"path":"translation"}}}}]}}],
  "buffers":[{{"byteLength":{length}}}],"bufferViews":[{views}],"accessors":[{accessors}]}})",
      fmt::arg("s", s), fmt::arg("positions", positions), fmt::arg("normals", normals),
      fmt::arg("colors", colors), fmt::arg("joints", joints), fmt::arg("weights", weights),
      fmt::arg("indices", indices), fmt::arg("smile", smile),
      fmt::arg("inverse_binds", inverse_binds), fmt::arg("times", times), fmt::arg("turns", turns),
      fmt::arg("morphs", morphs), fmt::arg("steps", steps),
      fmt::arg("length", buffer.Bytes().size()), fmt::arg("views", buffer.Views()),
      fmt::arg("accessors", buffer.Accessors()));
}

// Copies the word in the host's byte order. GLB words are little-endian, so this relies on a
// little-endian host.
void AppendWord(std::string& out, std::uint32_t word) {
  out.append(reinterpret_cast<const char*>(&word), sizeof(word));
}

// A .glb: the header, then the JSON chunk padded with spaces and the binary one with zeros.
std::string Glb(std::string json, std::string bin) {
  constexpr std::uint32_t kJsonChunk = 0x4E4F534A;
  constexpr std::uint32_t kBinChunk = 0x004E4942;
  while (json.size() % 4 != 0) json.push_back(' ');
  while (bin.size() % 4 != 0) bin.push_back('\0');
  std::string out = "glTF";
  AppendWord(out, 2);
  // Length of the whole file: 12 bytes of header, and 8 bytes of length and type before each
  // chunk. The sizes are read after padding, so they include it.
  AppendWord(out, static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
  AppendWord(out, static_cast<std::uint32_t>(json.size()));
  AppendWord(out, kJsonChunk);
  out += json;
  AppendWord(out, static_cast<std::uint32_t>(bin.size()));
  AppendWord(out, kBinChunk);
  out += bin;
  return out;
}

// The strip, with one piece of its JSON replaced (to break it).
std::string StripGlb(const std::string& find = "", const std::string& replace = "") {
  Buffer buffer;
  std::string json = StripJson(buffer);
  // Replaces the first match only, and before Glb computes the lengths, so the container stays
  // well formed around the broken JSON. Text that is not found fails the test but still yields the
  // unbroken strip.
  if (!find.empty()) {
    const size_t at = json.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    if (at != std::string::npos) json.replace(at, find.size(), replace);
  }
  return Glb(json, buffer.Bytes());
}

void ExpectNear(const Vec3& seen, const Vec3& expected, const std::string& what) {
  // One distance is checked, so the tolerance bounds the error of all three axes together.
  EXPECT_NEAR(glm::distance(seen, expected), 0, kTolerance)
      << what << ": (" << seen.x << ", " << seen.y << ", " << seen.z << ")";
}

class ModelLoaderTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so no test sees another's model.
  // Declared before the world, the model is destroyed after it.
  std::shared_ptr<const Model> model = ParseModel(StripGlb(), kSource);
  World world;
};

TEST_F(ModelLoaderTest, TurnsTheFilesSpaceIntoTheEnginesOnce) {
  GameObject& root = InstantiateModel(world, *model, nullptr);
  EXPECT_EQ(root.Name(), "strip");
  GameObject* anchor = root.Find("Anchor");
  ASSERT_NE(anchor, nullptr);
  ASSERT_NE(root.Find("Armature/Root/Tip"), nullptr) << "the node tree keeps its names";
  // The file's front (+z) stays the front, and its right hand (-x) becomes the engine's +x.
  ExpectNear(anchor->GetTransform().Position(), {-2, 0, 3}, "anchor");
  // A quarter about the file's +y takes its +z to its +x, which is the engine's -x.
  ExpectNear(anchor->GetTransform().Rotation() * Vec3(0, 0, 1), {-1, 0, 0}, "anchor's turn");

  const auto& part = *model->meshes.at(0).parts.at(0);
  const Mesh& mesh = *part.mesh;
  ExpectNear(mesh.positions[2], {-2, 0, 1}, "vertex at +x, +z");
  // Triangles face the same way still: their edges' cross product points toward +z.
  const Vec3 a = mesh.positions[mesh.indices[0]];
  // Negating x alone would turn triangles round. For the first one, vertices 0, 2, 1, the cross
  // product's z is 2 in the file and would become -2, so a positive value needs the corner order
  // reversed as well.
  const Vec3 face =
      glm::cross(mesh.positions[mesh.indices[1]] - a, mesh.positions[mesh.indices[2]] - a);
  EXPECT_GT(face.z, 0);
  // The base colour multiplies the baked vertex colour; the material's name picks the surface.
  EXPECT_EQ(mesh.colors[0], Vec4(0.5f, 0.25f, 0.5f, 1));
  EXPECT_EQ(mesh.surface, Surface::Skin());
  EXPECT_EQ(part.morph_names, std::vector<std::string>{"Smile"});
}

TEST_F(ModelLoaderTest, BonesBendTheSkinAndMorphsMoveVertices) {
  GameObject& root = InstantiateModel(world, *model, nullptr);
  auto* strip = root.Find("Armature/Strip")->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->Bones().size(), 2u);
  // Copied from the part's own mesh, which holds the unposed vertex. A turn about z must leave its
  // z alone.
  const Vec3 rest = strip->Part()->mesh->positions[2];

  // The strip runs along -x here; a quarter turn of the tip back about z swings what it
  // carries up, about the tip's own place.
  root.Find("Armature/Root/Tip")
      ->GetTransform()
      .SetLocalRotation(glm::angleAxis(-glm::half_pi<float>(), kForward));
  strip->UpdatePose();
  const Mesh& posed = strip->PosedMesh();
  // Tip stands at (-1, 0, 0), so the vertex at (-2, 0, 1) is offset from it by (-1, 0, 1). The
  // turn makes that (0, 1, 1), and adding Tip's place gives (-1, 1, 1).
  ExpectNear(posed.positions[2], {-1, 1, rest.z}, "carried by the tip");
  // Root leaves the vertex at (-1.5, 0, 0) and Tip carries it to (-1, 0.5, 0); equal weights give
  // the midpoint.
  ExpectNear(posed.positions[4], {-1.25f, 0.25f, 0}, "half on each bone");
  ExpectNear(posed.positions[0], {0, 0, 0}, "carried by the root");

  // The morph lifts vertex 0 toward the viewer by its weight, clamped to 0..1.
  struct Case {
    float weight;
    float z;
  };
  // Vertex 0 hangs wholly on Root, which has not moved, so its z is the morph alone. Ending on
  // weight 0 shows that poses start from rest and do not add up.
  for (const Case c : {Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{0.0f, 0.0f}}) {
    strip->SetBlendShapeWeight("Smile", c.weight);
    strip->UpdatePose();
    ExpectNear(strip->PosedMesh().positions[0], {0, 0, c.z}, fmt::format("smile {}", c.weight));
  }
  const int errors = log::ErrorCount();
  strip->SetBlendShapeWeight("Frown", 1);
  strip->SetBlendShapeWeight("", 1);
  EXPECT_EQ(log::ErrorCount(), errors + 1) << "an unknown name is an error, the empty one not";
}

TEST_F(ModelLoaderTest, ACopyOfTheModelBendsItsOwnMeshByItsOwnBones) {
  GameObject& original = InstantiateModel(world, *model, nullptr);
  // The copy's renderer has to refer to the copied nodes: only the copy's Tip turns below, and
  // only the copy's mesh may follow.
  GameObject& copy = world.Instantiate(original, nullptr);
  copy.Find("Armature/Root/Tip")
      ->GetTransform()
      .SetLocalRotation(glm::angleAxis(-glm::half_pi<float>(), kForward));
  auto& mine = *original.Find("Armature/Strip")->GetComponent<SkinnedMeshRenderer>();
  auto& theirs = *copy.Find("Armature/Strip")->GetComponent<SkinnedMeshRenderer>();
  mine.UpdatePose();
  // Both are posed before either is read, so a posed mesh shared by the two would show the copy's
  // bend in the original.
  theirs.UpdatePose();
  ExpectNear(mine.PosedMesh().positions[2], {-2, 0, 1}, "the original stays at rest");
  ExpectNear(theirs.PosedMesh().positions[2], {-1, 1, 1}, "the copy follows its own tip");
}

TEST_F(ModelLoaderTest, AClipMovesNodesAndMorphsBetweenItsKeys) {
  // Made under a dormant holder, the model waits for it: the animation is wired before it wakes.
  GameObject& holder = world.CreateObject("Holder");
  GameObject& root = InstantiateModel(world, *model, &holder);
  EXPECT_TRUE(root.Dormant());
  auto& animation = root.AddComponent<Animation>();
  // Set before Wake. No call to start playback follows, so waking the holder is what sets the clip
  // going.
  animation.clips = {model->Clip("Bend")};
  animation.loop = false;
  world.Wake(holder);
  GameObject& tip = *root.Find("Armature/Root/Tip");
  auto& strip = *root.Find("Armature/Strip")->GetComponent<SkinnedMeshRenderer>();
  GameObject& anchor = *root.Find("Anchor");

  struct Case {
    // Used only in messages. The loop ticks 0.25 s a case, so the cases must stay in order and a
    // quarter second apart.
    float time;
    float degrees;  // the tip's turn about z (mirrored, so the other way than in the file)
    float smile;
    float anchor_x;  // stepped: the first key holds until the second
  };
  // The turn is -90 degrees times the time, so 0.25 s gives -22.5. At 1.0 s the stepped key takes
  // effect at once, and at 1.25 s, past the end, the last values hold.
  const Case cases[] = {{0.25f, -22.5f, 0.25f, -2},
                        {0.5f, -45, 0.5f, -2},
                        {0.75f, -67.5f, 0.75f, -2},
                        {1.0f, -90, 1, -4},
                        {1.25f, -90, 1, -4}};
  for (const Case& c : cases) {
    world.Tick(0.25f);
    const std::string at = fmt::format("at {} s", c.time);
    const Quat expected = glm::angleAxis(glm::radians(c.degrees), kForward);
    // A quaternion and its negative are the same rotation, so a dot product of 1 or -1 counts as
    // equal.
    EXPECT_NEAR(std::abs(glm::dot(tip.GetTransform().LocalRotation(), expected)), 1, kTolerance)
        << at;
    EXPECT_NEAR(strip.BlendShapeWeight("Smile"), c.smile, kTolerance) << at;
    EXPECT_NEAR(anchor.GetTransform().LocalPosition().x, c.anchor_x, kTolerance) << at;
  }
  EXPECT_FALSE(animation.IsPlaying()) << "a clip that does not loop ends";
}

TEST(ModelLoaderErrorsTest, NameTheFileAndTheField) {
  struct Case {
    std::string bytes;
    std::string field;
  };
  // Unreadable bytes name no field. The last case leaves one joint while vertices still use joint
  // 1; it drops the inverse binds too, so that their count cannot be the error, and the fault is
  // told at the node that joins mesh and skin.
  const Case cases[] = {
      {"not a model at all", ""},
      {StripGlb(R"("POSITION":0)", R"("POSITION":99)"),
       "meshes[0].primitives[0].attributes.POSITION"},
      {StripGlb(R"("count":5,"type":"VEC3","min")", R"("count":50,"type":"VEC3","min")"),
       "accessors[0]"},
      {StripGlb(R"("joints":[1,2],)", R"("joints":[1,2,3],)"), "skins[0].inverseBindMatrices"},
      {StripGlb(R"("joints":[1,2],"inverseBindMatrices":7)", R"("joints":[1])"), "nodes[3].skin"},
  };
  for (const Case& c : cases) {
    try {
      ParseModel(c.bytes, kSource);
      ADD_FAILURE() << "no error for " << c.field;
    } catch (const AssetError& error) {
      EXPECT_EQ(error.File(), kSource);
      EXPECT_EQ(error.Field(), c.field) << error.what();
    }
  }
}

TEST(ModelLoaderFilesTest, LoadsOnceFromTheAssetsFolderOrWhatTheWorkerParsed) {
  const std::filesystem::path saved = AssetRoot();
  // The process id keeps test runs at the same time out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("model_loader_test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "models");
  std::ofstream(folder / "models/ahead.glb", std::ios::binary) << StripGlb();
  std::ofstream(folder / "models/later.glb", std::ios::binary) << StripGlb();
  SetAssetRoot(folder);

  // Registered before Preload, so that the preloaded file has a decoded model to offer.
  RegisterModelDecoder();
  FileCache::Instance().Preload("models/ahead.glb");
  const auto decoded = FileCache::Instance().Decoded("models/ahead.glb");
  ASSERT_TRUE(decoded.has_value());
  // Shared pointers compare by address, so this asks for the very same model and not an equal one.
  EXPECT_EQ(LoadModel("models/ahead.glb"), std::any_cast<std::shared_ptr<const Model>>(*decoded))
      << "the model the worker parsed is the one served";
  // Never preloaded, so LoadModel has to parse it itself; the second call must return the same
  // object.
  const auto later = LoadModel("models/later.glb");
  EXPECT_EQ(LoadModel("models/later.glb"), later);
  EXPECT_EQ(later->source, "models/later.glb");
  try {
    LoadModel("models/missing.glb");
    ADD_FAILURE();
  } catch (const AssetError& error) {
    EXPECT_STREQ(error.what(), "models/missing.glb: cannot be read");
  }

  // Clears the cached files before the old root returns, so nothing from the temporary folder
  // stays behind in the shared cache.
  FileCache::Instance().Clear();
  SetAssetRoot(saved);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
