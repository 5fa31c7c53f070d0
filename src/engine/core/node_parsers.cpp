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

/// Puts a tree together from a parser's events.
class TreeBuilder {
public:
    explicit TreeBuilder(std::string_view file) {
        static auto* names = new std::set<std::string, std::less<>>;
        file_ = names->emplace(file).first->c_str();
    }

    bool WantsKey() const { return !open_.empty() && open_.back().IsMap() && !key_; }
    void Key(std::string key) { key_ = std::move(key); }
    bool Value(Node node, int line = 0) {
        Label(node, line);
        Store(std::move(node));
        return true;
    }
    bool Open(Node::Kind kind, int line = 0) {
        Label(open_.emplace_back(Node::Of(kind)), line);
        if (open_.size() > kMaxDepth) open_.back().Fail("nested too deeply");
        return true;
    }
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
        root_.file = file_;
        return std::move(root_);
    }

private:
    static constexpr size_t kMaxDepth = 100;

    void Label(Node& node, int line) {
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
        tree.Fail(0, message.substr(message.find("] ") + 2));
    }
};

}  // namespace

Node Node::FromYaml(std::string_view text, std::string_view file) {
    TreeBuilder tree(file);
    YamlEvents events(tree);
    std::istringstream stream{std::string(text)};
    try {
        YAML::Parser(stream).HandleNextDocument(events);
    } catch (const YAML::Exception& error) {
        tree.Fail(error.mark.line + 1, error.msg);
    }
    return tree.Take();
}

Node Node::FromJson(std::string_view text, std::string_view file) {
    TreeBuilder tree(file);
    JsonEvents events{tree};
    nlohmann::json::sax_parse(text, &events);
    return tree.Take();
}

}  // namespace engine
