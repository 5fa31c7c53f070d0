#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class Batch;
class Object;
class Texture;
struct View;

/// Mid and Low use atlases at half resolution; Low also thins out particles. Only High smooths edges and keeps
/// particles from cutting into what they touch.
enum class Quality { Low, Mid, High };

/// A part of the window in pixels, from its bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws pictures: the world as the main camera sees it, then the overlay. Whoever owns the OpenGL context keeps one
/// Graphics alive for as long as the context is current. The static operations work with or without one.
class Graphics {
public:
    Graphics();
    ~Graphics();

    /// Draws one picture of this many pixels, off screen.
    DrawCounts Draw(int width, int height);
    /// Copies the last picture, which must be of the area's size, into the window and blacks out the rest.
    void Show(PixelRect area);
    Bitmap LastPicture();

    /// The screen as it looks now; blank in a run that has no Graphics.
    static std::shared_ptr<Texture> CaptureScreen();

    /// For the overlay, while it is drawn: fills `into` with the meshes below `subject`, enabled or not, lit from the
    /// front, on a clear ground. The picture's rows run from the bottom.
    static void Photograph(const Object& subject, const View& view, Texture& into);

    /// What is drawn over the world, in canvas units. There is one, and it outlasts the run.
    /// While `hidesWorld` says so, the world is not drawn.
    static void Overlay(std::function<void(Batch&)> draw, std::function<bool()> hidesWorld = {});
    /// Pixels to a canvas unit in the picture being drawn, or last drawn.
    static float PixelsPerUnit();

    static Quality QualityLevel();
    static void QualityLevel(Quality level);

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace engine
