#pragma once

#include <deque>

#include "core/panels/base_panel.h"
#include "core/run/game_manager.h"

namespace engine {
class Button;
class Image;
class OpacityGroup;
class Text;
}  // namespace engine

namespace talvor {

/// The HUD, at the bottom of the panel stack: the balances, the hero's level, the stick and the buttons that lead to
/// every other screen. Play is held while another panel covers it, and the columns of buttons at the sides give way
/// to a window over it, so that its close button stands on nothing else.
class GamePanel : public BasePanel {
public:
    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;

    /// Shows the hint at the flight button.
    void GuideTalvor() { Owner().Find("Guide_Talvor")->Active(true); }

private:
    struct Arrival {
        std::string iconName;
        int quality;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void WireDeveloperControls();
    void Hide();

    void UpdateCoinLabel(int64_t before, int64_t total);
    void UpdateGemCount(int64_t before, int64_t total);
    void UpdateExp(int experience);
    void CheckSkill();
    void ChanedBagItems(const std::string& iconName, int qui);
    void FlyListener(bool unlocked);

    void OpenShop();
    void ToggleFlight();
    void bac2City();

    Routine Pulse(Ref<Object> counter);
    Routine AddAnim();
    Routine FlyIntoBag();
    Routine RestFlightButton();

    Ref<Text> exp, level, coinText, gemText;
    Ref<Image> extBar;
    Ref<Button> button_Bag, button_Skill, button_Set, button_Shop, button_Map, button_Back2City, button_Fly, button_vip;
    Ref<Object> CoinBar, GemBar;
    Ref<Object> bag_Point, skill_Point;
    Ref<Image> image_Bag_Add, image_Bag_Add_Bg;  ///< The frame and the icon of an item on its way into the bag.
    Ref<Object> joystick, head, developerPads;
    Ref<Button> button_PlayCamera_0, button_PlayCamera_1, button_PlayCamera_2;
    Ref<Object> map_Guide, guidePage_skill, guidePage_compose;
    std::vector<Ref<OpacityGroup>> asides;  ///< The buttons at the sides, and the settings above them.
    FIELDS(exp, level, coinText, gemText, extBar, button_Bag, button_Skill, button_Set, button_Shop, button_Map,
           button_Back2City, button_Fly, button_vip, CoinBar, GemBar, bag_Point, skill_Point, image_Bag_Add,
           image_Bag_Add_Bg, joystick, head, developerPads, button_PlayCamera_0, button_PlayCamera_1,
           button_PlayCamera_2, map_Guide, guidePage_skill, guidePage_compose, asides);

    std::deque<Arrival> arrivals_;
    bool hideUI = false;
    bool covered_ = false;
    std::vector<Ref<Object>> windows_;  ///< Its own, such as the blade spirit's offer: the asides give way to them too.
    GameManager::GameStatus last = GameManager::GameStatus::playing;  ///< From before it was covered.
};

}  // namespace talvor
