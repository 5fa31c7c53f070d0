/*
 * Prepares the flight scene, clears up after it, and holds the gate at home that leads there.
 * OnCreate sets up quality, texts and equipment data; OnFirstFrame then starts sound and ads and
 * pushes the panel.
 */
#include "world/fly_game/init_game.h"

#include "core/panels/dialog_panel.h"
#include "core/panels/ui_manager.h"
#include "core/pool/game_object_pool.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/sound/sound_manager.h"
#include "core/text/language_manager.h"
#include "engine/scene/world.h"
#include "items/store/equipment_manager.h"
#include "shop/ads/ad_manager.h"
#include "world/sky/npc_change_screen.h"
#include "world/story/stage.h"

namespace talvor {

ENGINE_COMPONENT(InitGame);
ENGINE_COMPONENT(FlyGameGate);

void InitGame::OnCreate() {
    UIManager::Instance(nullptr);  // Its stack was the last scene's.
    GameManager::SetQualitySettings(SetInfo::Quality());
    // The dictionary is static and outlives a scene, so it is filled only when no earlier scene
    // has done so. The language is chosen first, ahead of Init.
    if (LanguageManager::LanguageDic.empty()) {
        LanguageManager::ChooseDeviceLanguage();
        LanguageManager::Init(*languageData);
    }
    EquipmentManager::Init(*equipmentData, *attributeData);
}

void InitGame::OnFirstFrame() {
    SoundManager::instance()->Init();
    AdManager::_instance()->InitAd();
    UIManager::Instance().PushPanel(UIPanelType::FlyGamePanel);
}

void InitGame::OnDestroy() {
    UIManager::Instance(nullptr);
    if (GameObjectPool::instance) GameObjectPool::instance->ClearAll();
    SetInfo::RemoveListener();
}

void FlyGameGate::OnContactEnter(Collider& other) {
    // The hero test comes first, so another collider that touches the pad never reaches
    // AcceptTouch.
    if (!stage::IsHero(other) || !NPCChangeScreen::AcceptTouch(SetInfo::CanFlying())) return;
    using enum LanguageKey;
    const auto text = [](LanguageKey key) { return LanguageManager::GetTextByKey(key); };
    const auto answered = [](bool yes) {
        if (yes) World::Current().LoadScene("FlyGame");
    };
    DialogPanel::_instance()->Show(text(飞行挑战入口), NamedText("FlyGame_Invitation"), text(副本_进入_确认),
                                   text(副本_进入_取消), answered, true, false);
}

}  // namespace talvor
