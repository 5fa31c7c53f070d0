#pragma once

#include "core/prelude.h"
#include "engine/assets/text_asset.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace talvor {

/// The root of the main scene and the spine of start-up. Its creation loads the tables and opens the HUD; from its
/// first frame it waits for the player's consent, plays the loading bar and starts the world.
class GameRoot : public Behaviour {
public:
    static inline bool showGDRP = true;   ///< The platform wants this player to be asked for consent.
    static inline bool waitGDRP = false;  ///< Start-up is waiting for the answer.
    RUN_STATICS(showGDRP, waitGDRP);

    /// The platform's word on consent: a text that contains "1" opens the consent panel.
    void SetGDRP(const std::string& value);
    /// Saves the consent and lets start-up go on.
    static void SettleConsent();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnQuit() override;

    void InitStores();
    Routine Boot();
    Routine anim();
    void SetSignInTime();

    std::vector<Ref<Object>> nameLabel;  ///< The title, and its form for Traditional Chinese.
    Asset<TextAsset> monsterData, levelData, skillData, languageData, skillListData, skillactiveData, equipmentData,
        attributeData, dailogData, taskData;
    Ref<Object> loading;
    Ref<Image> bar;
    Ref<Text> version_Label;
    Ref<Text> GDRPPanel;  ///< The status line.
    FIELDS(nameLabel, monsterData, levelData, skillData, languageData, skillListData, skillactiveData, equipmentData,
           attributeData, dailogData, taskData, loading, bar, version_Label, GDRPPanel);
};

}  // namespace talvor
