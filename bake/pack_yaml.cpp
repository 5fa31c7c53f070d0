// Writes the baked YAML files again in packed form, into one file beside them that the game reads in their place while
// they are unchanged. Run by the build after the baker; it rewrites the file only when it has changed.

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/assets/resources.h"

int main() {
    const std::filesystem::path file = engine::Resources::Root() / "packed.bin";
    const std::string packed = engine::Resources::PackYaml();
    std::ostringstream before;
    before << std::ifstream(file, std::ios::binary).rdbuf();
    if (before.str() == packed) return 0;
    if (!(std::ofstream(file, std::ios::binary) << packed)) {
        std::cerr << "cannot write " << file << '\n';
        return 1;
    }
    return 0;
}
