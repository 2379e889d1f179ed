// The canvas part of a frame: the draw list's items in order over the scene, as textured
// triangles with premultiplied alpha, batched while texture and clip stay the same. A shape
// without a picture is drawn in its colour alone, by a program that samples nothing. A view
// item shows a picture the renderer drew of its camera beforehand.
#pragma once

#include "engine/host/viewport.h"
#include "engine/render/gl.h"
#include "engine/render/sprite_textures.h"
#include "engine/render/text_textures.h"
#include "engine/ui/draw_list.h"

#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

struct FrameStats;

// The pictures drawn for this frame's view items, by item; premultiplied, bottom row first.
using ViewPictures = std::unordered_map<const UiDrawItem*, GLuint>;

class UiPass {
 public:
  explicit UiPass(const std::filesystem::path& font_file);

  // Draws over the game viewport, which the caller has made current.
  void Draw(const UiDrawList& items, float units_per_pixel, const PixelRect& viewport,
            const ViewPictures& views, FrameStats& stats);
  // The pixels of the game viewport, from its lower left, that the canvas items hide wholly
  // (see ui_occluders.h), `margin` pixels in from their edges.
  std::vector<PixelRect> Occluders(const UiDrawList& items, float units_per_pixel, int margin);
  // Makes a sprite's pixels for its natural size now, so no frame has to.
  void WarmUp(const Sprite& sprite, float units_per_pixel);
  void EndFrame() { texts_.EndFrame(); }
  SpriteTextures& Sprites() { return sprites_; }

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;
  };
  struct Batch {
    GLuint texture = 0;  // none for a shape without a picture
    std::optional<PixelRect> scissor;
    GLsizei first = 0;
    GLsizei count = 0;
  };

  void AddShape(const UiDrawItem& item, float units_per_pixel);
  void AddText(const UiDrawItem& item, float units_per_pixel);
  void AddView(const UiDrawItem& item, GLuint picture);
  // The batch to add vertices to: the last one if it has the same texture and clip.
  Batch& BatchFor(GLuint texture, const std::optional<Rect>& clip);

  // The canvas program, with pictures or without.
  struct CanvasProgram {
    gl::Program program;
    GLint canvas_size = -1;
  };
  static CanvasProgram MakeCanvasProgram(const char* name, const char* fragment);

  CanvasProgram textured_;
  CanvasProgram plain_;
  gl::VertexArray vertex_array_;
  gl::Buffer vertex_buffer_;
  SpriteTextures sprites_;
  TextTextures texts_;
  // This frame's work, kept to reuse the memory.
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  float units_per_pixel_ = 1;
  PixelRect viewport_;
};

}  // namespace engine
