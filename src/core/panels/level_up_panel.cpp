/*
 * Fills in a banner for the level just reached, waits for a tap, then sends an icon flying and
 * closes itself. Entering the panel subscribes to level changes, draws the level once and starts
 * the routine that runs the rest. Leaving it may open an offer page, chosen by the level the
 * player now sees and by the gift flags in the save.
 */
#include "core/panels/base_panel.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/text/number2_string_utils.h"
#include "engine/scene/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shop/panels/support_panel.h"

namespace talvor {
namespace {

constexpr float kSecondsBeforeTap = 1, kFlightSeconds = 0.25f, kPopSeconds = 0.35f;

/// With the level as the player sees it.
void ShowPageOnLevelUp(int level) {
    // From level 21 on every level can offer. The two cases below name lower levels only, so they
    // never overwrite a yes from here.
    bool offer = level >= 21 && !SetInfo::Shop_Gifts_11();
    if (level == 5 || level == 7 || level == 10 || level == 13)
        offer = SetInfo::MaxPrice() >= 1 && !SetInfo::Shop_Gifts();
    if (level == 15 || level == 17 || level == 20) offer = !SetInfo::Shop_Gifts_10();
    if (offer) GameManager::instance->ShowPage(SupportPanel::kMilestonePage);
}

}  // namespace

/// The banner of a new level. A tap sends its talent point flying to the bag and closes it.
class LevelUpPanel : public BasePanel {
public:
    void OnEnter() override {
        BasePanel::OnEnter();
        GameManager::instance->OnLevelChanged.Add(this, &LevelUpPanel::ChangeLevel);
        // The level is announced before this panel is pushed, so the subscription alone would
        // leave the texts unset. It serves a further level gained while the banner is up.
        ChangeLevel();
        StartRoutine(&LevelUpPanel::UnlockAnim);
    }

    void OnExit() override {
        BasePanel::OnExit();
        ShowPageOnLevelUp(SetInfo::PlayerLevel() + 1);
    }

private:
    void ChangeLevel() {
        number->Value(std::to_string(SetInfo::PlayerLevel() + 1));
        rank->Value(Number2StringUtils::GetLevel2String(SetInfo::PlayerLevel()));
        badge->Scale(0.7f);
        TweenScale(badge, 1.0f, kPopSeconds).With(Ease::OutBack).RealTime();
    }

    Routine UnlockAnim() {
        co_await Seconds(kSecondsBeforeTap);
        hint->Active(true);
        co_await Until([this] { return Input::PointerPressed() && canvasGroup().takesInput; });
        co_await NextFrame();
        // Moved to the panel's root first, so that hiding the banner cannot hide the icon in
        // flight.
        prefab->Parent(Owner());
        banner->Active(false);
        TweenScale(prefab, 0.0f, kFlightSeconds).With(Ease::Linear).RealTime();
        TweenPosition(prefab, target->Position(), kFlightSeconds).With(Ease::Linear).RealTime();
        // Half a second, twice the flight, so both tweens finish before the panel goes.
        co_await RealSeconds(2 * kFlightSeconds);
        CloseSelf();
    }

    Ref<Object> banner, badge, hint;
    Ref<Object> prefab, target;  ///< The icon that flies, and where to.
    Ref<Text> number, rank;
    FIELDS(banner, badge, hint, prefab, target, number, rank);
};
ENGINE_COMPONENT(LevelUpPanel);

}  // namespace talvor
