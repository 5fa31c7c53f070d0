#include "core/run/game_root.h"

#include "combat/spawning/enemy_manager.h"
#include "combat/spawning/monster_info.h"
#include "core/text/language_manager.h"
#include "items/skills/skill_message.h"
#include "items/store/equipment_manager.h"

namespace talvor {

ENGINE_COMPONENT(GameRoot);

void GameRoot::OnCreate() {
    // PENDING(hud): the rest of start-up.
    LanguageManager::ChooseDeviceLanguage();
    LanguageManager::Init(*languageData);
    MonsterInfo::Init(*monsterData);
    SkillMessage::Init(*skillData, *skillListData, *skillactiveData);
    EquipmentManager::Init(*equipmentData, *attributeData);
    After(0, [] { EnemyManager::_instance->Init(); });
}

}  // namespace talvor
