/*
 * Turns the draw list into one array of vertices and a list of batches, then draws the batches in
 * list order with blending and no depth test, so later items cover earlier ones. Draw empties both
 * lists and stores the scale and viewport first, because BatchFor reads them while the items are
 * added. Adding an item settles its texture, asks BatchFor for a batch, and then appends vertices
 * and raises the count. Occluders and WarmUp stand apart from this path and share only the sprite
 * textures with it.
 */
#include "engine/render/ui_pass.h"

#include "engine/render/frame_stats.h"
#include "engine/render/picture_scale.h"
#include "engine/render/shaders.h"
#include "engine/render/ui_occluders.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

// Draw blends with GL_ONE for the source, so colour must already carry its alpha: white at alpha
// 0.5 becomes 0.5 in all four channels.
Vec4 Premultiplied(const Color& color) {
  return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// A clip rectangle in canvas units as pixels of the drawable, inside the viewport.
PixelRect ScissorFor(const Rect& clip, float units_per_pixel, const PixelRect& viewport) {
  // Rounded outwards, so a pixel the clip only partly covers is kept: at 0.5 units per pixel, a
  // clip from 10.2 to 20.2 spans pixels 20 to 41.
  const int left = static_cast<int>(std::floor(clip.min.x / units_per_pixel));
  const int bottom = static_cast<int>(std::floor(clip.min.y / units_per_pixel));
  const int right = static_cast<int>(std::ceil(clip.Max().x / units_per_pixel));
  const int top = static_cast<int>(std::ceil(clip.Max().y / units_per_pixel));
  const int x0 = std::clamp(left, 0, viewport.width);
  const int y0 = std::clamp(bottom, 0, viewport.height);
  // The far edges are clamped from the near ones up, so a clip outside the viewport gives size
  // zero, never negative: in a viewport 100 wide, 120 to 150 becomes 100 to 100.
  const int x1 = std::clamp(right, x0, viewport.width);
  const int y1 = std::clamp(top, y0, viewport.height);
  return {viewport.x + x0, viewport.y + y0, x1 - x0, y1 - y0};
}

}  // namespace

UiPass::UiPass(const std::filesystem::path& font_file)
    : textured_(MakeCanvasProgram("canvas", shaders::kCanvasFragment)),
      plain_(MakeCanvasProgram("plain canvas", shaders::kCanvasPlainFragment)),
      vertex_array_(gl::MakeVertexArray()),
      vertex_buffer_(gl::MakeBuffer()),
      texts_(font_file) {
  // The vertex array records which buffer is bound when each attribute is set, so both must be
  // bound before the attribute calls.
  glBindVertexArray(vertex_array_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.Get());
  const auto attribute = [](GLuint slot, GLint size, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), gl::BufferOffset(offset));
  };
  attribute(shaders::kCanvasPosition, 2, offsetof(Vertex, position));
  attribute(shaders::kCanvasUv, 2, offsetof(Vertex, uv));
  attribute(shaders::kCanvasColor, 4, offsetof(Vertex, color));
  glBindVertexArray(0);
}

UiPass::CanvasProgram UiPass::MakeCanvasProgram(const char* name, const char* fragment) {
  CanvasProgram made{gl::MakeProgram(name, shaders::kCanvasVertex, fragment)};
  const GLuint program = made.program.Get();
  made.canvas_size = glGetUniformLocation(program, "u_canvas_size");
  glUseProgram(program);
  // Unit 0 matches the active texture unit in Draw. A program without this sampler yields location
  // -1, which OpenGL ignores.
  glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
  return made;
}

std::vector<PixelRect> UiPass::Occluders(const UiDrawList& items, float units_per_pixel,
                                         int margin) {
  std::vector<PixelRect> hidden;
  for (const UiDrawItem& item : items) {
    const std::optional<Rect> middle = SlicedMiddle(item);
    if (!middle) continue;
    // Worked out as in AddShape, so opacity is judged for the picture width that is drawn.
    const float width = PictureWidth(item.sprite, item.triangles, item.drawn_size);
    if (!sprites_.SolidMiddle(item.sprite, width, units_per_pixel)) continue;
    const PixelRect pixels = PixelsInside(*middle, units_per_pixel, margin);
    // The margin can use up a small middle, which then hides nothing.
    if (pixels.width > 0 && pixels.height > 0) hidden.push_back(pixels);
  }
  return hidden;
}

void UiPass::WarmUp(const Sprite& sprite, float units_per_pixel) {
  if (!sprite.Empty()) sprites_.Get(sprite, sprite.size.x, units_per_pixel);
}

