#include "core/widgets/single_label.h"

#include "core/text/language_manager.h"
#include "engine/ui/text.h"

namespace talvor {

ENGINE_COMPONENT(SingleLabel);

void SingleLabel::OnFirstFrame() {
    if (!key) return;
    LanguageManager::OnLanguageConfigFinish.Add(this, &SingleLabel::ChangeLabel);
    ChangeLabel();
}

void SingleLabel::ChangeLabel() {
    if (const std::string& text = LanguageManager::GetTextByKey(key.value()); !text.empty()) Get<Text>()->Value(text);
}

}  // namespace talvor
