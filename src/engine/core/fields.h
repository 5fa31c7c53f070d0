#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/node.h"

/// Lists a type's own authored fields, once, inside its declaration; they may be private. The list serves template
/// loading, copying and JSON. A field is known by its name without a trailing underscore.
///     struct Reward { int id = 0; int count = 1; FIELDS(id, count); };
#define FIELDS(...)                       \
    void ListsFields();                   \
    template <class Visitor>              \
    void VisitFields(Visitor&& visit) {   \
        visit(#__VA_ARGS__, __VA_ARGS__); \
    }                                     \
    friend struct ::engine::FieldAccess

namespace engine {

/// How one type is read from data, written to JSON, and made to follow a copy. Specialise it for a type that is not
/// simply its `FIELDS`; only `Read` is needed unless the type is written or holds handles.
template <class T>
struct Codec;

struct FieldOps {
    void (*read)(void* field, const Node& node);
    Node (*write)(const void* field);
    void (*assign)(void* field, const void* from);
    void (*followCopy)(void* field);
};

struct Field {
    std::string name;
    ptrdiff_t offset;
    const FieldOps* ops;
};

template <class T>
void Read(T& value, const Node& node) {
    Codec<T>::Read(value, node);
}

template <class T>
Node Write(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); }) return Codec<T>::Write(value);
    return {};
}

template <class T>
void FollowCopy(T& value) {
    if constexpr (requires { Codec<T>::FollowCopy(value); }) Codec<T>::FollowCopy(value);
}

template <class T>
inline constexpr FieldOps kFieldOps{
    [](void* field, const Node& node) { Read(*static_cast<T*>(field), node); },
    [](const void* field) { return Write(*static_cast<const T*>(field)); },
    [](void* field, const void* from) { *static_cast<T*>(field) = *static_cast<const T*>(from); },
    [](void* field) { FollowCopy(*static_cast<T*>(field)); }};

void NameFields(std::vector<Field>& fields, std::string_view names);
/// An unknown member is an error in YAML and is passed over in JSON; a missing one keeps its value.
void ReadFields(void* record, std::span<const Field> fields, const Node& node);
Node WriteFields(const void* record, std::span<const Field> fields);
/// Reads one item of a list; an error in JSON, which has no lines, is told which record it is in.
void ReadItem(void* item, const FieldOps& ops, const Node& list, size_t index);

struct FieldAccess {
    template <class T>
    static constexpr bool kListsOwn = requires(void (T::*own)()) {
        requires std::is_same_v<decltype(&T::ListsFields), decltype(own)>;
    };

    /// `T`'s own fields, with their offsets from `origin`.
    template <class T>
    static std::vector<Field> List(T& sample, const void* origin) {
        std::vector<Field> fields;
        if constexpr (kListsOwn<T>) {
            sample.VisitFields([&]<class... F>(const char* names, F&... field) {
                fields = {
                    Field{{}, reinterpret_cast<char*>(&field) - static_cast<const char*>(origin), &kFieldOps<F>}...};
                NameFields(fields, names);
            });
        }
        return fields;
    }
};

template <class T>
concept Record = std::is_class_v<T> && FieldAccess::kListsOwn<T>;

template <Record T>
const std::vector<Field>& FieldsOf() {
    static const std::vector<Field> fields = [] {
        T sample{};
        return FieldAccess::List(sample, &sample);
    }();
    return fields;
}

template <Record T>
struct Codec<T> {
    static void Read(T& value, const Node& node) { ReadFields(&value, FieldsOf<T>(), node); }
    static Node Write(const T& value) { return WriteFields(&value, FieldsOf<T>()); }
    static void FollowCopy(T& value) {
        for (const Field& field : FieldsOf<T>()) field.ops->followCopy(reinterpret_cast<char*>(&value) + field.offset);
    }
};

template <class T>
requires std::is_arithmetic_v<T>
struct Codec<T> {
    static void Read(T& value, const Node& node) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_same_v<T, bool>)
            value = node.AsBool();
        else if constexpr (std::is_integral_v<T>)
            value = T(node.AsInt(Limits::min(), int64_t(std::min<uint64_t>(Limits::max(), INT64_MAX))));
        else
            value = std::is_same_v<T, float> ? node.AsFloat() : T(node.AsDouble());
    }
    static Node Write(T value) {
        if constexpr (std::is_same_v<T, bool>)
            return Node::Scalar(value ? "true" : "false");
        else if constexpr (std::is_integral_v<T>)
            return Node::Scalar(std::to_string(value));
        else
            return Node::Number(value);
    }
};

