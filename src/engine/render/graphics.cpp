/*
 * Draws the world and then the overlay into an offscreen picture, which can afterwards be shown in
 * the window, read back or turned into a texture. Graphics::Draw picks the target, DrawWorld fills
 * the scene block and draws solid things, sky, blended things and debug shapes in that order, and
 * DrawOverlay finishes on the single-sampled picture. OpenGL state carries over from one step to
 * the next, so the order of the calls matters. The overlay functions, the quality and the scale
 * are kept outside the class, so that they can be set and read without a Graphics.
 */
#include "engine/render/graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/clock.h"
#include "engine/render/atmosphere.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_list.h"
#include "engine/render/texture.h"
#include "engine/scene/input.h"

namespace engine {
namespace {

constexpr int kSmoothSamples = 4;
constexpr int kSoftDotSize = 64;
// Shaders count time from the start of the hour, to keep their precision.
constexpr double kShaderTimeSpan = 3600;

// From beside the camera, so that faces are bright.
const AtmosphereSettings kStudioLight{.toSun = {-0.35f, 0.45f, -0.8f}, .sunStrength = 0.8f};

// Set only while a Graphics exists. CaptureScreen checks it; Photograph needs it to be set.
Graphics* current = nullptr;
float pixelsPerUnit = 1;
Quality quality = Quality::High;
RUN_STATICS(pixelsPerUnit, quality);

std::function<void(Batch&)> overlay;
std::function<bool()> overlayHidesWorld;

/// The block `Scene` of common.glsl.
struct SceneBlock {
    // The bytes are uploaded as they lie, so the order must match the block in the shader. With
    // nothing but Mat4 and Vec4 members, the std140 rules call for no padding.
    Mat4 viewProjection;
    Vec4 cameraPosition, toSun, sunLight, skyLight, groundLight, rimLight;
    Vec4 fogColor, fogRange, skyTop, skyHorizon, skyBottom, cloudColor;
};

Vec4 Displayed(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Undoes a display gamma of 2.2, so that light can be added and scaled: 0.5 becomes about 0.22.
// Alpha is raised to the same power.
Vec4 Linear(Color color) {
    return glm::pow(Displayed(color), Vec4(2.2f));
}

// The values follow the member order of SceneBlock. Fog is passed as its start and the inverse of
// its length: from 20 to 70 gives 1 / 50 = 0.02. The length is held to at least 1, so equal or
// swapped ends cannot divide by zero or turn negative, and 0 stands for no fog.
SceneBlock Describe(const View& view, const AtmosphereSettings& air) {
    return {view.viewProjection,
            {view.position, std::fmod(Clock::PreciseTime(), kShaderTimeSpan)},
            {Normalized(air.toSun), 0},
            Linear(air.sunColor) * air.sunStrength,
            Linear(air.skyLight),
            Linear(air.groundLight),
            Linear(air.rimLight),
            Displayed(air.fogColor),
            {air.fogStart, air.fog ? 1 / std::max(air.fogEnd - air.fogStart, 1.0f) : 0, 0, 0},
            Displayed(air.skyTop),
            Displayed(air.skyHorizon),
            Displayed(air.skyBottom),
            Displayed(air.cloudColor)};
}

// One byte of coverage per pixel. The scale maps pixel 0 to -1 and pixel 63 to 1, so the radius
// reaches 1 at the middle of each edge: full within 0.3, about half at 0.65, and nothing from the
// edge out to the corners.
Sprite MakeSoftDot() {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kSoftDotSize; ++y) {
        for (int x = 0; x < kSoftDotSize; ++x) {
            const float radius = Length(Vec2(x, y) * (2.0f / (kSoftDotSize - 1)) - 1.0f);
            pixels.push_back(uint8_t(255 * (1 - glm::smoothstep(0.3f, 1.0f, radius))));
        }
    }
    auto texture = std::make_shared<Texture>(kSoftDotSize, kSoftDotSize);
    texture->Write(0, 0, kSoftDotSize, kSoftDotSize, pixels.data(), kSoftDotSize);
    return Sprite::Whole(texture);
}

// glClear obeys the depth mask, so depth is cleared only if writing it has been switched on
// before.
void ClearToBlack(GLbitfield also = 0) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | also);
}

}  // namespace

