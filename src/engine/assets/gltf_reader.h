#pragma once

#include <string>
#include <string_view>

#include "engine/assets/model.h"

namespace engine {

/// Reads the bytes of a binary glTF file: every mesh of its scene becomes part of one mesh, coloured by its vertex
/// colours times its material's base colour; joints and animated nodes become bones. Textures and morph targets are
/// left out. A file that cannot be used is a fault whose message begins with `name`.
Model ReadGltf(std::string_view bytes, const std::string& name);

}  // namespace engine
