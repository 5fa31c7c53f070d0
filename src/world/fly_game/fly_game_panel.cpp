/*
 * Presents a play of the ring flight: the player's balances, the running winnings, and the end
 * screen with its offer. FlyGame drives it through the status and score events, while the balances
 * follow those of SetInfo. A finished video comes back through RewardVideoComplete, which doubles
 * and pays the winnings and redraws the end screen without the offer. Winnings travel as four
 * counts in the order of FlyReward::Kind.
 */
#include "world/fly_game/fly_game_panel.h"

#include "core/save/set_info.h"
#include "core/text/language_manager.h"
#include "core/text/number2_string_utils.h"
#include "core/text/strings.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shop/ads/ad_manager.h"
#include "world/fly_game/target_manager.h"
#include "world/sky/npc_change_screen.h"

namespace talvor {
namespace {

constexpr VideoAdEnum kPlacement = VideoAdEnum::FLY_Double_Reward;

std::string Amount(int64_t amount) {
    return Number2StringUtils::FormatCurrency(amount, 2);
}

}  // namespace

ENGINE_COMPONENT(FlyGamePanel);

void FlyGamePanel::OnEnter() {
    BasePanel::OnEnter();
    button_Double->Interactable(AdManager::_instance()->IsRewardedAdReady());
}

void FlyGamePanel::OnFirstFrame() {
    FlyGame::_instance->OnStatusChanged.Add(this, &FlyGamePanel::ChangeStatus);
    FlyGame::_instance->OnScoreChanged.Add(this, &FlyGamePanel::ChangeScores);
    text_Coin->Value(Amount(SetInfo::Coin_Count()));
    text_Gem->Value(Amount(SetInfo::Gem_Count()));
    SetInfo::OnCoinChanged.Add(this, [this](int64_t, int64_t total) { text_Coin->Value(Amount(total)); });
    SetInfo::OnGemChanged.Add(this, [this](int64_t, int64_t total) { text_Gem->Value(Amount(total)); });
    button_Double->OnClick.Add(this, &FlyGamePanel::AskForVideo);
    button_TryAgane->OnClick.Add(this, &FlyGamePanel::TryAgain);
    button_End->OnClick.Add(this, &FlyGamePanel::GoHome);
    AdManager::_instance()->RewardVideoComplete.Add(this, &FlyGamePanel::RewardVideoComplete);
    // The events only tell of later changes, so the opening state, with the hint up, zero counters
    // and a closed end panel, is set by hand.
    ChangeStatus(FlyStatus::idle);
}

void FlyGamePanel::ChangeStatus(FlyStatus status) {
    hint->Active(status == FlyStatus::idle);
    // A win only takes the hint away; counters and end panel stay as they are.
    if (status == FlyStatus::win) return;
    if (status == FlyStatus::end) return ShowEndPanel(FlyGame::_instance->Winnings());
    // An empty list gives four zeros, so idle and fly both clear the last play's counters.
    ShowCounters({});
    endPanel->Active(false);
}

void FlyGamePanel::ShowCounters(std::array<int, 4> counts) {
    const std::array counters{text_gameCoin, text_gameGem, text_gameSmall, text_gameBig};
    for (size_t kind = 0; kind < counts.size(); ++kind) counters[kind]->Value(std::to_string(counts[kind]));
}

void FlyGamePanel::ShowEndPanel(std::array<int, 4> winnings, bool collected) {
    endPanel->Active(true);
    text_Result->Value(
        collected ? NamedText("FlyGame_Doubled")
                  : Replace(NamedText("FlyGame_Rings"), "&", std::to_string(TargetManager::_instance->triggerSize)));
    for (size_t kind = 0; kind < winnings.size(); ++kind) {
        icons[kind]->Active(winnings[kind] > 0);
        // Coins and gems, kinds 0 and 1, get the currency format; keys are printed as plain
        // numbers.
        text_Counts[kind]->Value(kind <= FlyReward::kGems ? Amount(winnings[kind]) : std::to_string(winnings[kind]));
    }
    const bool won = winnings != std::array<int, 4>{};
    nothingWon->Active(!won);
    const bool offered = won && !collected;
    button_Double->Interactable(offered && AdManager::_instance()->IsRewardedAdReady());
    if (offered) AdManager::Report(UXMEventType::广告模块_广告按钮展示, kPlacement);
}

void FlyGamePanel::AskForVideo() {
    AdManager::_instance()->ShowRewardVideo(kPlacement);
    AdManager::Report(UXMEventType::广告模块_点击播放按钮, kPlacement);
}

void FlyGamePanel::RewardVideoComplete(VideoAdEnum placement) {
    // The event carries its placement, so a video watched for something else, or one that ends
    // while the end panel is hidden, doubles nothing.
    if (placement != kPlacement || !endPanel->ActiveInScene()) return;
    FlyGame::_instance->AddDouble();
    // Copied after the doubling and before the payout, so the panel shows the doubled counts
    // whatever AddGift does to the play's own.
    const std::array<int, 4> paid = FlyGame::_instance->Winnings();
    FlyGame::_instance->AddGift();
    ShowEndPanel(paid, true);
}

void FlyGamePanel::TryAgain() {
    FlyGame::_instance->Readly();
    FlyGame::_instance->AddGift();
}

void FlyGamePanel::GoHome() {
    FlyGame::_instance->AddGift();
    World::Current().LoadScene("Editor_0");
    NPCChangeScreen::RestGates();
}

}  // namespace talvor