struct Graphics::Device {
    // Replaces the whole block, which then holds for every program until the next call.
    void SetScene(const SceneBlock& block) {
        sceneBlock.Ensure();
        glBindBufferBase(GL_UNIFORM_BUFFER, gl::kSceneBlock, sceneBlock);
        glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    }

    void DrawSky(const View& view) {
        // The columns make this matrix turn (x, y, 1) into forward plus x and y steps along the
        // scaled right and up axes, which is the view ray through that point.
        const glm::mat3 toRay(view.right * view.spread.x, view.up * view.spread.y, view.forward);
        const Vec3 toSunDisc = Normalized(Atmosphere::Current().toSunDisc);
        sky.Use();
        glUniformMatrix3fv(sky.Uniform("toRay"), 1, GL_FALSE, &toRay[0][0]);
        glUniform3fv(sky.Uniform("toSunDisc"), 1, &toSunDisc.x);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(0);
        gl::DrawArrays(3);
    }

    void DrawWorld(const View& view) {
        SetScene(Describe(view, Atmosphere::Current()));
        DrawContext context{view, batch, meshes, softDot};
        const auto draw = [&](const RenderList::Sighting& s) {
            Guarded(s.renderer, [&] { s.renderer->Draw(context); });
        };
        const auto visible = Use<RenderList>().Visible(view);
        // Relies on Visible listing all solid sightings before the blended ones. When nothing is
        // blended this is the end, and the second loop has nothing to do.
        const auto firstBlended = std::ranges::find(visible, false, &RenderList::Sighting::solid);
        batch.Begin(view.viewProjection, true);

        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        std::for_each(visible.begin(), firstBlended, draw);
        // Solid renderers may have queued copies instead of drawing them, so the crowds must go
        // out before depth writing stops and the sky is drawn.
        meshes.DrawCrowds();
        // Sky and blended things are tested against the solid depth but leave none of their own,
        // so they do not hide each other. Graphics::Draw switches writing on again before it
        // clears.
        glDepthMask(GL_FALSE);
        DrawSky(view);
        glEnable(GL_BLEND);
        std::for_each(firstBlended, visible.end(), draw);
        // Sends what is still queued while the depth test is on; the debug shapes after it are
        // meant to show through walls.
        batch.Flush();

        glDisable(GL_DEPTH_TEST);
        DebugDraw::Draw(context);
        batch.Flush();
    }

    void DrawOverlay() {
        if (!overlay) return;
        glEnable(GL_BLEND);
        // The second matrix flattens z to 0, so whatever depth an overlay shape has, it is not
        // clipped.
        batch.Begin(
            glm::ortho(0.0f, Screen::Width(), 0.0f, Screen::Height()) * Mat4(glm::mat3(1, 0, 0, 0, 1, 0, 0, 0, 0)),
            false);
        Guarded(nullptr, [&] { overlay(batch); });
        batch.Flush();
    }

    // Copies a picture into the framebuffer bound for drawing.
    void Copy(const gl::Target& from, int x, int y) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Framebuffer());
        // Resolving a multisampled picture needs equal rectangles on both sides, so that use
        // passes 0, 0. An offset is possible only from a single-sampled picture, as in Show.
        glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    Batch batch;
    MeshPass meshes;
    Sprite softDot = MakeSoftDot();
    gl::Program sky{"sky.vert", "sky.frag"};
    gl::Name sceneBlock{gl::Kind::Buffer};
    gl::Target picture, smooth, photograph, smoothPhotograph;
    int width = 0, height = 0;
};

Graphics::Graphics() : device_(std::make_unique<Device>()) {
    gl::ContextCreated();
    current = this;
    // The source colour is added in full, so a fragment with alpha 0 purely adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // Every shader premultiplies.
    glDisable(GL_DITHER);
    device_->SetScene({});
}

Graphics::~Graphics() {
    // The device goes first, while its objects still belong to the current context; after
    // ContextDestroyed their Release would skip the deletion.
    device_.reset();
    current = nullptr;
    gl::ContextDestroyed();
}

