/*
 * Takes the game from a muted, covered screen to a running world. OnCreate fills the stores and
 * puts the HUD under the loading cover; OnFirstFrame then starts Boot and asks for consent. Boot
 * polls the static `waitGDRP` until SettleConsent clears it, then lets anim fill the bar while it
 * sets up pets and enemies itself. The teardown methods drop the settings' listeners and report
 * the logout.
 */
#include "core/run/game_root.h"

#include "combat/spawning/enemy_manager.h"
#include "combat/spawning/monster_info.h"
#include "core/bars/bar_manager.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/game_data.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/skills/skill_message.h"
#include "items/store/equipment_manager.h"
#include "platform/services/device.h"
#include "platform/services/services.h"
#include "shop/ads/ad_manager.h"
#include "shop/analytics/adjust_manager.h"
#include "shop/analytics/upload_tool.h"
#include "shop/analytics/uxm_tool.h"
#include "shop/sign_in/sign_in_manager.h"
#include "shop/tasks/tasks_manager.h"
#include "world/hub/npc_manager.h"
#include "world/map/map_manager.h"
#include "world/pets/pet_manager.h"
#include "world/story/story_event_manager.h"

namespace talvor {
namespace {

// At 0.3 a second the bar needs about 3.3 seconds, so the world's one-second delay normally ends
// while it is still filling.
constexpr float kBarPerSecond = 0.3f;
constexpr float kWorldStartDelay = 1;
constexpr float kSignInPlaySeconds = 120;

constexpr Skilltype kTalents[] = {Skilltype::吸血比例,     Skilltype::装备强化,     Skilltype::攻击距离,
                                  Skilltype::攻击力,       Skilltype::生命回复加成, Skilltype::生命上限,
                                  Skilltype::攻击速度加成, Skilltype::伤害减免,     Skilltype::暴击率};

/// Every level has granted one talent point, which is either held or spent on a talent's level.
void SyncTalents() {
    // At level 5 with 3 points spent and 1 held, 5 - 3 - 1 = 1 point is added; with 4 held, the
    // result is -2 and two are taken back.
    const int level = SetInfo::PlayerLevel();
    int spent = 0;
    // The sum saturates because a wrapped, negative total would look like unspent points and hand
    // out new ones.
    for (Skilltype talent : kTalents) spent = SaturatingAdd(spent, SetInfo::GetRandomSkill_Level(talent));
    if (level < 1 || spent == level) return;

    const bool overspent = spent > level;
    // More points spent than levels gained resets the talents to 0. `spent` is stale from here on,
    // so the line below counts it as 0 and refunds the whole level, less what is held.
    if (overspent)
        for (Skilltype talent : kTalents) SetInfo::SetRandomSkill_Level(talent, 0);
    const int missing = level - (overspent ? 0 : spent) - EquipmentManager::GetMatSize(item_id::kTalentPoint);
    if (missing > 0) EquipmentManager::AddItem(item_id::kTalentPoint, missing, 1);
    if (missing < 0 && !overspent) EquipmentManager::MinusItem(item_id::kTalentPoint, -missing);
}

}  // namespace

ENGINE_COMPONENT(GameRoot);

void GameRoot::OnCreate() {
    const bool developer = GameManager::InDeveloperMode();
    GameManager::SetQualitySettings(SetInfo::Quality());
    // Silent until Boot raises the volume again, after the pets and enemies are set up.
    Audio::MasterVolume(0);
    if (developer) SetInfo::Shop_VIP(true);
    version_Label->Value("Version " + platform::Device::AppVersion() + (developer ? " GM" : ""));
    TasksManager::Init(*dailogData, *taskData);
    const bool traditional = LanguageManager::ChooseDeviceLanguage() == LanguageManager::kTraditionalChinese;
    nameLabel.at(0)->Active(!traditional);
    nameLabel.at(1)->Active(traditional);
    InitStores();
    UIManager::Instance().PushPanel(UIPanelType::GamePanel);
    loading->MoveToLast();
    UXMTool::UploadUXMEvent(UXMEventType::基本模块_游戏启动);
    // Has to follow InitStores, as it reads and changes the talent points held by
    // EquipmentManager.
    SyncTalents();
}

void GameRoot::InitStores() {
    LanguageManager::Init(*languageData);
    SignInManager::Init();
    BarManager::_instance->Init();
    MonsterInfo::Init(*monsterData);
    GameData::Init(*levelData);
    // The day tracker comes first: on a new day the attribution manager resets its milestones.
    UploadTool::Init();
    AdjustManager::Instance->Init();
    SkillMessage::Init(*skillData, *skillListData, *skillactiveData);
    EquipmentManager::Init(*equipmentData, *attributeData);
}

void GameRoot::OnFirstFrame() {
    StartRoutine(&GameRoot::Boot);
    // Subscribed before Ask, so that an answer given at once is not missed.
    platform::services::Consent().answered.Add(this, &GameRoot::SetGDRP);
    platform::services::Consent().Ask();
}

Routine GameRoot::Boot() {
    loading->Active(true);
    GDRPPanel->Value("Waiting");
    // With consent already saved this is false and the loop below is skipped without waiting a
    // frame.
    waitGDRP = !SetInfo::GDRP();
    while (waitGDRP) {
        // Saved experience or coins settle the consent without an answer from the panel.
        if (SetInfo::Experience() > 0 || SetInfo::Coin_Count() > 0) SettleConsent();
        co_await NextFrame();
    }
    platform::services::Video().SetUserConsent(true);
    GDRPPanel->Value("Loading");
    AdManager::_instance()->InitAd();
    // Not awaited: the bar runs beside the rest of this routine.
    StartRoutine(&GameRoot::anim);

    co_await Seconds(kWorldStartDelay);
    PetManager::_instance()->Init();
    EnemyManager::_instance->Init();
    SoundManager::instance()->Idle();
    Audio::MasterVolume(1);
    Invoke(&GameRoot::SetSignInTime, kSignInPlaySeconds);
}

Routine GameRoot::anim() {
    for (float done = 0; done < 1;) {
        // Adds this frame's share and shows the new sum in one go. At 60 frames a second a step is
        // 0.005, about 200 frames in all.
        bar->fill = done += kBarPerSecond * Clock::Delta();
        // One thing read a frame: the panels, then the keepers on the bridges.
        if (!UIManager::Instance().LoadMemory() && MapManager::instance) MapManager::instance->ReadKeeper();
        co_await NextFrame();
    }
    loading->Active(false);
    if (StoryEventManager::_instance) StoryEventManager::_instance->Init();
    SoundManager::instance()->Init();

    if (GameManager::InDeveloperMode()) {
        co_await Until([] { return MapManager::instance && MapManager::instance->Enabled(); });
        Spawn("UIPanel/GMLevelPanel", UIManager::Instance().CanvasTransform())->Scale(0);
        co_return;
    }
    const bool firstRunFinished = NPCManager::GetNpcStatus(NPCType::Skill_All);
    if (firstRunFinished) GameManager::instance->ShowPage(UploadTool::IsNewDay && !SetInfo::Shop_VIP() ? 0 : -1);
}

// Looks for the digit anywhere in the text, so "10" counts too. Without it the consent is settled
// here; with it Boot goes on waiting until SettleConsent is called.
void GameRoot::SetGDRP(const std::string& value) {
    showGDRP = value.find('1') != std::string::npos;
    Log("获取参数");
    if (SetInfo::GDRP()) return;
    if (showGDRP)
        UIManager::Instance().PushPanel(UIPanelType::GDRP);
    else
        SettleConsent();
}

void GameRoot::SettleConsent() {
    SetInfo::GDRP(true);
    waitGDRP = false;
}

void GameRoot::SetSignInTime() {
    SignInManager::QuitGame();
}

// The events are static and outlive this scene, so its subscriptions have to be dropped by hand.
void GameRoot::OnDestroy() {
    SetInfo::RemoveListener();
}

void GameRoot::OnQuit() {
    // A failed report is logged here so that it does not disturb quitting.
    try {
        UXMTool::UploadUXMEvent(UXMEventType::基本模块_游戏登出);
    } catch (const std::exception& error) {
        LogError("QuitEventError:{}", error.what());
    }
}

}  // namespace talvor
