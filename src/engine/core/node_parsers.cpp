/*
 * Turns YAML, JSON and a packed binary form into Node trees, and packs trees into that form. For
 * the two text formats a parser sends events to an adapter, YamlEvents or JsonEvents, and both
 * drive one TreeBuilder, which keeps a stack of open lists and maps and stores each finished value
 * in its parent. Take is called once the parser has finished. Unpacker skips the builder and
 * rebuilds nodes recursively, in the field order that PackNode writes. Bad input ends in
 * Node::Fail, with the file name attached.
 */
#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/fault.h"
#include "engine/core/node.h"

namespace engine {
namespace {

/// One lasting copy of each file name, for nodes to point to.
const char* Interned(std::string_view file) {
    // The set is never freed, and its elements do not move as it grows, so the pointers in nodes
    // stay valid even during shutdown.
    static auto* names = new std::set<std::string, std::less<>>;
    return names->emplace(file).first->c_str();
}

/// Puts a tree together from a parser's events.
class TreeBuilder {
public:
    explicit TreeBuilder(std::string_view file) : file_(Interned(file)) {}

    // True when the innermost open container is a map without a pending key. The key is optional
    // rather than an empty string because "" is itself a possible key.
    bool WantsKey() const { return !open_.empty() && open_.back().IsMap() && !key_; }
    void Key(std::string key) { key_ = std::move(key); }
    // Returns true, as Open does, because the JSON parser takes that as the signal to go on.
    bool Value(Node node, int line = 0) {
        Label(node, line);
        Store(std::move(node));
        return true;
    }
    bool Open(Node::Kind kind, int line = 0) {
        Label(open_.emplace_back(Node::Of(kind)), line);
        // Checked after Label, so that the error carries the place. A hundred open containers pass
        // and the next one fails.
        if (open_.size() > kMaxDepth) open_.back().Fail("nested too deeply");
        return true;
    }
    // The container leaves the stack before it is stored, so that Store sees its parent on top.
    // The returned reference lasts until that parent gains another item.
    const Node& Close() {
        Node node = std::move(open_.back());
        open_.pop_back();
        return Store(std::move(node));
    }
    [[noreturn]] void Fail(int line, std::string_view message) const {
        Node place;
        place.file = file_;
        place.line = line;
        place.Fail(message);
    }
    Node Take() {
        // A document without any value leaves the root null and unlabelled; it still needs the
        // file name for errors raised later.
        root_.file = file_;
        return std::move(root_);
    }

private:
    static constexpr size_t kMaxDepth = 100;

    void Label(Node& node, int line) {
        // Takes the pending key and clears it, so the next value in the map needs its own. In a
        // list the key becomes empty, which also replaces the old key of a node copied through an
        // alias.
        node.key = std::exchange(key_, std::nullopt).value_or("");
        node.file = file_;
        node.line = line;
    }
    const Node& Store(Node node) {
        if (open_.empty()) return root_ = std::move(node);
        if (node.line && open_.back().IsMap() && open_.back().Find(node.key)) node.Fail("given twice");
        return open_.back().items.emplace_back(std::move(node));
    }

