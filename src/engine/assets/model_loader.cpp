/*
 * Turns glTF bytes, text or binary, into a Model in the engine's space, and shares one copy of
 * each loaded model by path. A load looks among the models already kept, then at what the file
 * cache holds, decoded or as bytes, and last at the disk. Parsing has tinygltf build its document,
 * which Reader then walks: nodes first, since clips take their names from them, and a check of
 * skins against meshes at the end. Each primitive becomes a Piece, and pieces that can be drawn
 * together are joined into one mesh part. Bad data ends the load with an AssetError that names the
 * field.
 */
#include "engine/assets/model_loader.h"

#include "engine/assets/asset_paths.h"
#include "engine/assets/file_cache.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

#include <tiny_gltf.h>

#include <algorithm>
#include <any>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <mutex>

namespace engine {

namespace {

using Gltf = tinygltf::Model;

constexpr int kTriangles = TINYGLTF_MODE_TRIANGLES;
// Stands for a primitive that gives no mode, which glTF defines as triangles.
constexpr int kModeUnset = -1;
constexpr int kCubicValuesPerKey = 3;  // in-tangent, value, out-tangent
// Four weights that add up to this or less count as none, as dividing by so small a sum would only
// magnify rounding noise.
constexpr float kUnweighted = 1e-6f;
constexpr float kNoMove = 1e-7f;
// The four characters that open a binary glTF file; the text form is JSON and cannot begin with
// them.
constexpr char kBinaryMagic[] = "glTF";

// ---------------------------------------------------------------- space

// A glTF model faces +z with its right hand toward -x; an engine model faces +z with its right
// hand toward +x. Mirroring x keeps the front a front and the right hand right.
Vec3 FromGltf(const Vec3& v) { return {-v.x, v.y, v.z}; }

// The same rotation seen in the mirrored space: turning about y or z goes the other way.
Quat FromGltf(float x, float y, float z, float w) { return Quat(w, x, -y, -z); }

// C M C with C the mirror of x: the entries that mix x with another axis change sign.
Mat4 FromGltf(const Mat4& m) {
  // An entry in both the x row and the x column is negated twice and so keeps its sign, as do
  // entries in neither. A translation of (2, 5, 1) has its 2 in column 3, row 0, and becomes (-2,
  // 5, 1). Applying this twice gives the first matrix back.
  Mat4 mirrored = m;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      if ((column == 0) != (row == 0)) mirrored[column][row] = -m[column][row];
    }
  }
  return mirrored;
}

