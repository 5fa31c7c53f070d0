/*
 * Turns the text of an enumeration's members into names and values, which the lookups then search
 * in declaration order.
 */
#include "engine/core/enum.h"

#include <sstream>

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    std::istringstream list{std::string(declaration)};
    int next = 0;
    for (std::string entry; std::getline(list, entry, ',');) {
        std::erase(entry, ' ');
        if (entry.empty()) continue;
        size_t equals = entry.find('=');
        // As in C++, counting goes on from an explicit value: `a, b = 5, c` gives 0, 5 and 6.
        if (equals != entry.npos) next = std::stoi(entry.substr(equals + 1));
        members_.push_back({entry.substr(0, equals), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    // When members share a value, the first declared gives the name.
    for (const Member& member : members_)
        if (member.value == value) return member.name;
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Member& member : members_)
        if (member.name == name) return member.value;
    return {};
}

}  // namespace engine
