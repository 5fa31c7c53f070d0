#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

namespace engine {

/// Reads template files and works out what `extends`, `params`, `with` and `variants` stand for, leaving plain
/// descriptions of objects.
class TemplateSource {
public:
    static bool Exists(const std::string& path);
    static std::vector<std::string> All();
    /// The description's `key` is the template's name.
    static Node Describe(const std::string& path);
    static Node DescribeScene(const std::string& file);
};

}  // namespace engine