std::string Lower(std::string text) {
  // The lambda takes an unsigned char because tolower is undefined for negative values, which
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

Surface SurfaceNamed(const std::string& material) {
  // A material picks its surface by how its name begins, whatever the case: "Skin_Face" is skin,
  // while "FaceSkin" matches no prefix and is matte.
  const std::string name = Lower(material);
  const struct {
    const char* prefix;
    Surface surface;
  } kKinds[] = {{"skin", Surface::Skin()},     {"hair", Surface::Hair()},
                {"glossy", Surface::Glossy()}, {"glass", Surface::Glass()},
                {"flat", Surface::Flat()},     {"ink", Surface::Ink()}};
  for (const auto& kind : kKinds) {
    if (name.rfind(kind.prefix, 0) == 0) return kind.surface;
  }
  return Surface::Matte();
}

// What a primitive's material gives its vertices.
struct Look {
  // Multiplied into the vertex colours when pieces are joined, so pieces that differ only in base
  // colour can still share a part.
  Vec4 base_color{1, 1, 1, 1};
  Surface surface;
  // The path of the picture file, built from the model's own path; empty when there is no texture
  // or it is embedded in the model.
  std::string texture;
  bool double_sided = false;
};

// One primitive's vertices, in the engine's space, before primitives sharing a look are joined.
struct Piece {
  // Arrays with an entry a vertex. After ReadPiece the normals match the positions in length,
  // while colours, uvs, joints and weights either match too or are empty.
  std::vector<Vec3> positions, normals;
  std::vector<Vec4> colors;
  std::vector<Vec2> uvs;
  std::vector<glm::u16vec4> joints;
  std::vector<Vec4> weights;
  std::vector<std::uint32_t> indices;
  // The outer lists have the same length, one entry a target, even where a target moves only
  // positions or only normals; the inner list is then empty.
  std::vector<std::vector<Vec3>> morph_positions, morph_normals;  // a target, a vertex (or none)
  Look look;
};

// ---------------------------------------------------------------- the reader

class Reader {
 public:
  // Keeps a reference to the parsed document, which must outlive the reader; the Model that comes
  // out holds copies of its own.
  Reader(const Gltf& gltf, std::string source) : gltf_(gltf), source_(std::move(source)) {}

  Model Read() {
    Model model;
    model.source = source_;
    model.name = std::filesystem::path(source_).stem().string();
    // The order matters: ReadClip looks up names in model.nodes, and CheckSkinnedNodes needs the
    // nodes, meshes and skins all in place. Meshes and skins keep the indices they have in the
    // file, so a node's numbers stay valid.
    ReadNodes(model);
    for (size_t i = 0; i < gltf_.meshes.size(); ++i) model.meshes.push_back(ReadMesh(i));
    for (size_t i = 0; i < gltf_.skins.size(); ++i) model.skins.push_back(ReadSkin(i));
    for (size_t i = 0; i < gltf_.animations.size(); ++i) {
      model.clips.push_back(std::make_shared<const AnimationClip>(ReadClip(i, model)));
    }
    CheckSkinnedNodes(model);
    return model;
  }

 private:
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw AssetError(source_, field, problem);
  }

  template <class T>
  const T& At(const std::vector<T>& list, int index, const std::string& field) const {
    // Checks an index from the file before it is used. Some callers drop the result and want only
    // the check, so that later code can index directly. An index of 7 into a list of 3 reports
    // "points at 7 of 3".
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
      Fail(field, "points at " + std::to_string(index) + " of " + std::to_string(list.size()));
    }
    return list[static_cast<size_t>(index)];
  }

  // A skinned mesh's vertices may only name joints its node's skin has.
  void CheckSkinnedNodes(const Model& model) const {
    // Mesh and skin numbers are used without a check here, because ReadNodes has already compared
    // them with the file's lists.
    for (size_t i = 0; i < model.nodes.size(); ++i) {
      const ModelNode& node = model.nodes[i];
      if (node.mesh < 0) continue;
      const size_t joints =
          node.skin >= 0 ? model.skins[static_cast<size_t>(node.skin)].joints.size() : 0;
      for (const auto& part : model.meshes[static_cast<size_t>(node.mesh)].parts) {
        // Skinned vertices on a node without a skin are let through, as there is no joint list to
        // compare them with.
        if (!part->Skinned() || node.skin < 0) continue;
        for (const glm::u16vec4& joint : part->joints) {
          // All four slots are compared, even those with no weight, so a joint number past the
          // skin's list is refused wherever it stands.
          if (std::max({joint.x, joint.y, joint.z, joint.w}) >= joints) {
            Fail("nodes[" + std::to_string(i) + "].skin", "has fewer joints than its mesh names");
          }
        }
      }
    }
  }

  // ---------------------------------------------------------------- accessors

  static double Component(const unsigned char* at, int type, bool normalized) {
    // Copied with memcpy because the bytes in a buffer need not be aligned for the type read from
    // them.
    const auto read = [at](auto value) {
      std::memcpy(&value, at, sizeof(value));
      return value;
    };
    switch (type) {
      case TINYGLTF_COMPONENT_TYPE_BYTE: {
        const double value = read(std::int8_t{});
        // A signed byte reaches down to -128, and -128 / 127 is just below -1, so the result is
        // held at -1. The same goes for shorts below.
        return normalized ? std::max(value / 127.0, -1.0) : value;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
        const double value = read(std::uint8_t{});
        // A normalized 51 becomes 51 / 255 = 0.2; without the flag it stays 51, as joint numbers
        // and indices need.
        return normalized ? value / 255.0 : value;
      }
      case TINYGLTF_COMPONENT_TYPE_SHORT: {
        const double value = read(std::int16_t{});
        return normalized ? std::max(value / 32767.0, -1.0) : value;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        const double value = read(std::uint16_t{});
        return normalized ? value / 65535.0 : value;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return read(std::uint32_t{});
      default:
        return read(float{});
    }
  }

  // The bytes of `count` elements of `element_size`, `stride` apart, from a buffer view.
  const unsigned char* ViewBytes(int view_index, size_t offset, size_t count, size_t stride,
                                 size_t element_size, const std::string& field) const {
    const tinygltf::BufferView& view = At(gltf_.bufferViews, view_index, field + ".bufferView");
    const tinygltf::Buffer& buffer = At(gltf_.buffers, view.buffer, field + ".buffer");
    // The last element needs only its own size, not a whole stride. Three elements of 12 bytes, 32
    // apart, from offset 12 need 12 + 64 + 12 = 88 bytes.
    const size_t needed = count == 0 ? 0 : offset + stride * (count - 1) + element_size;
    // Two separate limits: the view has to fit in its buffer, and the elements have to fit in the
    // view.
    if (view.byteOffset + view.byteLength > buffer.data.size() || needed > view.byteLength) {
      Fail(field, "reaches past the end of its buffer");
    }
    return buffer.data.data() + view.byteOffset + offset;
  }

  // An accessor's elements as numbers, `components` an element (one of `allowed` counts).
  std::vector<double> Numbers(int index, std::initializer_list<int> allowed, int& components,
                              const std::string& field) const {
    // Numbers are widened to double because it holds every 32-bit index exactly, while a float is
    // exact only up to 2 to the power of 24.
    const std::string where = "accessors[" + std::to_string(index) + "]";
    const tinygltf::Accessor& accessor = At(gltf_.accessors, index, field);
    components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    const int size =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    // An unknown type gives a component count that is in no caller's list, so it is refused here
    // along with the known types that do not fit the field.
    if (std::find(allowed.begin(), allowed.end(), components) == allowed.end() || size <= 0) {
      Fail(field, "is not of a type it can be");
    }
    const size_t width = static_cast<size_t>(components);
    const size_t element = width * static_cast<size_t>(size);
    // Starts as zeros, which is what glTF gives an accessor that has no buffer view; a sparse part
    // may then replace some of them.
    std::vector<double> values(accessor.count * width, 0.0);
    if (accessor.bufferView >= 0) {
      const tinygltf::BufferView& view = At(gltf_.bufferViews, accessor.bufferView, where);
      // A stride of 0 means the elements lie one right after another. A larger one skips over
      // other attributes interleaved in the same view.
      const size_t stride = view.byteStride ? view.byteStride : element;
      const unsigned char* bytes = ViewBytes(accessor.bufferView, accessor.byteOffset,
                                             accessor.count, stride, element, where);
      for (size_t i = 0; i < accessor.count; ++i) {
        for (size_t c = 0; c < width; ++c) {
          values[i * width + c] = Component(bytes + i * stride + c * static_cast<size_t>(size),
                                            accessor.componentType, accessor.normalized);
        }
      }
    }
    // Runs after the plain values are in place, since it overwrites some of them.
    if (accessor.sparse.isSparse) ApplySparse(accessor, where, width, size, values);
    return values;
  }

  void ApplySparse(const tinygltf::Accessor& accessor, const std::string& where, size_t width,
                   int size, std::vector<double>& values) const {
    // A sparse accessor stores a list of element numbers and, in the same order, the new values
    // for them. With indices 2 and 5, the first stored element replaces element 2 and the second
    // element 5.
    const auto& sparse = accessor.sparse;
    // A negative count is treated as none.
    const size_t count = static_cast<size_t>(std::max(sparse.count, 0));
    const int index_size =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(sparse.indices.componentType));
    if (index_size <= 0) Fail(where + ".sparse.indices", "is not of a type it can be");
    const size_t element = width * static_cast<size_t>(size);
    // Both lists are tightly packed, so their stride is simply the size of one entry.
    const unsigned char* indices = ViewBytes(
        sparse.indices.bufferView, static_cast<size_t>(sparse.indices.byteOffset), count,
        static_cast<size_t>(index_size), static_cast<size_t>(index_size), where + ".sparse");
    const unsigned char* replaced =
        ViewBytes(sparse.values.bufferView, static_cast<size_t>(sparse.values.byteOffset), count,
                  element, element, where + ".sparse");
    for (size_t k = 0; k < count; ++k) {
      // The element number is read without normalizing, whatever the accessor's own flag says
      // about its values.
      const auto target = static_cast<size_t>(Component(
          indices + k * static_cast<size_t>(index_size), sparse.indices.componentType, false));
      // Checked before writing, as the number comes from the file and is used to index the values
      // directly.
      if (target >= accessor.count) Fail(where + ".sparse", "replaces an element past the end");
      for (size_t c = 0; c < width; ++c) {
        values[target * width + c] =
            Component(replaced + k * element + c * static_cast<size_t>(size),
                      accessor.componentType, accessor.normalized);
      }
    }
  }

  std::vector<Vec3> Vectors(int index, const std::string& field) const {
    int components = 0;
    // For positions, normals and morph moves, all of which mirror in x alike. Colours and other
    // triples go through Floats, which leaves them as they are.
    const std::vector<double> numbers = Numbers(index, {3}, components, field);
    std::vector<Vec3> vectors(numbers.size() / 3);
    for (size_t i = 0; i < vectors.size(); ++i) {
      vectors[i] = FromGltf(Vec3(numbers[i * 3], numbers[i * 3 + 1], numbers[i * 3 + 2]));
    }
    return vectors;
  }

  std::vector<float> Floats(int index, std::initializer_list<int> allowed, int& components,
                            const std::string& field) const {
    const std::vector<double> numbers = Numbers(index, allowed, components, field);
    return std::vector<float>(numbers.begin(), numbers.end());
  }

  // ---------------------------------------------------------------- nodes

  void ReadNodes(Model& model) const {
    // Collected over the whole list before it is used, because a child may come before its parent
    // in the file.
    std::vector<bool> has_parent(gltf_.nodes.size(), false);
    for (size_t i = 0; i < gltf_.nodes.size(); ++i) {
      const tinygltf::Node& source = gltf_.nodes[i];
      const std::string field = "nodes[" + std::to_string(i) + "]";
      ModelNode node;
      // Clips refer to nodes by name, so a node without one gets a name from its place: the fourth
      // becomes "node3".
      node.name = source.name.empty() ? "node" + std::to_string(i) : source.name;
      for (const int child : source.children) {
        // Checked before the number is used to index has_parent.
        At(gltf_.nodes, child, field + ".children");
        node.children.push_back(child);
        has_parent[static_cast<size_t>(child)] = true;
      }
      // A negative number means that the node has none, so only the others are checked.
      if (source.mesh >= 0) At(gltf_.meshes, source.mesh, field + ".mesh");
      if (source.skin >= 0) At(gltf_.skins, source.skin, field + ".skin");
      node.mesh = source.mesh;
      node.skin = source.skin;
      node.morph_weights.assign(source.weights.begin(), source.weights.end());
      ReadPlacement(source, field, node);
      model.nodes.push_back(std::move(node));
    }
    // A file that names no default scene shows its first one. One with no such scene at all falls
    // back to the nodes that are nobody's child.
    const int scene = gltf_.defaultScene >= 0 ? gltf_.defaultScene : 0;
    if (static_cast<size_t>(scene) < gltf_.scenes.size()) {
      for (const int root : gltf_.scenes[static_cast<size_t>(scene)].nodes) {
        At(gltf_.nodes, root, "scenes[" + std::to_string(scene) + "].nodes");
        model.roots.push_back(root);
      }
    } else {
      for (size_t i = 0; i < has_parent.size(); ++i) {
        if (!has_parent[i]) model.roots.push_back(static_cast<int>(i));
      }
    }
  }

  void ReadPlacement(const tinygltf::Node& source, const std::string& field,
                     ModelNode& node) const {
    // A node gives either a full matrix or separate parts. The matrix wins when it has its 16
    // numbers, and the parts are then not looked at.
    if (source.matrix.size() == 16) {
      Mat4 matrix;
      // glTF lists a matrix column by column, as glm stores it: number 12 goes to column 3, row 0,
      // the x of the translation.
      for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(source.matrix[i]);
      Vec3 skew;
      Vec4 perspective;
      // The matrix is mirrored before it is taken apart, so the position and rotation come out in
      // the engine's space already. Skew and perspective are dropped, since a node has no place
      // for them.
      if (!glm::decompose(FromGltf(matrix), node.scale, node.rotation, node.position, skew,
                          perspective)) {
        Fail(field + ".matrix", "is not a placement");
      }
      return;
    }
    const auto& t = source.translation;
    const auto& r = source.rotation;
    const auto& s = source.scale;
    // A part that is absent leaves the default of ModelNode untouched.
    if (t.size() == 3) node.position = FromGltf(Vec3(t[0], t[1], t[2]));
    if (r.size() == 4) {
      // Normalized because rounding in the file can leave the quaternion slightly off unit length,
      // which would add scaling to a rotation.
      node.rotation = glm::normalize(FromGltf(static_cast<float>(r[0]), static_cast<float>(r[1]),
                                              static_cast<float>(r[2]), static_cast<float>(r[3])));
    }
    // Sizes along the axes are the same in the mirrored space, so no sign changes.
    if (s.size() == 3) node.scale = Vec3(s[0], s[1], s[2]);
  }

  // ---------------------------------------------------------------- meshes

  Look LookOf(int material_index, const std::string& field) const {
    Look look;
    // Without a material the look keeps its defaults: white, single-sided and untextured.
    if (material_index < 0) return look;
    const tinygltf::Material& material = At(gltf_.materials, material_index, field);
    const auto& factor = material.pbrMetallicRoughness.baseColorFactor;
    if (factor.size() == 4) look.base_color = Vec4(factor[0], factor[1], factor[2], factor[3]);
    // The unlit extension decides before the name does, so an unlit material called "skin" is
    // still flat.
    look.surface = material.extensions.count("KHR_materials_unlit") ? Surface::Flat()
                                                                    : SurfaceNamed(material.name);
    look.double_sided = material.doubleSided;
    const int texture = material.pbrMetallicRoughness.baseColorTexture.index;
    // Unlike a bad material number, a texture or image number out of range is no error; the look
    // simply stays without a texture.
    if (texture >= 0 && static_cast<size_t>(texture) < gltf_.textures.size()) {
      const int image = gltf_.textures[static_cast<size_t>(texture)].source;
      if (image >= 0 && static_cast<size_t>(image) < gltf_.images.size()) {
        const std::string& uri = gltf_.images[static_cast<size_t>(image)].uri;
        // Only pictures in files of their own have a path to hand on. One embedded in the buffers
        // has no uri, and a data uri carries the picture itself.
        if (!uri.empty() && uri.rfind("data:", 0) != 0) {
          // The uri is relative to the model's folder. For "models/hero.glb", the uri
          // "../textures/hero.png" becomes "textures/hero.png", so two models that use one picture
          // agree on its path.
          look.texture = (std::filesystem::path(source_).parent_path() / uri)
                             .lexically_normal()
                             .generic_string();
        }
      }
    }
    return look;
  }

  static const int* Attribute(const tinygltf::Primitive& primitive, const char* name) {
    // Returns a pointer into the primitive so that an absent attribute can be told apart from
    // accessor 0.
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? nullptr : &found->second;
  }

  Piece ReadPiece(const tinygltf::Primitive& primitive, const std::string& field) const {
    Piece piece;
    piece.look = LookOf(primitive.material, field + ".material");
    const std::string attributes = field + ".attributes.";
    const int* position = Attribute(primitive, "POSITION");
    // Positions are the one attribute a primitive must have, and their number is what the other
    // attributes are measured against.
    if (!position) Fail(attributes + "POSITION", "is missing");
    piece.positions = Vectors(*position, attributes + "POSITION");
    const size_t count = piece.positions.size();
    // Join indexes these arrays by vertex, so one that is shorter than the positions has to be
    // refused here.
    const auto check_count = [&](size_t found, const std::string& name) {
      if (found != count)
        Fail(name, "has " + std::to_string(found) + " of " + std::to_string(count) + " vertices");
    };
    if (const int* normal = Attribute(primitive, "NORMAL")) {
      piece.normals = Vectors(*normal, attributes + "NORMAL");
      check_count(piece.normals.size(), attributes + "NORMAL");
    }
    if (const int* color = Attribute(primitive, "COLOR_0")) {
      int width = 0;
      const std::vector<float> values = Floats(*color, {3, 4}, width, attributes + "COLOR_0");
      check_count(values.size() / static_cast<size_t>(width), attributes + "COLOR_0");
      for (size_t v = 0; v < count; ++v) {
        const float* c = values.data() + v * static_cast<size_t>(width);
        // Colours may come with three or four numbers; those with three are given full alpha.
        piece.colors.emplace_back(c[0], c[1], c[2], width == 4 ? c[3] : 1.0f);
      }
    }
    if (const int* uv = Attribute(primitive, "TEXCOORD_0")) {
      int width = 0;
      const std::vector<float> values = Floats(*uv, {2}, width, attributes + "TEXCOORD_0");
      check_count(values.size() / 2, attributes + "TEXCOORD_0");
      for (size_t v = 0; v < count; ++v) piece.uvs.emplace_back(values[v * 2], values[v * 2 + 1]);
    }
    ReadSkinning(primitive, attributes, count, piece);
    // Indices have to be read before FaceNormals runs, because it needs the corners in their final
    // order to point the normals outward.
    ReadIndices(primitive, field, count, piece);
    ReadTargets(primitive, field, count, piece);
    if (piece.normals.empty()) piece.normals = FaceNormals(piece.positions, piece.indices);
    return piece;
  }

  void ReadSkinning(const tinygltf::Primitive& primitive, const std::string& attributes,
                    size_t count, Piece& piece) const {
    const int* joints = Attribute(primitive, "JOINTS_0");
    const int* weights = Attribute(primitive, "WEIGHTS_0");
    if (!joints && !weights) return;
    // Joints and weights mean nothing apart, so having just one of them is an error that names the
    // other.
    if (!joints || !weights) Fail(attributes + (joints ? "WEIGHTS_0" : "JOINTS_0"), "is missing");
    int width = 0;
    const std::vector<double> indices = Numbers(*joints, {4}, width, attributes + "JOINTS_0");
    const std::vector<float> amounts = Floats(*weights, {4}, width, attributes + "WEIGHTS_0");
    if (indices.size() != count * 4 || amounts.size() != count * 4) {
      Fail(attributes + "WEIGHTS_0", "does not give every vertex four joints and weights");
    }
    for (size_t v = 0; v < count; ++v) {
      const double* j = indices.data() + v * 4;
      piece.joints.emplace_back(j[0], j[1], j[2], j[3]);
      Vec4 weight(amounts[v * 4], amounts[v * 4 + 1], amounts[v * 4 + 2], amounts[v * 4 + 3]);
      const float sum = weight.x + weight.y + weight.z + weight.w;
      // Weights are scaled to add up to 1. The weights 0.2, 0.6, 0, 0 add up to 0.8 and become
      // 0.25, 0.75, 0, 0, and the sorting below then puts 0.75 first.
      weight = sum > kUnweighted ? weight / sum : Vec4(0);
      // The heaviest first, so a vertex that one bone carries alone is quick to pose.
      for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
          if (weight[b] > weight[a]) {
            std::swap(weight[a], weight[b]);
            // Joints move together with their weights; otherwise a weight would end up pulling
            // toward another bone.
            std::swap(piece.joints.back()[a], piece.joints.back()[b]);
          }
        }
      }
      piece.weights.push_back(weight);
    }
  }

  void ReadIndices(const tinygltf::Primitive& primitive, const std::string& field, size_t count,
                   Piece& piece) const {
    if (primitive.indices >= 0) {
      int width = 0;
      const std::vector<double> numbers =
          Numbers(primitive.indices, {1}, width, field + ".indices");
      for (const double number : numbers) {
        // Compared while still a double, before it is narrowed to 32 bits.
        if (number >= static_cast<double>(count))
          Fail(field + ".indices", "point past the vertices");
        piece.indices.push_back(static_cast<std::uint32_t>(number));
      }
    } else {
      // Without indices, each three vertices in a row make a triangle, so the list is just 0, 1, 2
      // and on.
      for (size_t v = 0; v < count; ++v) piece.indices.push_back(static_cast<std::uint32_t>(v));
    }
    // The loop below takes three at a time and would run past the end on a leftover.
    if (piece.indices.size() % 3 != 0) Fail(field + ".indices", "are not whole triangles");
    // Mirroring x turns each triangle over: swap two corners to face it out again.
    for (size_t i = 0; i < piece.indices.size(); i += 3) {
      // The corners 0, 1, 2 become 0, 2, 1. This is done for listed and counted indices alike.
      std::swap(piece.indices[i + 1], piece.indices[i + 2]);
    }
  }

  void ReadTargets(const tinygltf::Primitive& primitive, const std::string& field, size_t count,
                   Piece& piece) const {
    for (size_t t = 0; t < primitive.targets.size(); ++t) {
      const std::string where = field + ".targets[" + std::to_string(t) + "].";
      const auto& target = primitive.targets[t];
      // Targets hold offsets from the base shape, not finished positions, and offsets mirror the
      // same way.
      std::vector<Vec3> positions, normals;
      if (const auto found = target.find("POSITION"); found != target.end()) {
        positions = Vectors(found->second, where + "POSITION");
        if (positions.size() != count) Fail(where + "POSITION", "does not match the vertices");
      }
      if (const auto found = target.find("NORMAL"); found != target.end()) {
        normals = Vectors(found->second, where + "NORMAL");
        if (normals.size() != count) Fail(where + "NORMAL", "does not match the vertices");
      }
      // Pushed even when empty, so that target t has the same index in both lists.
      piece.morph_positions.push_back(std::move(positions));
      piece.morph_normals.push_back(std::move(normals));
    }
  }

  // Smooth normals from the faces, for a primitive that has none.
  static std::vector<Vec3> FaceNormals(const std::vector<Vec3>& positions,
                                       const std::vector<std::uint32_t>& indices) {
    // The cross product is left at its full length, twice the triangle's area, so a large face
    // turns a shared vertex's normal more than a sliver does. Corners that are separate vertices
    // get no smoothing between them.
    std::vector<Vec3> normals(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec3& a = positions[indices[i]];
      const Vec3 face = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
      for (size_t k = 0; k < 3; ++k) normals[indices[i + k]] += face;
    }
    for (Vec3& normal : normals) {
      const float length = glm::length(normal);
      // A vertex that no face uses, or whose faces cancel out, has no direction of its own and
      // gets kUp, which avoids a division by zero.
      normal = length > 0 ? normal / length : kUp;
    }
    return normals;
  }

  std::vector<std::string> TargetNames(const tinygltf::Mesh& mesh, size_t count) const {
    std::vector<std::string> names;
    const tinygltf::Value* list = nullptr;
    // glTF has no field for the names of morph targets; by common custom, exporters put them in
    // the mesh's extras as "targetNames".
    if (mesh.extras.Has("targetNames")) list = &mesh.extras.Get("targetNames");
    for (size_t i = 0; i < count; ++i) {
      // Each name is tested by itself, so a list that is too short or holds something other than
      // text still gives the rest. A gap at index 2 is filled with "morph2".
      const bool named = list && list->IsArray() && i < list->ArrayLen() &&
                         list->Get(static_cast<int>(i)).IsString();
      names.push_back(named ? list->Get(static_cast<int>(i)).Get<std::string>()
                            : "morph" + std::to_string(i));
    }
    return names;
  }

  ModelMesh ReadMesh(size_t index) const {
    const tinygltf::Mesh& source = gltf_.meshes[index];
    const std::string field = "meshes[" + std::to_string(index) + "]";
    ModelMesh mesh;
    mesh.name = source.name;
    std::vector<Piece> pieces;
    size_t targets = 0;
    for (size_t p = 0; p < source.primitives.size(); ++p) {
      const tinygltf::Primitive& primitive = source.primitives[p];
      const std::string where = field + ".primitives[" + std::to_string(p) + "]";
      // Lines, points, strips and fans are left out with a warning, and the rest of the mesh still
      // loads.
      if (primitive.mode != kTriangles && primitive.mode != kModeUnset) {
        log::Warn("{}, field '{}': only triangles are drawn; left out", source_, where);
        continue;
      }
      pieces.push_back(ReadPiece(primitive, where));
      // The first primitive that is kept sets the number of targets. The others have to agree,
      // because names and default weights are held once for the whole mesh.
      if (pieces.size() == 1) targets = pieces.back().morph_positions.size();
      if (pieces.back().morph_positions.size() != targets) {
        Fail(where + ".targets", "differs in number from the mesh's other primitives");
      }
    }
    const std::vector<std::string> names = TargetNames(source, targets);
    std::vector<float> defaults(targets, 0.0f);
    // Default weights beyond the number of targets are ignored, and targets without one start at
    // 0.
    for (size_t t = 0; t < targets && t < source.weights.size(); ++t) {
      defaults[t] = static_cast<float>(source.weights[t]);
    }
    // Primitives that share a texture and sidedness are drawn as one.
    std::vector<bool> taken(pieces.size(), false);
    // Each piece not yet taken starts a group and collects later pieces that match it. Textures A,
    // B, A give two parts, pieces 0 and 2 and then piece 1. A difference in surface or base colour
    // does not split a group, since Join stores those by vertex.
    for (size_t first = 0; first < pieces.size(); ++first) {
      if (taken[first]) continue;
      std::vector<const Piece*> group;
      for (size_t other = first; other < pieces.size(); ++other) {
        if (taken[other] || pieces[other].look.texture != pieces[first].look.texture ||
            pieces[other].look.double_sided != pieces[first].look.double_sided) {
          continue;
        }
        taken[other] = true;
        // Pointers into pieces stay valid because the list no longer grows at this point.
        group.push_back(&pieces[other]);
      }
      mesh.parts.push_back(Join(group, names, defaults));
    }
    return mesh;
  }

  static std::shared_ptr<const MeshPart> Join(const std::vector<const Piece*>& pieces,
                                              const std::vector<std::string>& names,
                                              const std::vector<float>& defaults) {
    const Look& look = pieces.front()->look;
    const auto any = [&pieces](auto has) { return std::any_of(pieces.begin(), pieces.end(), has); };
    const bool colored = any([](const Piece* piece) {
      return !piece->colors.empty() || piece->look.base_color != Vec4(1);
    });
    const bool textured = any([](const Piece* piece) { return !piece->uvs.empty(); });
    const bool skinned = any([](const Piece* piece) { return !piece->joints.empty(); });
    // Surfaces are stored by vertex only when the pieces differ; otherwise the mesh's single
    // surface is enough.
    const bool mixed =
        any([&look](const Piece* piece) { return !(piece->look.surface == look.surface); });

    auto mesh = std::make_shared<Mesh>();
    mesh->surface = look.surface;
    mesh->texture = look.texture;
    mesh->double_sided = look.double_sided;
    auto part = std::make_shared<MeshPart>();
    part->morph_names = names;
    part->morph_defaults = defaults;
    part->morphs.resize(names.size());
    for (const Piece* piece : pieces) {
      // Taken before this piece's vertices are added, as it is the shift for the piece's indices.
      // After a piece of 100 vertices, index 5 of the next becomes 105.
      const auto base = static_cast<std::uint32_t>(mesh->positions.size());
      const size_t count = piece->positions.size();
      mesh->positions.insert(mesh->positions.end(), piece->positions.begin(),
                             piece->positions.end());
      mesh->normals.insert(mesh->normals.end(), piece->normals.begin(), piece->normals.end());
      for (size_t v = 0; v < count; ++v) {
        if (colored) {
          const Vec4 color = piece->colors.empty() ? Vec4(1) : piece->colors[v];
          // The base colour is worked in here, so a piece without vertex colours gets it as white
          // times the base colour.
          mesh->colors.push_back(color * piece->look.base_color);
        }
        if (textured) mesh->uvs.push_back(piece->uvs.empty() ? Vec2(0) : piece->uvs[v]);
        if (mixed) {
          const Surface& s = piece->look.surface;
          mesh->surfaces.emplace_back(s.gloss, s.rim, s.unlit);
        }
        if (skinned) {
          // A piece without skinning inside a skinned part gets weights of 0, which tie it to no
          // joint.
          part->joints.push_back(piece->joints.empty() ? glm::u16vec4(0) : piece->joints[v]);
          part->weights.push_back(piece->weights.empty() ? Vec4(0) : piece->weights[v]);
        }
      }
      for (const std::uint32_t index : piece->indices) mesh->indices.push_back(base + index);
      // Each piece has as many targets as there are names, which ReadMesh has made sure of.
      for (size_t t = 0; t < names.size(); ++t) AddTarget(*piece, t, base, part->morphs[t]);
    }
    part->mesh = std::move(mesh);
    return part;
  }

  // Keeps only the vertices a target moves.
  static void AddTarget(const Piece& piece, size_t target, std::uint32_t base, MorphTarget& morph) {
    const auto& positions = piece.morph_positions[target];
    const auto& normals = piece.morph_normals[target];
    for (size_t v = 0; v < piece.positions.size(); ++v) {
      const Vec3 moved = positions.empty() ? Vec3(0) : positions[v];
      const Vec3 turned = normals.empty() ? Vec3(0) : normals[v];
      // A vertex is left out only when both its position and its normal stay put, so one that
      // merely turns is kept.
      if (glm::dot(moved, moved) < kNoMove && glm::dot(turned, turned) < kNoMove) continue;
      // Stored as a number in the joined mesh, and the three lists grow together so that entry i
      // of each belongs to the same vertex.
      morph.vertices.push_back(base + static_cast<std::uint32_t>(v));
      morph.positions.push_back(moved);
      morph.normals.push_back(turned);
    }
  }

  // ---------------------------------------------------------------- skins and clips

  ModelSkin ReadSkin(size_t index) const {
    const tinygltf::Skin& source = gltf_.skins[index];
    const std::string field = "skins[" + std::to_string(index) + "]";
    ModelSkin skin;
    for (const int joint : source.joints) {
      At(gltf_.nodes, joint, field + ".joints");
      skin.joints.push_back(joint);
    }
    // Identity matrices stand where the file gives none, as glTF prescribes.
    skin.inverse_binds.assign(skin.joints.size(), Mat4(1));
    if (source.inverseBindMatrices >= 0) {
      int width = 0;
      const std::vector<float> values =
          Floats(source.inverseBindMatrices, {16}, width, field + ".inverseBindMatrices");
      // Four by four numbers for each joint: a skin of 20 joints needs 320.
      if (values.size() != skin.joints.size() * 16) {
        Fail(field + ".inverseBindMatrices", "does not give one matrix a joint");
      }
      for (size_t j = 0; j < skin.joints.size(); ++j) {
        Mat4 matrix;
        // Both sides are column by column, so the 16 floats can be copied as they are and mirrored
        // afterwards.
        std::memcpy(&matrix[0][0], values.data() + j * 16, 16 * sizeof(float));
        skin.inverse_binds[j] = FromGltf(matrix);
      }
    }
    return skin;
  }

  AnimationClip ReadClip(size_t index, const Model& model) const {
    const tinygltf::Animation& source = gltf_.animations[index];
    const std::string field = "animations[" + std::to_string(index) + "]";
    AnimationClip clip;
    clip.name = source.name.empty() ? "clip" + std::to_string(index) : source.name;
    for (size_t c = 0; c < source.channels.size(); ++c) {
      const tinygltf::AnimationChannel& channel = source.channels[c];
      const std::string where = field + ".channels[" + std::to_string(c) + "]";
      if (channel.target_node < 0) continue;  // aimed elsewhere by an extension
      // Looked up in the finished model and not in the file, so that a node without a name is
      // found under the one ReadNodes gave it.
      const ModelNode& node = At(model.nodes, channel.target_node, where + ".target.node");
      const tinygltf::AnimationSampler& sampler =
          At(source.samplers, channel.sampler, where + ".sampler");
      ClipChannel read;
      read.node = node.name;
      if (channel.target_path == "translation") {
        read.target = ClipTarget::Translation;
      } else if (channel.target_path == "rotation") {
        read.target = ClipTarget::Rotation;
      } else if (channel.target_path == "scale") {
        read.target = ClipTarget::Scale;
      } else if (channel.target_path == "weights") {
        read.target = ClipTarget::Weights;
      } else {
        // A path of some other kind is passed over, and the clip keeps its remaining channels.
        continue;
      }
      // The target has to be set before this call, because ReadKeys uses it to decide how many
      // values a key needs and which of them to mirror.
      ReadKeys(sampler, where, read);
      // Key times rise within a channel in glTF, so the last is the latest, and the clip lasts as
      // long as its longest channel.
      if (!read.times.empty()) clip.duration = std::max(clip.duration, read.times.back());
      clip.channels.push_back(std::move(read));
    }
    return clip;
  }

  void ReadKeys(const tinygltf::AnimationSampler& sampler, const std::string& where,
                ClipChannel& channel) const {
    const std::string samplers = where + ".sampler";
    int width = 0;
    channel.times = Floats(sampler.input, {1}, width, samplers + ".input");
    const bool cubic = sampler.interpolation == "CUBICSPLINE";
    // Cubic channels become linear ones, passing through the same key values but without their
    // curves in between.
    channel.interpolation =
        sampler.interpolation == "STEP" ? Interpolation::Step : Interpolation::Linear;
    const size_t keys = channel.times.size();
    std::vector<float> values = Floats(sampler.output, {1, 3, 4}, width, samplers + ".output");
    // The count is worked out from the data, since morph weights come as single numbers, one for
    // each target: 20 values over 10 keys make 2 a key. A cubic translation with 5 keys has 45
    // values, and 45 / 5 / 3 = 3.
    const size_t per_key = keys == 0 ? 0 : values.size() / keys / (cubic ? kCubicValuesPerKey : 1);
    // Multiplying back catches a remainder the division dropped: 41 values over 10 keys also give
    // 4 a key, but 40 is not 41.
    if (keys == 0 || per_key == 0 ||
        values.size() != keys * per_key * (cubic ? kCubicValuesPerKey : 1)) {
      Fail(samplers + ".output", "does not match its keys");
    }
    channel.width = static_cast<int>(per_key);
    // Weights accept whatever number was found, because it depends on the mesh; rotations need 4,
    // translations and scales 3.
    const size_t expected = channel.target == ClipTarget::Rotation  ? 4
                            : channel.target == ClipTarget::Weights ? per_key
                                                                    : 3;
    if (per_key != expected) Fail(samplers + ".output", "has the wrong number of values a key");
    if (cubic) {
      // The middle of each key's three is its value; the tangents are let go.
      std::vector<float> middles;
      for (size_t k = 0; k < keys; ++k) {
        // For a rotation, key 2 begins its value at (2 * 3 + 1) * 4 = 28, just after its
        // in-tangent at 24.
        const float* value = values.data() + (k * kCubicValuesPerKey + 1) * per_key;
        middles.insert(middles.end(), value, value + per_key);
      }
      values = std::move(middles);
    }
    for (size_t k = 0; k < keys; ++k) {
      float* value = values.data() + k * per_key;
      // Only translations and rotations change in the mirrored space; scales and morph weights are
      // kept as read.
      if (channel.target == ClipTarget::Translation) {
        const Vec3 moved = FromGltf(Vec3(value[0], value[1], value[2]));
        value[0] = moved.x;
        value[1] = moved.y;
        value[2] = moved.z;
      }
      if (channel.target == ClipTarget::Rotation) {
        const Quat turned = glm::normalize(FromGltf(value[0], value[1], value[2], value[3]));
        // Written back as x, y, z, w, the order of the file, although Quat is constructed with w
        // first.
        value[0] = turned.x;
        value[1] = turned.y;
        value[2] = turned.z;
        value[3] = turned.w;
      }
    }
    channel.values = std::move(values);
  }

  const Gltf& gltf_;
  std::string source_;
};

