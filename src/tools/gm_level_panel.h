#pragma once

#include "core/prelude.h"

namespace engine {
class Button;
class ScrollView;
class Slider;
class Text;
}  // namespace engine

namespace talvor {

class GMDrop;
class SwitchButton;

/// The developer's tuning panel. Combat reads its values in every build; their defaults are those of normal play. It is
/// never on the panel stack: developer mode makes it once, and it hides at scale 0.
class GMLevelPanel : public Behaviour {
public:
    static inline Ref<GMLevelPanel> _instance;
    static inline int index = -1;  ///< Which view `OnEnter` shows: below 0 the tuning of all levels, else the skills.

    static inline float rangeAdd = 0;  ///< Added to the enemies' chase distance.
    static inline float lifeAdd = 1;   ///< A factor on their hit points.
    static inline float pickupRange = 15;
    static inline int enemysize = 1;     ///< Enemies at each ordinary spawn point.
    static inline float enemysize2 = 1;  ///< A factor on the respawn delay.
    static inline bool autoAttck = true;
    static inline bool invincible = false;
    RUN_STATICS(index, rangeAdd, lifeAdd, pickupRange, enemysize, enemysize2, autoAttck, invincible);

    /// Raised in this order when the panel closes.
    static inline Event<> Action_Range, Action_Lift, Action_PickUp, Action_Refresh, Action_Auto, Action_Invincible,
        Action_Timer;
    RUN_STATICS(Action_Range, Action_Lift, Action_PickUp, Action_Refresh, Action_Auto, Action_Invincible, Action_Timer);

    void OnEnter();
    void OnExit();

    std::vector<Ref<GMDrop>> 掉落控制;  ///< In the order of `DropManager::DeveloperRow`.

private:
    void OnCreate() override { _instance = this; }
    void OnFirstFrame() override;
    void ShowView(bool allLevels);

    void ChangeAllRange(float value);
    void ChangeLife(float value);
    void ChangeRange(float value);
    void ChangeSize(float value);
    void ChangeSize2(float value);
    void AutoAttack(bool value) { autoAttck = value; }
    void Invincible(bool value) { invincible = value; }

    Ref<ScrollView> Content_main, Content_skill;
    Ref<Object> panelMin, panelEditor;
    Ref<Text> text_Name0, text_Name1;
    Ref<Button> button_open, button_Canel, button_close, button_Save;
    Ref<Slider> slider_索敌范围, slider_血量, slider_拾取半径, slider_怪物数量, slider_怪物数量2;
    Ref<Text> slider_索敌范围_text, slider_血量_text, slider_拾取半径_text, slider_怪物数量_text, slider_怪物数量2_text;
    Ref<SwitchButton> button_AutoAttack, button_Invincible;
    FIELDS(掉落控制, Content_main, Content_skill, panelMin, panelEditor, text_Name0, text_Name1, button_open,
           button_Canel, button_close, button_Save, slider_索敌范围, slider_血量, slider_拾取半径, slider_怪物数量,
           slider_怪物数量2, slider_索敌范围_text, slider_血量_text, slider_拾取半径_text, slider_怪物数量_text,
           slider_怪物数量2_text, button_AutoAttack, button_Invincible);
};

/// Labels three cool-down sliders with their starting values. Nothing reads them.
class GMSkillCool : public Behaviour {
    void OnFirstFrame() override;

    Ref<Slider> slider_Skill0, slider_Skill1, slider_Skill2;
    Ref<Text> text_0, text_1, text_2;
    FIELDS(slider_Skill0, slider_Skill1, slider_Skill2, text_0, text_1, text_2);
};

}  // namespace talvor