void UiPass::Draw(const UiDrawList& items, float units_per_pixel, const PixelRect& viewport,
                  const ViewPictures& views, FrameStats& stats) {
  vertices_.clear();
  batches_.clear();
  units_per_pixel_ = units_per_pixel;
  viewport_ = viewport;
  for (const UiDrawItem& item : items) {
    if (item.color.a <= 0) continue;
    if (item.kind == UiDrawItem::Kind::Text) {
      AddText(item, units_per_pixel);
    } else if (item.kind == UiDrawItem::Kind::View) {
      // Pictures are keyed by the item's address, so `views` must have been built from these very
      // items, not from a copy of the list. An item without a picture is left out.
      const auto picture = views.find(&item);
      if (picture != views.end()) AddView(item, picture->second);
    } else {
      AddShape(item, units_per_pixel);
    }
  }
  // Nothing to draw, so OpenGL's state is left as it was.
  if (batches_.empty()) return;

  glBindVertexArray(vertex_array_.Get());
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.Get());
  // A new store each frame: the driver need not wait for last frame's draws to finish.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  const Vec2 canvas_size = Vec2(viewport.width, viewport.height) * units_per_pixel;
  // Uniforms belong to a program, so each gets the canvas size. The textured one comes last and
  // stays in use, which the starting value of `current` relies on.
  for (const CanvasProgram* canvas : {&plain_, &textured_}) {
    glUseProgram(canvas->program.Get());
    glUniform2f(canvas->canvas_size, canvas_size.x, canvas_size.y);
  }
  const CanvasProgram* current = &textured_;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_SCISSOR_TEST);
  for (const Batch& batch : batches_) {
    const PixelRect scissor = batch.scissor.value_or(viewport);
    // A clip wholly outside the viewport ends up here, with its vertices uploaded but not drawn.
    if (scissor.width <= 0 || scissor.height <= 0) continue;
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    const CanvasProgram* wanted = batch.texture != 0 ? &textured_ : &plain_;
    if (wanted != current) glUseProgram(wanted->program.Get());
    current = wanted;
    if (batch.texture != 0) glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    ++stats.draw_calls;
    stats.triangles += batch.count / 3;
  }
  // The scissor test stays on, opened to the whole viewport; depth testing and face culling stay
  // off.
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void UiPass::AddShape(const UiDrawItem& item, float units_per_pixel) {
  if (item.triangles.size() < 3) return;
  GLuint texture = 0;
  if (!item.sprite.Empty()) {
    const float width = PictureWidth(item.sprite, item.triangles, item.drawn_size);
    texture = sprites_.Get(item.sprite, width, units_per_pixel);
    if (texture == 0) return;  // a missing picture is logged once and left out
  }
  const Vec4 color = Premultiplied(item.color);
  // Must come before the vertices are added, as a new batch starts at the current end of the
  // array. The reference holds only until the next batch is pushed.
  Batch& batch = BatchFor(texture, item.clip);
  // Integer division drops an unfinished triangle: 8 vertices give 6.
  const size_t whole_triangles = item.triangles.size() / 3 * 3;
  for (size_t i = 0; i < whole_triangles; ++i) {
    vertices_.push_back({item.triangles[i].position, item.triangles[i].uv, color});
  }
  batch.count += static_cast<GLsizei>(whole_triangles);
}

void UiPass::AddView(const UiDrawItem& item, GLuint picture) {
  const Vec4 color = Premultiplied(item.color);
  Batch& batch = BatchFor(picture, item.clip);
  const size_t whole_triangles = item.triangles.size() / 3 * 3;
  for (size_t i = 0; i < whole_triangles; ++i) {
    // The shader turns pictures over, as they are stored top row first; this one is not.
    const UiVertex& vertex = item.triangles[i];
    // Flipped here to cancel the shader's flip: a v of 0.25 is sent as 0.75.
    vertices_.push_back({vertex.position, {vertex.uv.x, 1 - vertex.uv.y}, color});
  }
  batch.count += static_cast<GLsizei>(whole_triangles);
}

void UiPass::AddText(const UiDrawItem& item, float units_per_pixel) {
  // Corner 0 is the lower left, 1 the upper left and 3 the lower right, so the two edges carry
  // both size and rotation.
  const Vec2 lower_left = item.corners[0];
  const Vec2 across = item.corners[3] - lower_left;
  const Vec2 up = item.corners[1] - lower_left;
  const Vec2 size{glm::length(across), glm::length(up)};
  if (size.x <= 0 || size.y <= 0) return;
  const auto quad = texts_.Get(item, size, units_per_pixel);
  if (!quad) return;
  // From the rectangle's own units to the canvas, through its rotation.
  const auto place = [&](float x, float y) {
    // Each coordinate becomes a fraction of its edge: in a rectangle 200 wide, x = 50 lies a
    // quarter of the way along `across`, however it is turned.
    return lower_left + across * (x / size.x) + up * (y / size.y);
  };
  // The text's fill and outline colours are in its picture; alpha fades it all.
  const float alpha = item.color.a;
  // The alpha goes into all four channels because the picture is blended as premultiplied.
  const Vec4 fade{alpha, alpha, alpha, alpha};
  const Vertex lower_left_corner{place(quad->min.x, quad->min.y), {0, 0}, fade};
  const Vertex lower_right{place(quad->max.x, quad->min.y), {1, 0}, fade};
  const Vertex upper_right{place(quad->max.x, quad->max.y), {1, 1}, fade};
  const Vertex upper_left{place(quad->min.x, quad->max.y), {0, 1}, fade};
  const Vertex corners[6] = {lower_left_corner, lower_right, upper_right,
                             lower_left_corner, upper_right, upper_left};
  Batch& batch = BatchFor(quad->texture, item.clip);
  vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
  batch.count += static_cast<GLsizei>(std::size(corners));
}

UiPass::Batch& UiPass::BatchFor(GLuint texture, const std::optional<Rect>& clip) {
  std::optional<PixelRect> scissor;
  if (clip) scissor = ScissorFor(*clip, units_per_pixel_, viewport_);
  // Only the last batch is compared, as joining an earlier one would change the drawing order:
  // textures A, B, A make three batches. Clips are compared as pixels, so two that round to the
  // same pixels can share a batch.
  if (batches_.empty() || batches_.back().texture != texture ||
      batches_.back().scissor != scissor) {
    batches_.push_back({texture, scissor, static_cast<GLsizei>(vertices_.size()), 0});
  }
  return batches_.back();
}

}  // namespace engine