/// A member's name or a number. Names match without regard to case and hyphens: `top-left` is `TopLeft`.
int ReadEnum(const EnumTable& table, const Node& node);

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Node& node) {
        if constexpr (NamedEnum<T>)
            value = T(ReadEnum(EnumTableOf<T>(), node));
        else
            value = T(node.AsInt(INT32_MIN, INT32_MAX));
    }
    static Node Write(T value) { return Node::Scalar(std::to_string(int(value))); }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const Node& node) { value = node.IsNull() ? "" : node.AsText(); }
    static Node Write(const std::string& value) { return Node::Scalar(value, true); }
};

/// `[x, y, z]`, one number for every axis, or JSON's `{"x":..,"y":..,"z":..}`.
void ReadAxes(std::span<float> axes, const Node& node);
Node WriteAxes(std::span<const float> axes);

template <int N>
struct Codec<glm::vec<N, float>> {
    static void Read(glm::vec<N, float>& value, const Node& node) { ReadAxes({&value.x, N}, node); }
    static Node Write(const glm::vec<N, float>& value) { return WriteAxes({&value.x, N}); }
};

/// Euler angles.
template <>
struct Codec<Quat> {
    static void Read(Quat& value, const Node& node);
};

/// `E8B94A`, `E8B94A80`, or `[r, g, b]` and `[r, g, b, a]` from 0 to 1.
template <>
struct Codec<Color> {
    static void Read(Color& value, const Node& node);
};

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void Read(List& list, const Node& node) {
        size_t size = node.AsList().size();
        if constexpr (requires { list.clear(); }) list = List(size);
        if (size != list.size()) node.Fail("expected a list of " + std::to_string(list.size()));
        for (size_t i = 0; i < size; ++i) {
            Item item{};
            ReadItem(&item, kFieldOps<Item>, node, i);
            list[i] = std::move(item);
        }
    }
    static Node Write(const List& list) {
        Node node = Node::Of(Node::Kind::List);
        for (const Item& item : list) node.items.push_back(engine::Write(item));
        return node;
    }
    static void FollowCopy(List& list) {
        if constexpr (std::is_class_v<Item>)
            for (Item& item : list) engine::FollowCopy(item);
    }
};
template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T, size_t N>
struct Codec<std::array<T, N>> : ListCodec<std::array<T, N>> {};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& map, const Node& node) {
        map.clear();
        for (const Node& item : node.AsMap()) engine::Read(map[item.key], item);
    }
    static Node Write(const Map& map) {
        Node node = Node::Of(Node::Kind::Map);
        for (const auto& [key, item] : map) node.Add(key, engine::Write(item));
        return node;
    }
    static void FollowCopy(Map& map) {
        for (auto& [key, item] : map) engine::FollowCopy(item);
    }
};

template <class Holder, class T>
struct MaybeCodec {
    static void Read(Holder& holder, const Node& node) {
        holder.reset();
        if (node.IsNull()) return;
        if constexpr (std::is_same_v<Holder, std::optional<T>>)
            holder.emplace();
        else
            holder = std::make_shared<T>();
        engine::Read(*holder, node);
    }
    static Node Write(const Holder& holder) { return holder ? engine::Write(*holder) : Node(); }
};
template <class T>
struct Codec<std::optional<T>> : MaybeCodec<std::optional<T>, T> {};
template <class T>
struct Codec<std::shared_ptr<T>> : MaybeCodec<std::shared_ptr<T>, T> {};

/// Fields in declaration order, records inline, lists as arrays, enumerations as integers.
template <class T>
std::string ToJson(const T& record, bool indented = false) {
    return Write(record).ToJson(indented);
}

/// Missing members keep their defaults. Broken text throws a `DataError` that starts with `source`.
template <class T>
T FromJson(std::string_view text, std::string_view source = "JSON") {
    T record{};
    Read(record, Node::FromJson(text, source));
    return record;
}

}  // namespace engine
