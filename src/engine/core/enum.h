#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The members of an enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Member>& Members() const { return members_; }
    /// The number as text when no member has it.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members_;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

template <NamedEnum E>
std::string NameOf(E value) {
    return EnumTableOf<E>().NameOf(int(value));
}

}  // namespace engine

/// Declares an enumeration whose members are known by name, to `NameOf` and to templates. Values are decimal numbers.
///     ENGINE_ENUM(Rank, normal, elite, boss = 5);
#define ENGINE_ENUM(Name, ...)                    \
    enum class Name : int;                        \
    constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                      \
    }                                             \
    enum class Name : int { __VA_ARGS__ }

/// The same inside a class.
#define ENGINE_NESTED_ENUM(Name, ...)                    \
    enum class Name : int;                               \
    friend constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                             \
    }                                                    \
    enum class Name : int { __VA_ARGS__ }
