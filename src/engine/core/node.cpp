/*
 * Builds, searches and converts the nodes of a data tree, and writes a tree as JSON. Scalars stay
 * text until a typed accessor reads them, so a wrong type shows up at that read and not at
 * parsing. The accessors and At report through Fail, which turns the node's file, line and key
 * into the exception's message.
 */
#include "engine/core/node.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/fault.h"

namespace engine {
namespace {

template <class T>
bool ParseAll(const Node& node, T& value) {
    const char* end = node.text.data() + node.text.size();
    auto result = std::from_chars(node.text.data(), end, value);
    // The number must use up the whole text: "12px" stops at 'p' and is refused. A number too
    // large for T sets `ec` and is refused too.
    return node.IsScalar() && result.ec == std::errc() && result.ptr == end;
}

template <class T>
T ParseReal(const Node& node) {
    T value = 0;
    // from_chars accepts "inf" and "nan", so those are turned away here.
    if (!ParseAll(node, value) || !std::isfinite(value)) node.Fail("expected a number");
    return value;
}

template <class T>
Node WriteReal(T value) {
    // JSON has no infinity or not-a-number, so these are written as 0.
    std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    // A real stays recognisable as one: 3 becomes "3.0", while "1e+20" is left alone.
    return Node::Scalar(text.find_first_of(".e") == text.npos ? text + ".0" : text);
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (c == '\n')
            out += "\\n";
        else if (static_cast<unsigned char>(c) < ' ')
            out += fmt::format("\\u{:04x}", int(c));
        else
            out += c;
    }
    out += '"';
}

/// A negative depth writes everything on one line.
void AppendJson(std::string& out, const Node& node, int depth) {
    if (node.IsScalar() && node.isString) return AppendQuoted(out, node.text);
    if (node.IsScalar() || node.IsNull()) {
        out += node.IsNull() ? "null" : node.text;
        return;
    }
    auto breakLine = [&](int level) {
        if (depth >= 0) out.append("\n").append(level * 4, ' ');
    };
    out += node.IsMap() ? '{' : '[';
    for (const Node& item : node.items) {
        if (&item != node.items.data()) out += ',';
        breakLine(depth + 1);
        if (node.IsMap()) {
            AppendQuoted(out, item.key);
            out += depth < 0 ? ":" : ": ";
        }
        AppendJson(out, item, depth < 0 ? depth : depth + 1);
    }
    // An empty list or map stays on one line, as [] or {}.
    if (!node.items.empty()) breakLine(depth);
    out += node.IsMap() ? '}' : ']';
}

}  // namespace

Node Node::Of(Kind kind) {
    Node node;
    node.kind = kind;
    return node;
}

Node Node::Scalar(std::string text, bool isString) {
    Node node = Of(Kind::Scalar);
    node.text = std::move(text);
    node.isString = isString;
    return node;
}

Node Node::Number(float value) {
    return WriteReal(value);
}

Node Node::Number(double value) {
    return WriteReal(value);
}

std::string Node::ToJson(bool indented) const {
    std::string out;
    AppendJson(out, *this, indented ? 0 : -1);
    return out;
}

const Node* Node::Find(std::string_view name) const {
    // A linear search in which the first of several equal names wins.
    for (const Node& item : items)
        if (item.key == name) return &item;
    return nullptr;
}

Node* Node::Find(std::string_view name) {
    return const_cast<Node*>(std::as_const(*this).Find(name));
}

const Node& Node::At(std::string_view name) const {
    const Node* item = Find(name);
    if (!item) Fail(fmt::format("'{}' is missing", name));
    return *item;
}

Node& Node::Add(std::string name, Node value) {
    value.key = std::move(name);
    // The reference lasts until `items` next grows. A name already present is not looked for, so
    // it would be held twice.
    return items.emplace_back(std::move(value));
}

const std::string& Node::AsText() const {
    if (!IsScalar()) Fail("expected a text");
    return text;
}

bool Node::AsBool() const {
    if (!IsScalar() || (text != "true" && text != "false")) Fail("expected true or false");
    return text == "true";
}

int64_t Node::AsInt(int64_t min, int64_t max) const {
    int64_t value = 0;
    if (!ParseAll(*this, value)) Fail("expected a whole number");
    // A number beyond 64 bits has already failed above as not whole; this checks the caller's
    // inclusive bounds.
    if (value < min || value > max) Fail("the number is out of range");
    return value;
}

double Node::AsDouble() const {
    return ParseReal<double>(*this);
}

float Node::AsFloat() const {
    return ParseReal<float>(*this);
}

const std::vector<Node>& Node::AsList() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) Fail("expected names with values");
    return items;
}

void Node::Fail(std::string_view message) const {
    throw DataError(
        fmt::format("{}{}: {}{}", file, line ? fmt::format(":{}", line) : "", key.empty() ? "" : key + ": ", message));
}

}  // namespace engine
