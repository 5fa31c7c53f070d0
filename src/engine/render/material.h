#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

ENGINE_ENUM(Shading, Lit, Unlit, Water, Cloud, Swirl, Grass);
ENGINE_ENUM(Blend, Opaque, Transparent, Additive);

inline constexpr int kMaterialParameterCount = 16;
using MaterialValues = std::array<Vec4, kMaterialParameterCount>;

/// An unknown name is a fault.
int MaterialParameterIndex(std::string_view name);
std::string_view MaterialParameterName(int index);

/// Some of the parameters that docs/rendering.md lists, set by name. An unknown name is a fault.
class MaterialParameters {
public:
    void Set(std::string_view name, Vec4 value) { values_[MaterialParameterIndex(name)] = value; }
    void Set(std::string_view name, float value) { Set(name, Vec4(value)); }
    void Set(std::string_view name, Vec2 value) { Set(name, Vec4(value, 0, 0)); }
    void Set(std::string_view name, Vec3 value) { Set(name, Vec4(value, 0)); }
    void Set(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    void Unset(std::string_view name) { values_.erase(MaterialParameterIndex(name)); }

    /// Overwrites those that are set.
    void ApplyTo(MaterialValues& values) const;

private:
    std::map<int, Vec4> values_;
};

template <>
struct Codec<MaterialParameters> {
    static void Read(MaterialParameters& parameters, const Node& node);
};

/// How a surface looks. The path "Water" is assets/materials/Water.yaml; the path "Hero/Jade" may also be the entry
/// "Jade" under `variants` in Hero.yaml, which starts from that file's own values. It is shared, for the life of the
/// process, by all that use it: to change one thing, set a parameter of its renderer.
struct Material {
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    int order = 0;         ///< Added to the renderer's.
    Asset<Sprite> sprite;  ///< For a sprite, line, trail or particles that name none themselves.
    MaterialParameters parameters;
    FIELDS(shading, blend, twoSided, order, sprite, parameters);

    /// Every parameter: as set here, or else its default.
    MaterialValues Values() const;

    static bool Exists(const std::string& path);
    static std::unique_ptr<Material> LoadFrom(const std::string& path);
};

}  // namespace engine
