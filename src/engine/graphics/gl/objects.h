#pragma once

#include <GLES3/gl3.h>

#include <glm/gtc/type_precision.hpp>
#include <initializer_list>
#include <span>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/math.h"

/// The renderer's private side: everything that speaks to OpenGL ES.
namespace engine::gl {

using Bytes = glm::u8vec4;

inline Vec4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }
inline Bytes ToBytes(Color color) { return glm::clamp(ToVector(color), 0.0F, 1.0F) * 255.0F + 0.5F; }
inline Bytes Premultiplied(Color color) { return ToBytes(color.Shaded(Clamp01(color.a))); }

/// Owns the name of one OpenGL object.
template <auto Generate, auto Delete>
class Handle {
 public:
  Handle() { Generate(1, &name_); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

template <class T>
void Upload(GLenum kind, const Buffer& buffer, std::span<const T> data, GLenum usage) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

/// Feeds a shader input from the bound buffer. Whole-number types arrive as fractions.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

/// Binds it and gives it room, smooth sampling and held edges.
void Allocate(const Texture& texture, glm::ivec2 size, GLenum storage = GL_RGBA8);

class Program {
 public:
  /// Each stage is joined from pieces, without a version line. Throws `FatalError` when the driver refuses them.
  Program(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }

  // Only while it is in use.
  void Set(const char* uniform, const Mat4& value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Color value) const { Set(uniform, Vec3(ToVector(value))); }

 private:
  GLuint name_;
};

/// Something to draw into. Without multisampling its colours are a texture.
class Target {
 public:
  /// Does nothing when it has that shape already.
  void Shape(glm::ivec2 size, int samples = 0, bool with_depth = false);

  glm::ivec2 Size() const { return size_; }
  GLuint Texture() const { return texture_; }

  void Bind() const;

  /// Binds it too.
  void Clear(Color color) const;

  void CopyTo(const Target& other) const { Blit(other.framebuffer_, other.size_); }
  void CopyToSurface() const { Blit(0, size_); }

 private:
  void Blit(GLuint framebuffer, glm::ivec2 size) const;

  Framebuffer framebuffer_;
  gl::Texture texture_;
  Renderbuffer colors_;
  Renderbuffer depths_;
  glm::ivec2 size_{0, 0};
  int samples_ = 0;
};

}  // namespace engine::gl
