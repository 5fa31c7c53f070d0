/*
 * Builds one row for each passive skill when the panel is created, and refreshes them on each
 * entry. The rows stay in `itemLists` between visits, so entering only updates their contents.
 * Coin and gem events redraw the balances, and the tutorial acts on the first row.
 */
#include "items/skills/skill_panel.h"

#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/number2_string_utils.h"
#include "engine/scene/input.h"
#include "engine/ui/ui.h"
#include "items/skills/skill_list_item.h"
#include "items/skills/skill_message.h"

namespace talvor {
namespace {

constexpr float kRowPitch = 190;
/// The list starts this far below the top bar, under the balances, and reaches as far below the screen.
constexpr float kBalancesHeight = 80;

}  // namespace

ENGINE_COMPONENT(SkillPanel);

void SkillPanel::OnCreate() {
    BasePanel::OnCreate();
    mTrans->Height(Screen::Height() - topTrans->Height());
    mTrans->Owner().LocalPosition({0, -topTrans->Height() / 2 - kBalancesHeight, 0});
    for (const SkillData* skill : SkillMessage::GetListSkill())
        itemLists.emplace_back(Spawn("Skill/SkillItem", Content->Owner())->Get<SkillListItem>())->Show(*skill);
    GameManager::instance->currentRoom(0);
}

void SkillPanel::OnFirstFrame() {
    closeBt->OnClick.Add(this, &SkillPanel::ClosePanel);
    // The handler ignores the amounts that the events carry, because `ShowBalances` reads both
    // current totals from `SetInfo`.
    for (auto* changed : {&SetInfo::OnCoinChanged, &SetInfo::OnGemChanged})
        changed->Add(this, [this](int64_t, int64_t) { ShowBalances(); });
}

void SkillPanel::OnEnter() {
    BasePanel::OnEnter();
    // The margin is counted twice because the list also hangs that far below the screen. Five rows
    // give 5 * 190 + 160 = 1110.
    Content->Height(float(itemLists.size()) * kRowPitch + 2 * kBalancesHeight);
    scroll->ScrollToTop();
    ShowBalances();
    for (Ref<SkillListItem> row : itemLists) row->UpdateShow();
    guide->Active(GameManager::instance->needGuide_Skill());
}

void SkillPanel::OnExit() {
    BasePanel::OnExit();
    GameManager::shopPath = ShopPath::none;
}

void SkillPanel::ShowBalances() {
    text_Coin->Value(Number2StringUtils::FormatCurrency(SetInfo::Coin_Count(), 2));
    text_Gem->Value(Number2StringUtils::FormatCurrency(SetInfo::Gem_Count(), 2));
}

void SkillPanel::Guide() {
    // `at` throws when the list is empty, so `OnCreate` must have added a row first.
    itemLists.at(0)->Guide();
}

void SkillPanel::ClosePanel() {
    CloseSelf();
    SoundManager::instance()->ClickButton();
}

}  // namespace talvor
