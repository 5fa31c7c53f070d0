/*
 * Fills the world or interface text beside it from the language table, at first and after each
 * language change event.
 */
#include "core/widgets/single_label.h"

#include "core/text/language_manager.h"
#include "engine/text/world_text.h"
#include "engine/ui/text.h"

namespace talvor {

ENGINE_COMPONENT(SingleLabel);

void SingleLabel::OnFirstFrame() {
    if (!key) return;
    LanguageManager::OnLanguageConfigFinish.Add(this, &SingleLabel::ChangeLabel);
    // The event may have been raised before this subscription, so the label is also filled at
    // once.
    ChangeLabel();
}

void SingleLabel::ChangeLabel() {
    const std::string& text = LanguageManager::GetTextByKey(key.value());
    // A key without text leaves what is already displayed.
    if (text.empty()) return;
    if (const Ref<WorldText> sign = Get<WorldText>())
        sign->Value(text);
    else
        Get<Text>()->Value(text);
}

}  // namespace talvor
