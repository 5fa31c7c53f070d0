/*
 * Makes OpenGL objects on demand and remakes them after a change of context, and builds shader
 * programs, offscreen targets and counted draw calls on top of that. ContextCreated gives each
 * context a number, and a Name remembers the number it was made under, so Ensure can replace a
 * stale object and Release can forget it without touching OpenGL. Program and Target take the true
 * that Ensure returns as the sign to link or to allocate storage. The context numbers and the draw
 * counts are shared by the whole process.
 */
#include "engine/render/gl.h"

#include <fmt/core.h>

#include <utility>

#include "engine/assets/resources.h"
#include "engine/core/fault.h"

namespace engine::gl {
namespace {

// Only ever grows, so two contexts never share a number: objects made in context 1 no longer match
// once context 2 is current, even though 0 came between.
int contextsMade = 0;
int currentContext = 0;  // 0: none

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& prelude) {
    const std::string source = "#version 300 es\nprecision highp float;\n" + prelude +
                               Resources::Read("shaders/common.glsl") + "#line 1\n" +
                               Resources::Read("shaders/" + file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on while it is attached

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    throw Fault(fmt::format("shaders/{}: {}", file, message));
}

// Attaches to whichever framebuffer is bound at the moment, so the caller binds its own first.
// With `samples` at 0 the storage is single-sampled.
void Store(GLuint renderbuffer, GLenum attachment, GLenum format, int width, int height, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

void ContextCreated() {
    currentContext = ++contextsMade;
}

void ContextDestroyed() {
    currentContext = 0;
}

bool Name::Ensure() {
    // An id from an earlier context is overwritten, not deleted, because the object went with its
    // context.
    if (id_ != 0 && context_ == currentContext) return false;
    context_ = currentContext;
    switch (kind_) {
        case Kind::Buffer: glGenBuffers(1, &id_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
        case Kind::Texture: glGenTextures(1, &id_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case Kind::Program: id_ = glCreateProgram(); break;
    }
    return true;
}

// The id is zeroed first, so a second call does nothing. An id from another context must not be
// deleted: the same number may belong to an unrelated object in the current one.
void Name::Release() {
    const GLuint id = std::exchange(id_, 0);
    if (id == 0 || context_ != currentContext) return;
    switch (kind_) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

Program::Program(std::string vertex, std::string fragment, std::string prelude)
    : vertex_(std::move(vertex)), fragment_(std::move(fragment)), prelude_(std::move(prelude)) {}

void Program::Use() {
    if (name_.Ensure()) Link();
    glUseProgram(name_);
}

void Program::Link() {
    Attach(name_, GL_VERTEX_SHADER, vertex_, prelude_);
    Attach(name_, GL_FRAGMENT_SHADER, fragment_, prelude_);
    glLinkProgram(name_);

    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[1024] = {};
        glGetProgramInfoLog(name_, sizeof message, nullptr, message);
        throw Fault(fmt::format("shaders/{} with {}: {}", vertex_, fragment_, message));
    }
    // A program that does not use the block reports GL_INVALID_INDEX, which is no error here. The
    // binding is kept in the program, so setting it once after linking is enough.
    const GLuint block = glGetUniformBlockIndex(name_, "Scene");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(name_, block, kSceneBlock);
}

void Target::Bind(int width, int height, int samples, bool depth) {
    const bool made = framebuffer_.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
    // `depth` takes no part in this test, so each target is expected to be bound with the same
    // choice every time.
    if (!made && width == width_ && height == height_ && samples == samples_) return;
    width_ = width;
    height_ = height;
    samples_ = samples;
    colour_.Ensure();
    Store(colour_, GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    if (!depth) return;
    depth_.Ensure();
    Store(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
}

void DrawIndexed(int indexCount) {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    Count().drawCalls++;
    Count().triangles += indexCount / 3;
}

void DrawCopies(int indexCount, int copies) {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, copies);
    Count().drawCalls++;
    // One call whatever the number of copies: 36 indices drawn 32 times count as 12 * 32 = 384
    // triangles.
    Count().triangles += indexCount / 3 * copies;
}

void DrawArrays(int vertexCount) {
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    Count().drawCalls++;
    Count().triangles += vertexCount / 3;
}

// While a buffer is bound to GL_ARRAY_BUFFER, OpenGL reads the pointer argument as a byte offset
// into it, hence the cast.
void Attribute(GLuint location, int components, GLenum type, bool normalised, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, normalised, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

DrawCounts& Count() {
    static DrawCounts counts;
    return counts;
}

}  // namespace engine::gl
