#pragma once

#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine {

struct Model;

/// Draws models, one call each or a few for large scenery (see `MeshTiles`), and keeps their buffers and shaders for as
/// long as the context lasts.
class MeshPass {
public:
    MeshPass();
    ~MeshPass();

    /// With no `bones` the model is drawn as it was built.
    void Draw(const Model& model, const Mat4& toWorld, const Mat4& viewProjection, std::span<const Mat4> bones,
              const Material& material, const MaterialValues& values);
    /// Keeps a solid model without bones back until `DrawCrowds`, which draws those that look alike in one call.
    void AddToCrowd(const Model& model, const Mat4& toWorld, const Material& material, const MaterialValues& values);
    void DrawCrowds();

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace engine
