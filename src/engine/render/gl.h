// OpenGL ES 3.0 for the renderer's own files: the header, and owners of GL object names that
// delete them when they go. Never included by a header outside this folder.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>
#include <utility>

namespace engine::gl {

// How many GL objects the names below hold now: what the game keeps on the GPU, so a run that
// makes objects it never lets go shows as a count that keeps rising.
inline int& LiveNames() {
  static int live = 0;
  return live;
}

template <void (*Delete)(GLuint)>
class Name {
 public:
  Name() = default;
  explicit Name(GLuint name) : name_(name) {
    if (name_ != 0) ++LiveNames();
  }
  ~Name() { Reset(); }
  Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    if (this != &other) {
      Reset();
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  GLuint Get() const { return name_; }
  void Reset() {
    if (name_ != 0) {
      Delete(name_);
      --LiveNames();
    }
    name_ = 0;
  }

 private:
  GLuint name_ = 0;
};

inline void DeleteBuffer(GLuint name) { glDeleteBuffers(1, &name); }
inline void DeleteTexture(GLuint name) { glDeleteTextures(1, &name); }
inline void DeleteVertexArray(GLuint name) { glDeleteVertexArrays(1, &name); }
inline void DeleteProgram(GLuint name) { glDeleteProgram(name); }
inline void DeleteFramebuffer(GLuint name) { glDeleteFramebuffers(1, &name); }
inline void DeleteRenderbuffer(GLuint name) { glDeleteRenderbuffers(1, &name); }

using Buffer = Name<&DeleteBuffer>;
using Texture = Name<&DeleteTexture>;
using VertexArray = Name<&DeleteVertexArray>;
using Program = Name<&DeleteProgram>;
using Framebuffer = Name<&DeleteFramebuffer>;
using Renderbuffer = Name<&DeleteRenderbuffer>;

Buffer MakeBuffer();
VertexArray MakeVertexArray();

// A byte offset into the bound buffer, in the pointer GL takes it as (vertex attributes, indices).
inline const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's API
}

// How a texture's texels are stored: colour-managed for scene textures, whose shader works in
// linear light, and plain for the canvas, which blends as written.
enum class TextureSpace { Srgb, Plain };

// How a texture is sized on screen. The canvas's pictures and text are rasterised for the size
// they show at, so they need no smaller copies; the scene's and the particles' textures shrink
// with distance and are sampled from mipmaps. Sampling without them is also cheaper on a
// software renderer, and the canvas covers much of every frame.
enum class TextureScale { Varies, AsRasterised };

// A texture from RGBA pixels in rows from the top.
Texture MakeTexture(int width, int height, const void* rgba, TextureSpace space, bool repeat,
                    TextureScale scale = TextureScale::Varies);

// How many shader stages have been compiled so far: drawing that compiles none never stalls on
// the driver's compiler.
int ShadersCompiled();

// Compiles and links a program; throws std::runtime_error with the compiler's log.
Program MakeProgram(const char* name, const char* vertex_source, const char* fragment_source);

}  // namespace engine::gl
