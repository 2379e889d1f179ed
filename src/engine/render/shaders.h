// The renderer's programs: the lit scene and the canvas's textured quads, and the effects drawn
// with the scene (particles, blob shadows, debug lines) and after it (edge smoothing).
#pragma once

#include <string>

namespace engine::shaders {

// Vertex attribute slots of the scene program.
enum SceneAttribute : unsigned {
  kPosition = 0,
  kNormal = 1,
  kColor = 2,
  kUv = 3,
  kSurface = 4,
  kJoints = 5,   // the skinned variant's only: four joint indices, unsigned integers
  kWeights = 6,  // and their weights
};
// Vertex attribute slots of the canvas program.
enum CanvasAttribute : unsigned { kCanvasPosition = 0, kCanvasUv = 1, kCanvasColor = 2 };

// Vertex attribute slots of the effect programs: world position, picture coordinates and a
// premultiplied colour.
enum EffectAttribute : unsigned { kEffectPosition = 0, kEffectUv = 1, kEffectColor = 2 };

// The scene's vertex program: plain with no joints, else the skinned variant, whose joint
// matrices are an array of this many.
std::string SceneVertex(int skinned_joints = 0);
// The scene's fragment program; `glass` adds the panes' look, which translucent meshes need,
// and `textured` multiplies a picture into the vertex colour.
std::string SceneFragment(bool glass, bool textured);
extern const char* const kCanvasVertex;
extern const char* const kCanvasFragment;
extern const char* const kCanvasPlainFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kShadowFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;
extern const char* const kFullScreenVertex;
extern const char* const kFxaaFragment;
extern const char* const kStillLayerFragment;

}  // namespace engine::shaders
