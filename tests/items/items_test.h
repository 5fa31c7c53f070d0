/*
 * Gives the item tests their common includes and two helpers that load game tables by asset name,
 * the three skill tables in one call.
 */
#pragma once

#include <gmock/gmock.h>

#include "combat/hero/player_message.h"
#include "engine/assets/text_asset.h"
#include "items/skills/skill_message.h"
#include "items/store/equipment_manager.h"
#include "tests/support/world_test.h"

namespace talvor {

inline const engine::TextAsset& Table(std::string_view name) {
    return *engine::Load<engine::TextAsset>(name);
}

inline void LoadSkillTables() {
    SkillMessage::Init(Table("SkillData"), Table("SkillList"), Table("ActiveSkills"));
}

}  // namespace talvor
