/*
 * Keeps the HUD's egg count by adding up the bag afresh on the first frame and at every item
 * update. CheckCount stores the sum that ShowHint later puts into its message.
 */
#include "core/hud/skill_msg_ui.h"
#include "core/text/language_manager.h"
#include "core/text/strings.h"
#include "engine/core/numbers.h"
#include "engine/ui/ui.h"
#include "items/store/equipment_manager.h"

namespace talvor {

/// The HUD's button that counts the eggs in the bag and says where to hatch them. It is hidden while there are none.
class HomeEggIcon : public Behaviour {
    static constexpr int kCountedQualities = 7, kKinds = 4;

    void OnCreate() override {
        button->OnClick.Add(this, &HomeEggIcon::ShowHint);
        EquipmentManager::OnItemUpdate.Add(this, [this](const std::string&, int) { CheckCount(); });
    }

    void OnFirstFrame() override { CheckCount(); }

    void CheckCount() {
        count = 0;
        // Asks for 7 * 4 = 28 egg ids; the sum stops at the type's limit instead of overflowing.
        for (int quality = 0; quality < kCountedQualities; ++quality)
            for (int kind = 0; kind < kKinds; ++kind)
                count = SaturatingAdd(count, EquipmentManager::GetMatSize(item_id::Egg(quality, kind)));
        point->Active(count > 0);
        text_Number->Value(count > 0 ? std::to_string(count) : "");
        button->Owner().Active(count > 0);
    }

    void ShowHint() {
        const std::vector<std::string> pieces = Split(LanguageManager::GetTextByKey(LanguageKey::孵化提示), '&');
        // The count takes the place of the first & in the text; a text without one is a single
        // piece and shows nothing.
        if (pieces.size() >= 2) SkillMsgUI::_instance->ShowSkill(pieces[0] + std::to_string(count) + pieces[1]);
    }

    Ref<Text> text_Number;
    Ref<Object> point;
    Ref<Button> button;
    FIELDS(text_Number, point, button);

    int count = 0;
};

ENGINE_COMPONENT(HomeEggIcon);

}  // namespace talvor