// ---------------------------------------------------------------- parsing and caching

// Images are named by path, never decoded here: the renderer reads the files it draws.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int,
               const unsigned char*, int, void*) {
  // Reports success, because a false would make tinygltf fail the whole file.
  return true;
}

std::string AssetName(const std::filesystem::path& path) {
  // Turns the full path a decoder is given into the name loaders use, so a model has the same
  // source and texture paths either way. A file outside the asset folder keeps its full path.
  const std::filesystem::path relative = path.lexically_relative(AssetRoot());
  const std::string name = relative.generic_string();
  return name.empty() || name.rfind("..", 0) == 0 ? path.string() : name;
}

struct Cache {
  // Guards the map alone; the models in it are const and can be shared between threads without it.
  std::mutex lock;
  // The transparent comparison lets a string_view be looked up without building a string first.
  std::map<std::string, std::shared_ptr<const Model>, std::less<>> models;
};

Cache& TheCache() {
  // Created on first use, which C++ makes safe when several threads arrive at once.
  static Cache cache;
  return cache;
}

}  // namespace

std::shared_ptr<const Model> ParseModel(std::string_view bytes, const std::string& source) {
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(&SkipImage, nullptr);
  tinygltf::Model gltf;
  std::string error, warning;
  // Where tinygltf looks for buffers that a model keeps in separate files.
  const std::string folder = AssetPath(source).parent_path().string();
  // The form is told from the content and not from the file's ending.
  const bool binary = bytes.size() >= 4 && bytes.substr(0, 4) == kBinaryMagic;
  const auto length = static_cast<unsigned int>(bytes.size());
  const bool read =
      binary ? parser.LoadBinaryFromMemory(&gltf, &error, &warning,
                                           reinterpret_cast<const unsigned char*>(bytes.data()),
                                           length, folder)
             : parser.LoadASCIIFromString(&gltf, &error, &warning, bytes.data(), length, folder);
  if (!read) {
    std::string problem = error.empty() ? "is not a glTF model" : error;
    // tinygltf ends its messages with a line break, which would otherwise split the error text.
    while (!problem.empty() && std::isspace(static_cast<unsigned char>(problem.back()))) {
      problem.pop_back();
    }
    throw AssetError(source, "", problem);
  }
  // The document is a local that Reader only refers to; Read finishes before it goes away.
  return std::make_shared<const Model>(Reader(gltf, source).Read());
}

