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
    /// An option's icon is shown in the list, and in the child "Icon" while it is chosen.
    void Options(std::vector<std::string> options, std::vector<Asset<Sprite>> icons = {});
    void AddOption(std::string option) { options_.push_back(std::move(option)); }

    void Open();
    void Close();

    Event<int> OnChanged;

protected:
    void OnBound() override;
    void OnDisable() override;
    void Operate() override { Open(); }

private:
    Asset<Sprite> IconOf(size_t index) const { return index < icons_.size() ? icons_[index] : nullptr; }
    void AddRow(int index, const Ref<Object>& content);

    std::vector<std::string> options_;
    std::vector<Asset<Sprite>> icons_;
    int value_ = 0;
    Ref<Text> label_;           ///< By default the child "Label".
    Asset<Sprite> listSprite_;  ///< By default that of its own image.
    Color highlight_ = Color::Hex(0xE8B94A, 0.45f);
    float rowHeight_ = 72;
    FIELDS(options_, icons_, value_, label_, listSprite_, highlight_, rowHeight_);

    Ref<Object> list_;
};

}  // namespace engine
