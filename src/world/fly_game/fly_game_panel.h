#pragma once

#include "core/panels/base_panel.h"
#include "shop/ads/video_ad_enum.h"
#include "world/fly_game/fly_game.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace talvor {

/// The ring flight's screen: the balances, the play's winnings, and at its end the choice to double them for a video,
/// to fly again or to go home.
class FlyGamePanel : public BasePanel {
public:
    void OnEnter() override;
    void OnFirstFrame() override;

private:
    void ChangeStatus(FlyStatus status);
    void ChangeScores() { ShowCounters(FlyGame::_instance->Winnings()); }
    void ShowCounters(std::array<int, 4> counts);
    /// What the play won, or after a doubling what it paid, which no longer waits for a choice.
    void ShowEndPanel(std::array<int, 4> winnings, bool collected = false);
    void AskForVideo();
    void RewardVideoComplete(VideoAdEnum placement);
    void TryAgain();
    void GoHome();

    Ref<Text> text_Coin, text_Gem;
    Ref<Text> text_gameCoin, text_gameGem, text_gameSmall, text_gameBig;
    Ref<Object> hint;  ///< How to fly; shown until he does.
    Ref<Object> endPanel, nothingWon;
    Ref<Text> text_Result;
    Ref<Button> button_Double, button_TryAgane, button_End;
    std::array<Ref<Object>, 4> icons;  ///< The end panel's lines: coins, gems, small keys, big keys.
    std::array<Ref<Text>, 4> text_Counts;
    FIELDS(text_Coin, text_Gem, text_gameCoin, text_gameGem, text_gameSmall, text_gameBig, hint, endPanel, nothingWon,
           text_Result, button_Double, button_TryAgane, button_End, icons, text_Counts);
};

}  // namespace talvor
