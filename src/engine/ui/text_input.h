#pragma once

#include "engine/ui/button.h"

namespace engine {

class Text;

/// One line that the player types. A click begins the edit with the whole text selected, so typing replaces it and a
/// second click goes on from its end; the return key or a press elsewhere ends the edit.
class TextInput : public Control {
public:
    ENGINE_NESTED_ENUM(Accepts, Anything, Integer, Decimal);

    TextInput() { pressScale = 1; }
    /// The one that has the keyboard, if any.
    static Ref<TextInput> Editing() { return editing_; }

    const std::string& Value() const { return text_; }
    /// A change raises `OnChanged`.
    void Value(std::string text);
    void SetSilently(std::string text);

    void BeginEdit();
    void EndEdit();
    /// Takes what was typed since the last frame.
    void ReadKeys();
    void Draw(Batch& batch, const Placement& placement, const Setting& setting) const override;

    Event<const std::string&> OnChanged, OnEndEdit;

protected:
    void OnBound() override;
    void OnDisable() override;
    void Operate() override;

private:
    bool Allows(std::string_view text) const;

    std::string text_;
    Accepts accepts_ = Accepts::Anything;
    int maxLength_ = 200;
    Ref<Text> label_;          ///< By default the child "Label".
    Ref<Object> placeholder_;  ///< Active while the text is empty; by default the child "Placeholder".
    FIELDS(text_, accepts_, maxLength_, label_, placeholder_);

    bool selected_ = false;
    static inline Ref<TextInput> editing_;
};

}  // namespace engine