DrawCounts Graphics::Draw(int width, int height) {
    Device& device = *device_;
    device.width = width;
    device.height = height;
    // Set before anything is drawn, so that drawing code can ask for it: 1920 pixels across 960
    // canvas units give 2.
    pixelsPerUnit = float(width) / Screen::Width();
    gl::Count() = {};

    const bool worldSeen = !overlayHidesWorld || !overlayHidesWorld();
    // With the world hidden there is nothing to smooth, so the multisampled target and its copy
    // are saved.
    const bool smoothed = worldSeen && quality == Quality::High;
    (smoothed ? device.smooth : device.picture).Bind(width, height, smoothed ? kSmoothSamples : 0, true);
    glDepthMask(GL_TRUE);
    ClearToBlack(GL_DEPTH_BUFFER_BIT);
    if (Ref<Camera> camera = Camera::Main(); camera && worldSeen) device.DrawWorld(camera->CurrentView());
    if (smoothed) {
        // Binding the picture makes it the destination of the copy and leaves it bound for the
        // overlay, which is therefore not multisampled.
        device.picture.Bind(width, height, 0, true);
        device.Copy(device.smooth, 0, 0);
    }
    device.DrawOverlay();
    return gl::Count();
}

void Graphics::Show(PixelRect area) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    ClearToBlack();
    device_->Copy(device_->picture, area.x, area.y);
}

Bitmap Graphics::LastPicture() {
    const size_t row = size_t(device_->width) * 4;
    Bitmap bitmap{device_->width, device_->height, std::vector<uint8_t>(row * device_->height)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, device_->picture.Framebuffer());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL's rows run from the bottom.
    for (size_t top = 0, bottom = bitmap.pixels.size(); top + row < bottom; top += row, bottom -= row) {
        // Swaps rows from both ends inwards. With three rows, the first and last change places,
        // then the loop stops and the middle one stays.
        std::swap_ranges(&bitmap.pixels[top], &bitmap.pixels[top + row], &bitmap.pixels[bottom - row]);
    }
    return bitmap;
}

std::shared_ptr<Texture> Graphics::CaptureScreen() {
    // Reproduces the pixel size of the last picture. Drawing again then replaces that picture and
    // the draw counts.
    const glm::ivec2 size = glm::round(Screen::Size() * pixelsPerUnit);
    if (!current) return std::make_shared<Texture>(size.x, size.y);
    current->Draw(size.x, size.y);
    return std::make_shared<Texture>(current->LastPicture());
}

void Graphics::Photograph(const Object& subject, const View& view, Texture& into) {
    Device& device = *current->device_;
    const int width = into.Width(), height = into.Height();
    // Overlay shapes queued so far belong to the picture, so they must leave the batch before
    // another framebuffer is bound.
    device.batch.Flush();
    device.smoothPhotograph.Bind(width, height, kSmoothSamples, true);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    device.SetScene(Describe(view, kStudioLight));
    DrawContext context{view, device.batch, device.meshes, device.softDot};
    for (const Ref<MeshRenderer>& mesh : subject.GetAllInChildren<MeshRenderer>()) {
        if (mesh->model) Guarded(mesh.Get(), [&] { mesh->Draw(context); });
    }
    glDisable(GL_DEPTH_TEST);

    // A texture cannot be copied from a multisampled framebuffer, so the samples are first
    // resolved into a plain one of the same size.
    device.photograph.Bind(width, height, 0, false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, device.smoothPhotograph.Framebuffer());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, device.photograph.Framebuffer());
    into.Bind(0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    // Returns to the picture and its viewport so the overlay can go on. The shape is unchanged, so
    // its storage and what is already drawn there survive.
    device.picture.Bind(device.width, device.height, 0, true);
}

void Graphics::Overlay(std::function<void(Batch&)> draw, std::function<bool()> hidesWorld) {
    overlay = std::move(draw);
    overlayHidesWorld = std::move(hidesWorld);
}

float Graphics::PixelsPerUnit() {
    return pixelsPerUnit;
}

Quality Graphics::QualityLevel() {
    return quality;
}

void Graphics::QualityLevel(Quality level) {
    quality = level;
}

}  // namespace engine
