/*
 * Edits one line of text by keyboard and draws its caret or selection. All inputs share editing_,
 * which names the one in edit: BeginEdit takes it over, ending another's edit first, and EndEdit
 * or OnDisable gives it up. ReadKeys builds the new text on a copy and hands it to Value, which
 * updates the label and raises OnChanged. OnBound has to find the label before that, as
 * SetSilently writes to it.
 */
#include "engine/ui/text_input.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/render/batch.h"
#include "engine/scene/input.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kSelection = Color::Hex(0x4AA8F0, 0.45f);
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;

bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// In UTF-8 the later bytes of a character have the form 10xxxxxx. For é, bytes C3 A9, the loop
// removes A9 and the last line C3.
void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

ENGINE_COMPONENT(TextInput);

void TextInput::Value(std::string text) {
    if (text == text_) return;
    SetSilently(text);
    OnChanged(text);
}

void TextInput::SetSilently(std::string text) {
    text_ = std::move(text);
    label_->Value(text_);
    if (placeholder_) placeholder_->Active(text_.empty());
}

void TextInput::BeginEdit() {
    if (editing_ && editing_.Get() != this) editing_->EndEdit();
    editing_ = this;
    selected_ = !text_.empty();
}

void TextInput::EndEdit() {
    if (editing_.Get() != this) return;
    // Cleared before the event, so that a handler finds no edit going on and may begin another. It
    // gets a copy, which stays the same if the handler changes the text.
    editing_ = nullptr;
    OnEndEdit(std::string(text_));
}

void TextInput::ReadKeys() {
    std::string text = text_;
    if (Input::KeyPressed("backspace")) {
        if (std::exchange(selected_, false)) text.clear();
        DropLastCharacter(text);
    }
    const std::string& typed = Input::TypedText();
    for (auto from = typed.begin(); from != typed.end();) {
        const auto to = std::find_if(from + 1, typed.end(), StartsCharacter);
        // Characters are tried one at a time, so a refused one is skipped and the rest still
        // count. The selection is replaced only once a character is accepted.
        if (std::string longer = (selected_ ? "" : text) + std::string(from, to); Allows(longer)) {
            text = std::move(longer);
            selected_ = false;
        }
        from = to;
    }
    Value(std::move(text));
    if (Input::KeyPressed("return") || Input::KeyPressed("back")) EndEdit();
}

bool TextInput::Allows(std::string_view text) const {
    if (std::ranges::count_if(text, StartsCharacter) > maxLength_) return false;
    // Looks at the newest character only, to refuse control characters; the text must not be
    // empty. The cast matters because bytes above 0x7F can be negative as char.
    if (accepts_ == Accepts::Anything) return uint8_t(text.back()) >= ' ';
    if (text.starts_with('-')) text.remove_prefix(1);
    // For integers a point passes the first test and is refused by the count. A lone minus passes,
    // so that a negative number can be begun.
    return text.find_first_not_of("0123456789.") == text.npos &&
           std::ranges::count(text, '.') <= (accepts_ == Accepts::Decimal ? 1 : 0);
}

void TextInput::Draw(Batch& batch, const Placement&, const Setting& setting) const {
    if (editing_.Get() != this) return;
    if (!selected_ && Repeat(Clock::RealTime(), kBlinkSeconds) > kBlinkSeconds / 2) return;
    const TextLayout& layout = label_->Arranged();
    // Half the quad's size: the caret is 2 units wide and, at a text size of 30, 36 high.
    const Vec2 half((selected_ ? layout.extent.x : 0) / 2 + kCaretWidth / 2, layout.size * 0.6f);
    const Vec2 centre = label_->Frame().LocalArea().min + layout.end +
                        Vec2(selected_ ? -layout.extent.x / 2 : kCaretWidth, layout.size * 0.35f);
    const Placement label = setting.Apply(Placement::Of(label_->Owner()));
    batch.Quad(Vec3(label.ToScreen(centre), 0), Vec3(label.right * half.x, 0), Vec3(label.up * half.y, 0), {}, {},
               setting.Apply(selected_ ? kSelection : label_->color), {});
}

void TextInput::OnBound() {
    Control::OnBound();
    if (const Ref<Object> child = Owner().Find("Label"); child && !label_) label_ = child->Get<Text>();
    if (!label_) throw Fault("the text input has no label");
    if (!placeholder_) placeholder_ = Owner().Find("Placeholder");
    label_->colorTags = label_->wrap = false;
    Owner().GetOrAdd<Clip>();
    SetSilently(text_);
}

// An input that is disabled gives up the keyboard without raising OnEndEdit.
void TextInput::OnDisable() {
    Control::OnDisable();
    if (editing_.Get() == this) editing_ = nullptr;
}

void TextInput::Operate() {
    if (editing_.Get() == this) {
        selected_ = false;
    } else {
        BeginEdit();
    }
}

}  // namespace engine
