#pragma once

#include "core/prelude.h"
#include "engine/assets/text_asset.h"

namespace talvor {

/// The root of the main scene and the spine of start-up.
class GameRoot : public Behaviour {
private:
    void OnCreate() override;

    Asset<TextAsset> languageData, monsterData, skillData, skillListData, skillactiveData, equipmentData, attributeData;
    FIELDS(languageData, monsterData, skillData, skillListData, skillactiveData, equipmentData, attributeData);
};

}  // namespace talvor
