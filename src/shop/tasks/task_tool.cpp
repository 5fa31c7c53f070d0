/*
 * Drives the card of the current guide task, from the first count to the reward. Game events
 * arrive through the listeners set in Subscribe and end in Progress, which raises the count,
 * redraws the card and saves the number. A tap on a finished task pays out, moves the saved index
 * on and passes the next record to SetTask, which chooses between the locked and the open look.
 * The task pointer leads to the shared record in TasksManager, so counts are written straight into
 * it. The arrow is a separate object under the hero, created and destroyed by SetTask.
 */
#include "shop/tasks/task_tool.h"

#include "combat/loot/drop_manager.h"
#include "core/hud/coin_ui_drop.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "core/text/strings.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "items/boxes/box_panel.h"
#include "items/screens/compose_panel.h"
#include "items/screens/equi_msg_panel.h"
#include "items/skills/random_panel.h"
#include "items/skills/skill_panel.h"
#include "items/store/equipment_manager.h"
#include "shop/analytics/adjust_manager.h"
#include "shop/analytics/uxm_tool.h"
#include "shop/wheel/gift_panel.h"
#include "world/hatchery/npc_pet.h"
#include "world/hub/npc_manager.h"
#include "world/map/map_manager.h"
#include "world/story/stage.h"

namespace talvor {
namespace {

constexpr float kArrowSeconds = 10;
constexpr float kNearRoom = 30, kNearCharacter = 5;
constexpr int kFlyingIcons = 10;
constexpr int kShortestReportedChain = 11;
constexpr Color kDoneGreen = Color::Hex(0x6BF07A);

// Object names to look for in the first room; they must match the spawned objects exactly. NPC_合成
// has no entry because getArrarPos answers it earlier.
const std::map<ArrawTarget, const char*> kCharacters{
    {ArrawTarget::NPC_技能, "Npc (技能) Variant(Clone)"}, {ArrawTarget::NPC_箱子, "Npc (宝箱) Variant(Clone)"},
    {ArrawTarget::NPC_转盘, "Npc (转盘) Variant(Clone)"}, {ArrawTarget::NPC_天赋, "Npc (天赋) Variant(Clone)"},
    {ArrawTarget::NPC_宠物, "Npc_宠物(Clone)"},
};

// Relies on 房间1 to 房间16 standing together in the enum. 房间0 is declared last, so it falls outside
// and getArrarPos treats it separately.
bool IsRoom(ArrawTarget target) {
    return target >= ArrawTarget::房间1 && target <= ArrawTarget::房间16;
}

bool WasComposed(int quality) {
    constexpr std::array kFlags{SetInfo::Compose_4, SetInfo::Compose_5, SetInfo::Compose_6, SetInfo::Compose_7};
    // The range test comes first and guards the array: quality 4 reads flag 0 and 7 reads flag 3,
    // while 3 or 8 gives false without a read.
    return quality >= 4 && quality <= 7 && kFlags[quality - 4]();
}

}  // namespace

ENGINE_COMPONENT(TaskTool);

void TaskTool::OnFirstFrame() {
    widget->Active(false);
    // During a flight the card stays hidden, and neither the button nor the events are connected.
    if (GameManager::instance->IsFlying()) return;
    button_Clam->OnClick.Add(this, &TaskTool::ClamButtonClicked);
    Subscribe();
    if (NPCManager::GetNpcStatus(NPCType::Skill_All)) SetTask(TasksManager::GetTask());
}

void TaskTool::Subscribe() {
    // Builds a listener that accepts and drops whatever arguments an event sends, so events of
    // different signatures can all count one step.
    const auto counter = [this](TaskType type) { return [this, type](auto...) { Progress(type); }; };
    DropManager::EnemyDieAction.Add(this, &TaskTool::KillEnemy);
    GameManager::instance->OnLevelChanged.Add(this, &TaskTool::UpLevel);
    ComposePanel::OnComposed.Add(this, &TaskTool::ComposeEquipment);
    EquiMsgPanel::OnUpdateItem.Add(this, counter(TaskType::升级装备));
    SkillPanel::OnSkillUpdate.Add(this, counter(TaskType::升级技能));
    BoxPanel::OpenBoxEvent.Add(this, counter(TaskType::开启宝箱));
    GiftPanel::OnRollStarted.Add(this, counter(TaskType::开启转盘));
    RandomPanel::RandomEvent.Add(this, counter(TaskType::抽取天赋));
    NPCPet::OnSpwan.Add(this, counter(TaskType::孵化宠物));
    // The settings can switch the language under the card.
    LanguageManager::OnLanguageConfigFinish.Add(this, [this] {
        if (task && !needUnlock) UpdateShow();
    });
}

void TaskTool::SetTask(TaskMsg* next) {
    task = next;
    widget->Active(task != nullptr);
    if (!task) {
        Log("任务--->任务为空{}", SetInfo::TaskIndex());
        // The exchange empties the reference as the arrow goes, so OnFrame stops at its first test
        // and does not reach the null task.
        Destroy(std::exchange(arrawGo, {}));
        // The saved UpLoadTask flag keeps this report to one sending, though SetTask may find the
        // chain finished again in later runs.
        if (SetInfo::TaskIndex() >= kShortestReportedChain && !SetInfo::UpLoadTask()) {
            UXMTool::Set_Customize_Bool("is_task_complete", true);
            SetInfo::UpLoadTask(true);
        }
        return;
    }
    // Both levels are 0-based: a task with taskLevel 4 is locked for a hero at 3, and ShowLocked
    // writes it as Lv.5.
    needUnlock = task->taskLevel > SetInfo::PlayerLevel();
    levelMask->Active(needUnlock);
    icon_Award->Owner().Active(!needUnlock);
    // Must be set before ShowOpen, which loads the target's picture only if this icon is active.
    icon_Target->Owner().Active(!needUnlock && task->taskType == TaskType::击杀指定怪物);
    // An arrow left from the previous task is kept and used again; ShowOpen clears its old
    // destination.
    if (needUnlock || task->arrawTarget == ArrawTarget::none)
        Destroy(std::exchange(arrawGo, {}));
    else if (!arrawGo)
        arrawGo = Spawn("other/ArrawGo", stage::Hero());
    needUnlock ? ShowLocked() : ShowOpen();
}

void TaskTool::ShowLocked() {
    Log("任务--->等级不够");
    unlockLevel->Value(fmt::format("Lv.{}", task->taskLevel + 1));
    image_light->Owner().Active(false);
    icon_Ring->color = ringColors.at(0);
    for (const Ref<Text>& text : {text_Award, text_TaskMsg, text_Taskprogress}) text->Value("");
}

void TaskTool::ShowOpen() {
    Log("任务--->正常");
    showArraw = true;
    arrawTimer = 0;
    arrawPos = nullptr;
    // The comparison serves as the index: 1 for gems, 0 for the other awards.
    image_light->color = lightColors.at(task->awardType == TaskAwardType::钻石);
    if (icon_Target->Owner().Active()) icon_Target->sprite = Load<Sprite>("Enemy/icon/" + task->targetIcon);
    UpdateShow();
    if (task->taskType == TaskType::升级技能) GameManager::instance->needGuide_Skill(true);
    // A wheel task brings a free spin only while nothing is counted yet. With a saved progress of
    // 1, showing the task again does not give another.
    if (task->taskType == TaskType::开启转盘) SetInfo::FreeRole = task->curryCount <= 0;
    // A quality composed before this task began counts right away.
    AddComposeCount();
    UXMTool::Set_Customize_Int("task_id", SetInfo::TaskIndex() + 1);
}

void TaskTool::UpdateShow() {
    const bool finished = task->Finished();
    icon_Ring->color = ringColors.at(finished);
    image_light->Owner().Active(finished);
    // Equipment shows its own icon, since icons_Award has entries for coins and gems only.
    icon_Award->sprite = task->awardType == TaskAwardType::装备
                             ? Load<Sprite>(EquipmentManager::EquipmentDic.at(task->awardID).IconPath())
                             : icons_Award.at(size_t(task->awardType));
    text_Award->Value(std::to_string(task->awardCount));
    std::string description = LanguageManager::GetTextByKey(task->taskDes);
    if (task->taskType == TaskType::合成指定品质)
        description = Replace(description, "@", LanguageManager::GetTextByKey(LanguageKey::装备品质_0, task->targetID));
    text_TaskMsg->Value(description);
    text_Taskprogress->Value(fmt::format("{}/{}", task->curryCount, task->targetCount));
    text_Taskprogress->color = finished ? kDoneGreen : kWhite;
}

// The arrow.

Ref<Object> TaskTool::getArrarPos(ArrawTarget target) {
    if (target == ArrawTarget::none || !MapManager::instance) return nullptr;
    // The goal is the hero himself, so the arrow at his feet is never far enough from it to be
    // shown.
    if (target == ArrawTarget::NPC_合成) return stage::Hero();
    const auto& rooms = MapManager::instance->rooms;
    if (target == ArrawTarget::房间0) return rooms.at(1)->Owner();
    // Shifted by one: 房间1 is entry 2 of rooms, and 房间16 is entry 17. Entry 0 is where the
    // characters are looked up.
    if (IsRoom(target)) return rooms.at(int(target) + 1)->Owner();
    return rooms.at(0)->Owner().Find(kCharacters.at(target));
}

void TaskTool::OnFrame() {
    if (!arrawGo) return;
    if (!arrawPos) arrawPos = getArrarPos(task->arrawTarget);  // A character may come home after the task began.
    const float near = IsRoom(task->arrawTarget) ? kNearRoom : kNearCharacter;
    const bool shown =
        arrawPos && showArraw && !task->Finished() && Distance(arrawGo->Position(), arrawPos->Position()) > near;
    arrawGo->Active(shown);
    if (!shown) return;
    // The time runs only while the arrow is visible, so a stay near the goal does not use up the
    // ten seconds. Once they are over, showArraw stays false until a tap or the next open task.
    arrawTimer += Clock::Delta();
    showArraw = arrawTimer <= kArrowSeconds;
}

void TaskTool::OnLateFrame() {
    // After the hero has turned, since the arrow is his child.
    if (arrawGo && arrawPos) stage::Face(*arrawGo, arrawPos->Position());
}

void TaskTool::OnDisable() {
    // The arrow hangs under the hero, not under the card, and would otherwise stay in view.
    if (arrawGo) arrawGo->Active(false);
}

// Progress.

void TaskTool::Progress(TaskType type) {
    if (!Counts(type)) return;
    // Counting goes on past the target, so a finished task can read 7/5; Finished only asks for at
    // least the target.
    task->curryCount = SaturatingAdd(task->curryCount, 1);
    UpdateShow();
    SetInfo::TaskProgress(task->curryCount);
}

void TaskTool::KillEnemy(int dropID) {
    // A kill is offered to both kinds of task, but Counts accepts only the current task's type, so
    // it adds one step at most.
    Progress(TaskType::击杀怪物);
    if (task && task->targetID == dropID) Progress(TaskType::击杀指定怪物);
}

void TaskTool::UpLevel() {
    // Counted before the unlocking: the level that opens a locked task is ignored here, as
    // needUnlock is still set, and does not become that task's first step.
    Progress(TaskType::提升等级);
    UnlockTask();
}

void TaskTool::UnlockTask() {
    if (task && needUnlock && SetInfo::PlayerLevel() >= task->taskLevel) SetTask(TasksManager::GetTask());
}

void TaskTool::ComposeEquipment() {
    Progress(TaskType::合成装备);
    AddComposeCount();
}

void TaskTool::AddComposeCount() {
    if (task && WasComposed(task->targetID)) Progress(TaskType::合成指定品质);
}

// The reward.

void TaskTool::ClamButtonClicked() {
    Log("任务--->准备切换下一个任务{}", SetInfo::TaskIndex());
    if (!task || needUnlock) return;
    if (!task->Finished()) {
        showArraw = !showArraw;
        arrawTimer = 0;
        return;
    }
    // The reports and the reward read the finished task and its index, so they come before the
    // index moves on.
    AdjustManager::Instance->TaskFinished(task->taskID);
    UXMTool::UploadUXMEvent(UXMEventType::主线任务_主线任务完成,
                            UXMTool::Fields(SetInfo::TaskIndex() + 1, SetInfo::PlayerLevel() + 1));
    GetRewards();
    SetInfo::TaskIndex.Add(1);
    // GetTask copies the saved progress into the next record, so the zero must be stored first;
    // otherwise a count of 5 would carry over to the new task.
    SetInfo::TaskProgress(0);
    SetTask(TasksManager::GetTask());
    SoundManager::instance()->ClickButton();
}

void TaskTool::GetRewards() {
    const int count = task->awardCount;
    if (task->awardType == TaskAwardType::装备) {
        EquipmentManager::ReportChange(equiCauseEnum::主线任务奖励_获得, true,
                                       [&] { EquipmentManager::AddItem(task->awardID, count, 1); });
        return;
    }
    const bool gems = task->awardType == TaskAwardType::钻石;
    CoinUI->Position(icon_Award->Position());
    if (gems) {
        // The number of flying icons is fixed and only for show; the balance below grows by the
        // real award.
        CoinUI->AddGem(kFlyingIcons);
        SetInfo::Gem_Free(SetInfo::Gem_Free() + count);
    } else {
        CoinUI->AddCoin(kFlyingIcons);
        SetInfo::Coin_Free(SetInfo::Coin_Free() + count);
    }
    UXMTool::UploadCommonChange(commonChiangedEnum::主线任务奖励_获得, gems ? UXMTool::kFreeGems : UXMTool::kFreeCoins,
                                true, count);
}

}  // namespace talvor
