/*
 * Wraps the OpenGL ES calls that build shader programs, lay out vertex data and manage render
 * targets. A `Program` compiles and links in its constructor and throws if that fails, so one that
 * exists can be used. A `Target` gets its storage from `Shape`, which must come before drawing
 * into it, and then serves `Clear`, `Bind` and the copies. Most of these functions change the
 * driver's current bindings and leave them changed.
 */
#include "engine/graphics/gl/objects.h"

#include <fmt/core.h>

#include <array>
#include <vector>

#include "engine/platform/assets.h"

namespace engine::gl {
namespace {

// A failed compile is not reported here: it makes the link fail, which the `Program` constructor
// checks. The version line has to come first in the joined source.
void AttachStage(GLuint program, GLenum stage, std::initializer_list<const char*> pieces) {
  std::vector<const char*> source{"#version 300 es\nprecision highp float;\n"};
  source.insert(source.end(), pieces);
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, static_cast<GLsizei>(source.size()), source.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion. The driver keeps it for as long as it is attached to the
  // program.
  glDeleteShader(shader);
}

}  // namespace

void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Whole numbers are normalized, so an unsigned byte of 255 and a signed byte of 127 both arrive
  // as 1.0.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void Allocate(const Texture& texture, glm::ivec2 size, GLenum storage) {
  const bool depth = storage == GL_DEPTH_COMPONENT16;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(storage), size.x, size.y, 0, depth ? GL_DEPTH_COMPONENT : GL_RGBA,
               depth ? GL_UNSIGNED_SHORT : GL_UNSIGNED_BYTE, nullptr);
  // The default filter expects mipmaps. With level 0 alone, the texture would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment)
    : name_(glCreateProgram()) {
  AttachStage(name_, GL_VERTEX_SHADER, vertex);
  AttachStage(name_, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;

  std::array<char, 256> reason{};
  glGetProgramInfoLog(name_, reason.size(), nullptr, reason.data());
  // The destructor does not run when a constructor throws, so the name has to be released here.
  glDeleteProgram(name_);
  const std::string_view text = reason.data();
  throw FatalError(fmt::format("The graphics driver refused a shader ({}).", text.substr(0, text.find('\n'))));
}

void Program::Set(const char* uniform, const Mat4& value) const {
  // The matrix goes over column by column, as glm stores it. A uniform name that the program lacks
  // gives location -1, which the driver ignores.
  glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, Vec3 value) const {
  glUniform3f(glGetUniformLocation(name_, uniform), value.x, value.y, value.z);
}

void Target::Shape(glm::ivec2 size, int samples, bool with_depth) {
  if (size == size_ && samples == samples_) return;
  size_ = size;
  samples_ = samples;
  const auto attach = [&](const Renderbuffer& buffer, GLenum storage, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (with_depth) attach(depths_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  // A multisampled target keeps its colours in a renderbuffer, so `Texture` holds nothing drawn
  // until a copy goes to a target with 0 samples.
  if (samples > 0) return attach(colors_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  Allocate(texture_, size);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
}

void Target::Clear(Color color) const {
  Bind();
  // Clearing obeys the depth mask, and `QuadBatch::Flush` leaves it off. Without this line the old
  // depths would stay.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Target::Blit(GLuint framebuffer, glm::ivec2 size) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    size == size_ ? GL_NEAREST : GL_LINEAR);
}

}  // namespace engine::gl