    const char* file_;
    Node root_;
    std::vector<Node> open_;
    std::optional<std::string> key_;
};

class YamlEvents : public YAML::EventHandler {
public:
    explicit YamlEvents(TreeBuilder& tree) : tree_(tree) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { tree_.Value({}, ValueLine(mark)); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // Stores a copy labelled with the alias's own key and line, while nested items keep the
        // lines of the anchored original. OnNull records no anchor, so an alias to a null finds
        // nothing in the map and gets a fresh null node, which is the same value.
        tree_.Value(anchored_[anchor], ValueLine(mark));
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        if (tree_.WantsKey()) {
            keyLine_ = mark.line + 1;
            return tree_.Key(text);
        }
        if (anchor) anchored_[anchor] = Node::Scalar(text);
        tree_.Value(Node::Scalar(text), ValueLine(mark));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(Node::Kind::List, mark, anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(Node::Kind::Map, mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    /// A value is placed at its key, where it has one.
    int ValueLine(const YAML::Mark& mark) {
        // An alias, a null, a list or a map arriving where a key is due is refused. Marks count
        // lines from 0, hence the + 1.
        if (tree_.WantsKey()) tree_.Fail(mark.line + 1, "expected a name");
        int line = std::exchange(keyLine_, 0);
        return line ? line : mark.line + 1;
    }
    void Open(Node::Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        tree_.Open(kind, ValueLine(mark));
        openAnchors_.push_back(anchor);
    }
    void Close() {
        const Node& node = tree_.Close();
        // A container is recorded when it closes, as it is complete only then. Anchor 0 means that
        // there is none. `openAnchors_` grows and shrinks in step with the builder's stack.
        if (openAnchors_.back()) anchored_[openAnchors_.back()] = node;
        openAnchors_.pop_back();
    }

    TreeBuilder& tree_;
    std::map<YAML::anchor_t, Node> anchored_;
    std::vector<YAML::anchor_t> openAnchors_;
    int keyLine_ = 0;
};

struct JsonEvents {
    TreeBuilder& tree;

    bool null() { return tree.Value({}); }
    bool boolean(bool value) { return tree.Value(Node::Scalar(value ? "true" : "false")); }
    bool number_integer(int64_t value) { return tree.Value(Node::Scalar(std::to_string(value))); }
    bool number_unsigned(uint64_t value) { return tree.Value(Node::Scalar(std::to_string(value))); }
    // Keeps the number as it was written, so no digits are lost through a double.
    bool number_float(double, const std::string& text) { return tree.Value(Node::Scalar(text)); }
    bool string(std::string& text) { return tree.Value(Node::Scalar(std::move(text), true)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return tree.Open(Node::Kind::Map); }
    bool start_array(size_t) { return tree.Open(Node::Kind::List); }
    bool end_object() { return tree.Close(), true; }
    bool end_array() { return tree.Close(), true; }
    bool key(std::string& name) { return tree.Key(std::move(name)), true; }
    bool parse_error(size_t, const std::string&, const std::exception& error) {
        std::string_view message = error.what();
        // Cuts off the bracketed identifier that the library puts before its message.
        tree.Fail(0, message.substr(message.find("] ") + 2));
    }
};

// A packed node: its kind, whether it is a quoted string, its line, its key, its text and its items, each number
// written seven bits to a byte, lowest first, with the top bit set on all but the last.
void PackNumber(std::string& out, uint64_t number) {
    // 300 is written as 0xAC 0x02: its low seven bits with the top bit set, then 2.
    for (; number >= 0x80; number >>= 7) out += char((number & 0x7F) | 0x80);
    out += char(number);
}

void PackText(std::string& out, const std::string& text) {
    PackNumber(out, text.size());
    out += text;
}

void PackNode(std::string& out, const Node& node) {
    // The kind fills the low two bits and the string flag the third, so a quoted scalar gives 1 +
    // 4 = 5. Reordering Node::Kind would change the meaning of forms already packed.
    out += char(int(node.kind) | (node.isString ? 4 : 0));
    PackNumber(out, node.line);
    PackText(out, node.key);
    PackText(out, node.text);
    PackNumber(out, node.items.size());
    for (const Node& item : node.items) PackNode(out, item);
}

class Unpacker {
public:
    Unpacker(std::string_view packed, const char* file) : rest_(packed), file_(file) {}

    Node Read(size_t depth = 0) {
        Node node;
        node.file = file_;
        const uint64_t head = Number();
        // The root is at depth 0, so an item inside 100 nested containers is at depth 100 and
        // passes. This limit has to stay in step with the one in TreeBuilder.
        if (head > 7 || depth > kMaxDepth) Fail();
        node.kind = Node::Kind(head & 3);
        node.isString = head & 4;
        node.line = int(Number());
        node.key = Text();
        node.text = Text();
        const uint64_t count = Number();
        // Checked before the resize, so that a damaged count cannot demand a huge allocation.
        if (count > rest_.size()) Fail();  // Each item takes a few bytes.
        node.items.resize(count);
        for (Node& item : node.items) item = Read(depth + 1);
        return node;
    }
    bool Done() const { return rest_.empty(); }
    [[noreturn]] void Fail() const {
        Node place;
        place.file = file_;
        place.Fail("the packed form is damaged");
    }

private:
    static constexpr size_t kMaxDepth = 100;

    uint64_t Number() {
        uint64_t number = 0;
        // Ten bytes are enough for 64 bits; a number that still continues after them is damaged.
        for (int shift = 0; shift < 64; shift += 7) {
            if (rest_.empty()) Fail();
            const auto byte = uint8_t(rest_.front());
            rest_.remove_prefix(1);
            number |= uint64_t(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return number;
        }
        Fail();
    }
    std::string Text() {
        const uint64_t size = Number();
        if (size > rest_.size()) Fail();
        std::string text(rest_.substr(0, size));
        rest_.remove_prefix(size);
        return text;
    }

    std::string_view rest_;
    const char* file_;
};

}  // namespace

std::string Node::Pack() const {
    std::string packed;
    PackNode(packed, *this);
    return packed;
}

Node Node::Unpack(std::string_view packed, std::string_view file) {
    Unpacker reader(packed, Interned(file));
    Node root = reader.Read();
    // Bytes left over after the root mean that the form is damaged.
    if (!reader.Done()) reader.Fail();
    return root;
}

Node Node::FromYaml(std::string_view text, std::string_view file) {
    TreeBuilder tree(file);
    YamlEvents events(tree);
    std::istringstream stream{std::string(text)};
    try {
        // Reads the first document of the text; empty text sends no events and gives a null root.
        YAML::Parser(stream).HandleNextDocument(events);
    } catch (const YAML::Exception& error) {
        tree.Fail(error.mark.line + 1, error.msg);
    }
    return tree.Take();
}

Node Node::FromJson(std::string_view text, std::string_view file) {
    TreeBuilder tree(file);
    JsonEvents events{tree};
    // The result can be ignored because parse_error throws instead of returning.
    nlohmann::json::sax_parse(text, &events);
    return tree.Take();
}

}  // namespace engine
