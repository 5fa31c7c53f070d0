#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value read from YAML or JSON, which remembers where it was written. Reading it as something that it is not
/// throws a `DataError` with that place.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string text;         ///< Of a scalar.
    bool isString = false;    ///< The scalar is written in quotes in JSON.
    std::string key;          ///< Its name in the map that holds it.
    std::vector<Node> items;  ///< Of a list or a map, in the order written.
    const char* file = "";
    int line = 0;  ///< 0 for JSON.

    static Node FromYaml(std::string_view text, std::string_view file);
    static Node FromJson(std::string_view text, std::string_view file);
    /// A compact form of the tree, which reads back many times faster than YAML. The file is given again on reading;
    /// a form that is cut short or damaged is a `DataError`.
    std::string Pack() const;
    static Node Unpack(std::string_view packed, std::string_view file);
    static Node Scalar(std::string text, bool isString = false);
    static Node Number(float value);
    static Node Number(double value);
    static Node Of(Kind kind);
    std::string ToJson(bool indented = false) const;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);
    const Node& At(std::string_view name) const;
    Node& Add(std::string name, Node value);

    const std::string& AsText() const;
    bool AsBool() const;
    int64_t AsInt(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
    double AsDouble() const;
    float AsFloat() const;
    /// Null reads as an empty list or map.
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;

    [[noreturn]] void Fail(std::string_view message) const;
};

}  // namespace engine
