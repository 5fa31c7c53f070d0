#pragma once

#include "core/prelude.h"

namespace engine {
class Button;
}

namespace talvor {

/// One step of a tutorial: an overlay inside the screen that it guides, with a clear button over the control to press
/// and a hand that pulses on it. Pressing it does what that control does. The screen shows it when it is due; the
/// templates are in assets/templates/Guide/.
class GuidePage : public Behaviour {
public:
    /// The host screen, then the step. `bag_equipment3` is the `bag_equipment` overlay after its first press.
    ENGINE_NESTED_ENUM(GuideType, home_equipment, home_compose, skill_skill, bag_compose, compose_compose,
                       bag_equipment, bag_equipment2, bag_equipment3, home_map, home_talvor, map_map);

    GuideType mtype = GuideType::home_equipment;
    Ref<Button> button;
    Ref<Object> target;  ///< The skill or compose screen that the step drives.
    Ref<Object> hand;    ///< Its first child is the picture.
    std::vector<Ref<Button>> compose_Bts;
    FIELDS(mtype, button, target, hand, compose_Bts);

    void OnButtonCLicked();
    /// Leads through the items at these places of the compose list, which lie at these points of the screen.
    void initCompose(const std::vector<int>& ids, const std::vector<Vec3>& pos);

    void OnFirstFrame() override;

private:
    void OnDestroy() override;
    Routine handAnim();
    void UpdateBagPos();
    void UpdateButtonPos();
    void LateUpdateHand();
    void OpenFirstItem();
    void composeicked(int index, int id);

    Ref<Object> ring_0, ring_1;  // On the first item of the bag, and on its close button.
    bool donext = false;
};

}  // namespace talvor
