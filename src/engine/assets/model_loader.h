// Reads glTF 2.0 models (.glb, or .gltf with its buffers embedded or beside it) into Models. The
// file's right-handed space (+y up, a model's front toward +z, its right hand toward -x) becomes
// the engine's left-handed one here, once: x is mirrored for positions, normals, morph offsets,
// rotations and matrices, and each triangle's order with it, so a front stays a front and a
// right hand a right hand. Vertex colours (COLOR_0, which carry the baked light and
// occlusion) are multiplied by the material's base colour; a material's surface is the palette
// kind its name begins with (skin, hair, glossy, glass, flat, ink; otherwise matte); its texture
// is an image file named beside the model (images packed inside the file are not used). Morph
// targets take their names from the mesh's extras.targetNames; cubic spline keys play linearly.
#pragma once

#include "engine/animation/model.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A model of the assets folder ("models/girl.glb"), read once; later calls share it. Takes what
// the background loader parsed ahead when there is one. Throws AssetError naming the file and,
// where it applies, the field, when the file is missing or malformed.
std::shared_ptr<const Model> LoadModel(std::string_view relative_path);

// Parses the bytes of a .glb or .gltf file. `source` (an asset path) names it in errors; its
// folder holds the buffers and images the file refers to.
std::shared_ptr<const Model> ParseModel(std::string_view bytes, const std::string& source);

// Lets the background loader parse ".glb" files on its worker (FileCache), so LoadModel finds
// them ready. Call once at start-up.
void RegisterModelDecoder();

}  // namespace engine
