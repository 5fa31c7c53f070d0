/*
 * Holds the table of material parameters and reads materials from YAML, either from a file of
 * their own or as a variant inside a family's file. Names are turned into table indices, which
 * serve as the keys of MaterialParameters and as positions in MaterialValues. Loading applies the
 * layers in order, family first, and Values later lays the parameters that were set over the
 * table's defaults.
 */
#include "engine/render/material.h"

#include "engine/assets/resources.h"

namespace engine {
namespace {

// Decides which type a parameter is read as from YAML; whatever the form, it is stored as a Vec4.
enum class Form { Colour, Number, Pair, Point };

struct Parameter {
    std::string_view name;
    Form form;
    // Numbers left out are 0, so the default {1} becomes (1, 0, 0, 0), whereas setting a float
    // fills all four components. Only x is the same in both cases.
    std::array<float, 4> initial;
};

// The shaders know the parameters by these names too.
constexpr std::array<Parameter, kMaterialParameterCount> kParameters{{
    {"_Color", Form::Colour, {1, 1, 1, 1}},
    {"tint", Form::Colour, {1, 1, 1, 1}},
    {"emission", Form::Colour, {0, 0, 0, 1}},
    {"selfLight", Form::Number, {0}},
    {"flash", Form::Colour, {1, 1, 1, 0}},
    {"saturation", Form::Number, {1}},
    {"rim", Form::Number, {1}},
    {"_Pow", Form::Number, {0}},
    {"glowColor", Form::Colour, {1, 0.9f, 0.6f, 1}},
    {"fog", Form::Number, {1}},
    {"patternColor", Form::Colour, {1, 1, 1, 1}},
    {"patternScale", Form::Number, {1}},
    {"scroll", Form::Pair, {0, 0}},
    {"_MainTex", Form::Pair, {0, 0}},
    {"_Health", Form::Number, {1}},
    {"_PlayerPos", Form::Point, {0, 0, 0}},
}};

// Points into the table, so that subtracting its start gives the index; null when the name is
// unknown. Names must match exactly, including case.
const Parameter* FindParameter(std::string_view name) {
    const auto found = std::ranges::find(kParameters, name, &Parameter::name);
    return found == kParameters.end() ? nullptr : found;
}

template <class T>
void ReadAs(MaterialParameters& parameters, const Node& node) {
    T value{};
    Read(value, node);
    parameters.Set(node.key, value);
}

std::string FileOf(const std::string& path) {
    return "materials/" + path + ".yaml";
}

// The descriptions that make up a material, the later refining the earlier; none when there is no such material.
std::vector<Node> Layers(const std::string& path) {
    // A file of its own wins over a variant. Without materials/Hero/Jade.yaml, "Hero/Jade" is
    // split at its last slash, and Hero.yaml is searched for a variant "Jade", ignoring case. If
    // that is found, the family comes first and the variant second.
    if (Resources::Exists(FileOf(path))) return {Resources::ReadYaml(FileOf(path))};
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || !Resources::Exists(FileOf(path.substr(0, slash)))) return {};
    const Node family = Resources::ReadYaml(FileOf(path.substr(0, slash)));
    if (const Node* variants = family.Find("variants")) {
        for (const Node& variant : variants->AsMap()) {
            if (FoldCase(variant.key) == FoldCase(path.substr(slash + 1))) return {family, variant};
        }
    }
    return {};
}

}  // namespace

int MaterialParameterIndex(std::string_view name) {
    const Parameter* parameter = FindParameter(name);
    if (!parameter) throw Fault("no such material parameter: " + std::string(name));
    return int(parameter - kParameters.data());
}

std::string_view MaterialParameterName(int index) {
    return kParameters.at(index).name;
}

void MaterialParameters::ApplyTo(MaterialValues& values) const {
    for (const auto& [index, value] : values_) values[index] = value;
}

// Sets only the parameters named in the node and leaves the others alone, so a variant keeps those
// of its family. An unknown name is reported through the node that holds it.
void Codec<MaterialParameters>::Read(MaterialParameters& parameters, const Node& node) {
    for (const Node& item : node.AsMap()) {
        const Parameter* parameter = FindParameter(item.key);
        if (!parameter) item.Fail("no such material parameter: " + item.key);
        switch (parameter->form) {
            case Form::Colour: ReadAs<Color>(parameters, item); break;
            case Form::Number: ReadAs<float>(parameters, item); break;
            case Form::Pair: ReadAs<Vec2>(parameters, item); break;
            case Form::Point: ReadAs<Vec3>(parameters, item); break;
        }
    }
}

// Starts from the whole table, so every slot is filled even when the material sets nothing.
MaterialValues Material::Values() const {
    MaterialValues values;
    std::ranges::transform(kParameters, values.begin(), [](const Parameter& parameter) {
        const auto [x, y, z, w] = parameter.initial;
        return Vec4(x, y, z, w);
    });
    parameters.ApplyTo(values);
    return values;
}

bool Material::Exists(const std::string& path) {
    return !Layers(path).empty();
}

// An unknown path gives a material with default values, not null; Exists tells the two apart.
std::unique_ptr<Material> Material::LoadFrom(const std::string& path) {
    auto material = std::make_unique<Material>();
    for (Node& layer : Layers(path)) {
        // `variants` is not a field of Material, so it is taken out before the layer is read.
        std::erase_if(layer.items, [](const Node& item) { return item.key == "variants"; });
        Read(*material, layer);
    }
    return material;
}

}  // namespace engine
