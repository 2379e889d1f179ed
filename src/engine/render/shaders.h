// The renderer's two programs: the lit scene and the canvas's textured quads.
#pragma once

namespace engine::shaders {

// Vertex attribute slots of the scene program.
enum SceneAttribute : unsigned { kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kSurface = 4 };
// Vertex attribute slots of the canvas program.
enum CanvasAttribute : unsigned { kCanvasPosition = 0, kCanvasUv = 1, kCanvasColor = 2 };

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kCanvasVertex;
extern const char* const kCanvasFragment;

}  // namespace engine::shaders
