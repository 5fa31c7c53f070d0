#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/button.h"

namespace engine {

class Text;

/// Shows one of several options. A click opens them as a scrolling list over everything else, in the look of its own
/// image and label: "DropdownList/View/Content/" and the option's index, below the canvas.
class Dropdown : public Control {
public:
    Dropdown() { pressScale = 0.97f; }

    int Value() const { return value_; }
    /// Clamps it to the options. A change raises `OnChanged`.
    void Value(int index);
    void SetSilently(int index);
    /// The chosen option; empty when there are none.
    std::string Caption() const;
    const std::vector<std::string>& Options() const { return options_; }
    void Options(std::vector<std::string> options);

    void Open();
    void Close();

    Event<int> OnChanged;

protected:
    void OnBound() override;
    void OnDisable() override;
    void Operate() override { Open(); }

private:
    void AddRow(int index, const Ref<Object>& content);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Text> label_;           ///< By default the child "Label".
    Asset<Sprite> listSprite_;  ///< By default that of its own image.
    Color highlight_ = Color::Hex(0xE8B94A, 0.45f);
    float rowHeight_ = 72;
    FIELDS(options_, value_, label_, listSprite_, highlight_, rowHeight_);

    Ref<Object> list_;
};

}  // namespace engine
