#pragma once

#include <GLES3/gl3.h>

#include <string>

#include "engine/render/graphics.h"

/// Thin owners of OpenGL objects, for the .cpp files of engine/render only.
namespace engine::gl {

/// Tell the owners below that a context came or went. Objects of an earlier context read as missing and are made
/// again on their next use, so assets may outlive a window.
void ContextCreated();
void ContextDestroyed();

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// One OpenGL object, made on demand.
class Name {
public:
    explicit Name(Kind kind) : kind_(kind) {}
    ~Name() { Release(); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    /// Makes the object unless it exists in the current context; true when it is new and still to be filled.
    bool Ensure();
    void Release();
    operator GLuint() const { return id_; }

private:
    Kind kind_;
    GLuint id_ = 0;
    int context_ = 0;
};

/// A vertex and a fragment shader from the shaders folder. Both start with `prelude` and common.glsl.
class Program {
public:
    Program(std::string vertex, std::string fragment, std::string prelude = {});

    /// Compiles on first use; a shader that does not compile is a fault that carries the compiler's message.
    void Use();
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    void Link();

    std::string vertex_, fragment_, prelude_;
    Name name_{Kind::Program};
};

/// Something to draw into: colour and, when asked, depth.
class Target {
public:
    /// Binds it with a viewport that covers it, making its storage anew when the shape has changed.
    void Bind(int width, int height, int samples, bool depth);
    GLuint Framebuffer() const { return framebuffer_; }

private:
    Name framebuffer_{Kind::Framebuffer}, colour_{Kind::Renderbuffer}, depth_{Kind::Renderbuffer};
    int width_ = 0, height_ = 0, samples_ = 0;
};

/// The binding point of the uniform block in common.glsl.
constexpr GLuint kSceneBlock = 0;

/// Every draw call goes through these two, which count.
void DrawIndexed(int indexCount);
void DrawCopies(int indexCount, int copies);
void DrawArrays(int vertexCount);
DrawCounts& Count();

/// Describes one attribute of the bound vertex buffer.
void Attribute(GLuint location, int components, GLenum type, bool normalised, size_t stride, size_t offset);

}  // namespace engine::gl
