/*
 * Moves data between `Node` trees and records through tables of field names, offsets and
 * operations. `ReadFields` and `WriteFields` call each field's operations, which lead to its
 * `Codec` and, for a nested record, back here. A node with a line number comes from authored YAML
 * and is read strictly; JSON nodes have none.
 */
#include "engine/core/fields.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/core/fault.h"

namespace engine {
namespace {

constexpr const char* kAxisNames[] = {"x", "y", "z", "w"};

// The characters are unsigned because `tolower` must not get a negative value. Bytes from 128 up
// are kept as they are.
std::string Loosely(std::string_view name) {
    std::string loose;
    for (unsigned char c : name)
        if (c != '-') loose += c < 128 ? char(std::tolower(c)) : char(c);
    return loose;
}

template <class List>
std::string NamesOf(const List& list) {
    std::string names;
    for (const auto& entry : list) (names += names.empty() ? "" : ", ") += entry.name;
    return names.empty() ? "none" : names;
}

}  // namespace

// `names` is the text of the `FIELDS` arguments, in the same order as `fields`. From "clip,
// volume_" the second field gets the name "volume".
void NameFields(std::vector<Field>& fields, std::string_view names) {
    for (Field& field : fields) {
        size_t comma = std::min(names.find(','), names.size());
        field.name = names.substr(0, comma);
        std::erase(field.name, ' ');
        if (field.name.ends_with('_')) field.name.pop_back();
        names.remove_prefix(std::min(comma + 1, names.size()));
    }
}

void ReadFields(void* record, std::span<const Field> fields, const Node& node) {
    bool authored = node.line > 0;
    for (const Node& item : node.AsMap()) {
        auto field = std::ranges::find(fields, item.key, &Field::name);
        // A null in JSON leaves the field as it is, like a missing member; in YAML it goes to the
        // field's codec.
        if (field == fields.end()) {
            if (authored) item.Fail(fmt::format("unknown field (known: {})", NamesOf(fields)));
        } else if (authored || !item.IsNull()) {
            field->ops->read(static_cast<char*>(record) + field->offset, item);
        }
    }
}

Node WriteFields(const void* record, std::span<const Field> fields) {
    Node node = Node::Of(Node::Kind::Map);
    for (const Field& field : fields)
        node.Add(field.name, field.ops->write(static_cast<const char*>(record) + field.offset));
    return node;
}

void ReadItem(void* item, const FieldOps& ops, const Node& list, size_t index) {
    try {
        ops.read(item, list.items[index]);
    } catch (const DataError& error) {
        // A YAML error passes unchanged. In JSON each enclosing list adds its own place, the
        // innermost first: "..., in items[2], in orders[0]".
        if (list.line) throw;
        throw DataError(fmt::format("{}, in {}[{}]", error.what(), list.key, index));
    }
}

int ReadEnum(const EnumTable& table, const Node& node) {
    const std::string& text = node.AsText();
    // An exact name wins over a loose match, so members that differ only in case can both be
    // reached.
    if (auto exact = table.ValueOf(text)) return *exact;
    // A number is not looked up in the table, so a value that no member has is accepted too.
    if (text.find_first_not_of("-0123456789") == text.npos) return int(node.AsInt(INT32_MIN, INT32_MAX));
    for (const auto& member : table.Members())
        if (Loosely(member.name) == Loosely(text)) return member.value;
    node.Fail(fmt::format("'{}' is not one of {:.400}", text, NamesOf(table.Members())));
}

void ReadAxes(std::span<float> axes, const Node& node) {
    if (node.IsNull() || (node.IsList() && node.items.size() != axes.size()))
        node.Fail(fmt::format("expected {} numbers", axes.size()));
    for (size_t i = 0; i < axes.size(); ++i) {
        // A single number serves every axis, so 2 becomes (2, 2, 2). An axis that a map leaves out
        // keeps its value: `{"y": 3}` changes only y.
        const Node* axis = node.IsList() ? &node.items[i] : node.IsMap() ? node.Find(kAxisNames[i]) : &node;
        if (axis) axes[i] = axis->AsFloat();
    }
}

Node WriteAxes(std::span<const float> axes) {
    Node node = Node::Of(Node::Kind::Map);
    for (size_t i = 0; i < axes.size(); ++i) node.Add(kAxisNames[i], Node::Number(axes[i]));
    return node;
}

void Codec<Quat>::Read(Quat& value, const Node& node) {
    Vec3 angles;
    // Needs the qualifier, as a plain `Read` would find this codec's own function.
    engine::Read(angles, node);
    value = Euler(angles);
}

void Codec<Color>::Read(Color& value, const Node& node) {
    const auto& channels = node.items;
    if (node.IsList() && (channels.size() == 3 || channels.size() == 4)) {
        // Three channels give an opaque colour, with an alpha of 1.
        value = {channels[0].AsFloat(), channels[1].AsFloat(), channels[2].AsFloat(),
                 channels.size() == 4 ? channels[3].AsFloat() : 1};
    } else if (auto parsed = Color::Parse(node.text)) {
        value = *parsed;
    } else {
        node.Fail("expected a colour such as E8B94A");
    }
}

}  // namespace engine
