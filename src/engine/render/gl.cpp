/*
 * Makes GL objects and hands them back in owners that delete them. Textures are uploaded with the
 * filters and, where asked for, the smaller levels they need; programs are compiled stage by
 * stage, then linked, and a failure at either step throws with the driver's log.
 */
#include "engine/render/gl.h"

#include "engine/render/mip_chain.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine::gl {

namespace {

std::string InfoLog(GLuint object, bool is_program) {
  GLint length = 0;
  if (is_program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // Holds at least one zero byte, so an empty log still reads as an empty string.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (is_program) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

int shaders_compiled = 0;

GLint InternalFormat(TextureSpace space) {
  return space == TextureSpace::Srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
}

// Sends the levels below the first to the bound texture, made on the CPU (see mip_chain.h).
void UploadMipmaps(int width, int height, const void* rgba, TextureSpace space) {
  const auto* bytes = static_cast<const std::uint8_t*>(rgba);
  // Copies the first level, so the caller's pixels must be there in full, four bytes each. The
  // cast comes first to keep the product out of int arithmetic.
  MipLevel level{width, height, {bytes, bytes + static_cast<size_t>(width) * height * 4}};
  const GLint format = InternalFormat(space);
  // Runs until both sides are 1: under a mipmap filter, GL takes a texture whose levels stop short
  // of that as incomplete.
  for (GLint index = 1; level.width > 1 || level.height > 1; ++index) {
    level = HalfSize(level, space == TextureSpace::Srgb);
    glTexImage2D(GL_TEXTURE_2D, index, format, level.width, level.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, level.rgba.data());
  }
}

GLuint Compile(const char* name, GLenum stage, const char* source) {
  // Counted before the outcome is known, so a stage that fails to compile counts too.
  ++shaders_compiled;
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    // The log has to be read before the shader it belongs to is deleted.
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("The ") + name + " shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

int ShadersCompiled() { return shaders_compiled; }

Buffer MakeBuffer() {
  GLuint name = 0;
  glGenBuffers(1, &name);
  return Buffer(name);
}

VertexArray MakeVertexArray() {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  return VertexArray(name);
}

// Leaves the new texture bound on the active unit, in place of whatever was bound there.
Texture MakeTexture(int width, int height, const void* rgba, TextureSpace space, bool repeat,
                    TextureScale scale) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, InternalFormat(space), width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba);
  if (scale == TextureScale::Varies) {
    UploadMipmaps(width, height, rgba, space);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    // Must be set even without mipmaps: GL's default filter expects them, and a texture with a
    // single level would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return Texture(name);
}

Program MakeProgram(const char* name, const char* vertex_source, const char* fragment_source) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertex_source);
  GLuint fragment = 0;
  try {
    fragment = Compile(name, GL_FRAGMENT_SHADER, fragment_source);
  } catch (...) {
    // The vertex shader is a bare name with no owner yet, so it is deleted by hand before the
    // error travels on.
    glDeleteShader(vertex);
    throw;
  }
  // Owned from here on, so the throw below deletes the program as well.
  Program program(glCreateProgram());
  glAttachShader(program.Get(), vertex);
  glAttachShader(program.Get(), fragment);
  glLinkProgram(program.Get());
  // Attached shaders are only marked for deletion and go when the program does, so they can be let
  // go before the link result is checked.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program.Get(), GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    throw std::runtime_error(std::string("The ") + name +
                             " shader does not link: " + InfoLog(program.Get(), true));
  }
  return program;
}

}  // namespace engine::gl