std::shared_ptr<const Model> LoadModel(std::string_view relative_path) {
  Cache& cache = TheCache();
  {
    // The lock is let go again before any reading or parsing, so a slow load does not hold up
    // requests for other models.
    const std::lock_guard guard(cache.lock);
    const auto found = cache.models.find(relative_path);
    if (found != cache.models.end()) return found->second;
  }
  const std::string path(relative_path);
  std::shared_ptr<const Model> model;
  if (const auto decoded = FileCache::Instance().Decoded(path)) {
    // The cast needs exactly the type that RegisterModelDecoder's lambda stores. On any other type
    // the pointer is null, and the load goes on from the bytes.
    if (const auto* ready = std::any_cast<std::shared_ptr<const Model>>(&*decoded)) model = *ready;
  }
  if (!model) {
    std::string bytes;
    // Holds a preloaded model with no decoder that runs ahead, such as a ".gltf", which
    // RegisterModelDecoder does not cover.
    if (const auto cached = FileCache::Instance().Bytes(path)) {
      bytes = *cached;
    } else {
      try {
        bytes = ReadFileBytes(AssetPath(path));
      } catch (const AssetError&) {
        // Thrown anew so that the error names the asset by the path the caller asked for.
        throw AssetError(path, "", "cannot be read");
      }
    }
    model = ParseModel(bytes, path);
  }
  const std::lock_guard guard(cache.lock);
  // Two threads may have parsed the same model meanwhile. emplace keeps the one that came first,
  // and both callers get that one, so a path stands for a single shared model.
  return cache.models.emplace(path, model).first->second;
}

void RegisterModelDecoder() {
  // Registered to run ahead, the default, so parsing happens on the thread that preloads.
  // ParseModel works on its own locals, and the result enters the model cache only once LoadModel
  // asks for it.
  FileCache::Instance().SetDecoder(
      ".glb", [](const std::filesystem::path& path, const std::string& bytes) -> std::any {
        return ParseModel(bytes, AssetName(path));
      });
}

}  // namespace engine
