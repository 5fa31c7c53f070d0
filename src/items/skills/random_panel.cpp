/*
 * Runs the talent draw: a point is paid, the winner gains its level at once, and a marker then
 * hops over the candidates before the result box opens. UpteUI collects the talents below the top
 * level in idexs, Run shuffles them into ids, and the last entry is the winner for the grant, the
 * final hop and the result alike. The flag runing is set from Run until Settle, which ends the
 * draw whether the hops have finished or the panel is left early.
 */
#include "items/skills/random_panel.h"

#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "core/text/strings.h"
#include "engine/ui/ui.h"
#include "items/skills/random_items.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/adjust_manager.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {
namespace {

constexpr int kPrice = 1;
constexpr float kHopSeconds = 0.1f;
constexpr int kOnEntering = 1, kAfterDraw = 2;

int PointsHeld() {
    return EquipmentManager::GetMatSize(item_id::kTalentPoint);
}

std::vector<std::string> Pieces(LanguageKey key, size_t count) {
    std::vector<std::string> pieces = Split(LanguageManager::GetTextByKey(key), '&');
    // Lets the callers index up to count - 1 even when the translation has fewer parts; the absent
    // ones are empty.
    pieces.resize(count);
    return pieces;
}

}  // namespace

ENGINE_COMPONENT(RandomPanel);

void RandomPanel::OnFirstFrame() {
    button_Start->OnClick.Add(this, &RandomPanel::Run);
    button_Close->OnClick.Add(this, &RandomPanel::CLosePanel);
    button_Show->OnClick.Add(this, &RandomPanel::StopShow);
    for (int i = 0; i < int(points.size()); ++i) points[i]->button->OnClick.Add(this, [this, i] { ClickedItem(i); });

    const auto rules = Pieces(LanguageKey::主页_49, 3), earning = Pieces(LanguageKey::主页_50, 4);
    text_Help_0->Value(rules[0]);
    text_Help_1->Value(fmt::format("{}<color=#00FDFF>{}</color>", rules[1], rules[2]));
    text_Help_2->Value(
        fmt::format("<color=#00FDFF>{}</color>{}<color=#00FDFF>{}</color>", earning[1], earning[2], earning[3]));
}

void RandomPanel::OnEnter() {
    BasePanel::OnEnter();
    UXMPlaycount = 1;
    UpteUI();
    for (Ref<Object> hidden : {showPanel, point, guidePanel}) hidden->Active(false);
    ReportShown(kOnEntering);
}

void RandomPanel::OnExit() {
    Settle();
    BasePanel::OnExit();
}

void RandomPanel::ReportShown(int how) const {
    UXMTool::UploadUXMEvent(UXMEventType::天赋模块_天赋页展示,
                            UXMTool::Fields(how, 1, SetInfo::PlayerLevel() + 1, PointsHeld()));
}

// Must follow each change of levels or points, as it reads both anew. The start button is hidden
// when no talent can rise and disabled without a point, so Run can count on a filled idexs and a
// payable price.
void RandomPanel::UpteUI() {
    idexs.clear();
    for (int i = 0; i < int(points.size()); ++i) {
        points[i]->Init();
        if (points[i]->level < RandomItems::kMaxLevel) idexs.push_back(i);
    }
    const int held = PointsHeld();
    text_Price->Value(fmt::format("{}/1", held));
    text_Size->Value(std::to_string(held));
    button_Start->Owner().Active(!idexs.empty());
    button_Start->Interactable(held >= kPrice);
    buttonPoint->Active(held >= kPrice);
}

void RandomPanel::Run() {
    SoundManager::instance()->ClickButton();
    runing = true;
    SetInfo::Stone_Used_Today(SaturatingAdd(SetInfo::Stone_Used_Today(), 1));
    AdjustManager::Send(AdJustEventEnum::_1_star_talent_act);
    // Stays hidden until Settle calls UpteUI, so the button cannot start a second draw over the
    // first.
    button_Start->Owner().Active(false);
    EquipmentManager::MinusItem(item_id::kTalentPoint, kPrice);
    // PointsHeld is read after the payment and so reports what is left.
    UXMTool::UploadUXMEvent(
        UXMEventType::天赋模块_玩天赋转盘,
        UXMTool::Fields(UXMPlaycount > 1 ? 2 : 1, 1, kPrice, SetInfo::PlayerLevel() + 1, PointsHeld(), UXMPlaycount));
    ++UXMPlaycount;
    ids = RandomArr(idexs);
    // Granted with the payment, so that no moment holds the one without the other; the hops only reveal it.
    points.at(ids.at(ids.size() - 1))->AddLevel(*title, *msg_0, *msg_1);
    StartRoutine(&RandomPanel::PlayAnim);
    RandomEvent();
    UXMTool::UploadCommonChange(commonChiangedEnum::天赋转盘_消耗, UXMTool::kStone, false, kPrice);
}

std::vector<int> RandomPanel::RandomArr(std::vector<int> list) {
    // The list is a copy, so idexs keeps its order. Swaps only move entries, so each candidate
    // stays in exactly once and gets one hop.
    for (int& entry : list) std::swap(entry, Random::Pick(list));
    return list;
}

Routine RandomPanel::PlayAnim() {
    point->Active(true);
    // The loop holds its own copy of ids across the waits. Nine candidates take 9 * 0.1 = 0.9
    // seconds of real time.
    for (int index : std::vector(ids)) {
        point->LocalPosition(points.at(index)->Owner().LocalPosition());
        SoundManager::instance()->PlaySound2(Load<Sound>("sounds/ui_wheel_tick"));
        co_await RealSeconds(kHopSeconds);
    }
    SoundManager::instance()->UpLevel();
    Settle();
}

void RandomPanel::Settle() {
    // Tests and clears the flag in one step, so a draw shows one result however many of PlayAnim,
    // OnExit, OnFocus and OnQuit call this.
    if (!std::exchange(runing, false)) return;
    // Ends hops that are still waiting when the draw is cut short.
    StopRoutine(&RandomPanel::PlayAnim);
    const RandomItems& winner = *points.at(ids.at(ids.size() - 1));
    icon->sprite = winner.sprite;
    showPanel->Active(true);
    UpteUI();
    UXMTool::UploadUXMEvent(UXMEventType::天赋模块_获得天赋点, UXMTool::Fields(winner.GetName(), winner.level));
}

void RandomPanel::ClickedItem(int index) {
    // Silent during a draw: the winner's level is already raised, so its tooltip would give the
    // result away.
    if (!runing) msgbox->ShowMsg(points.at(index)->Position(), points.at(index)->GetMsg());
}

void RandomPanel::StopShow() {
    showPanel->Active(false);
    ReportShown(kAfterDraw);
    point->Active(false);
    SoundManager::instance()->ClickButton();
}

void RandomPanel::CLosePanel() {
    CloseSelf();
    SoundManager::instance()->ClickButton();
}

}  // namespace talvor
