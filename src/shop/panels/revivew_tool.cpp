/*
 * Leads the player from a granted store request to the prompt and on to the store's own rating
 * dialog. ReviewCount in the save is what limits it: each prompt shown adds 1, a successful launch
 * adds 5, and from 3 on no request is made.
 */
#include "shop/panels/revivew_tool.h"

#include "core/hud/skill_msg_ui.h"
#include "core/save/set_info.h"
#include "engine/ui/button.h"
#include "platform/services/services.h"

namespace talvor {
namespace {

constexpr int kMostPrompts = 3;
// Larger than kMostPrompts, so one rating ends the prompts: the first prompt makes the count 1,
// the rating makes it 6.
constexpr int kCountOfARating = 5;

}  // namespace

ENGINE_COMPONENT(RevivewTool);

void RevivewTool::OnFirstFrame() {
    panel->Active(false);
    button_Review->OnClick.Add(this, &RevivewTool::StartReviwe);
    button_Canel->OnClick.Add(this, &RevivewTool::Dismiss);
}

void RevivewTool::RequestReviwe() {
    if (SetInfo::ReviewCount() < kMostPrompts) StartRoutine(&RevivewTool::StartRequest);
}

Routine RevivewTool::StartRequest() {
    const platform::Reply request = platform::services::Review().Request();
    co_await Until([&] { return request.Done(); });
    playReviewInfo = request.Succeeded();
    if (!playReviewInfo) co_return;
    // The toasts stand above every panel: the news that brought the prompt passes first, or it would lie across it.
    co_await Until([] { return !SkillMsgUI::_instance || !SkillMsgUI::_instance->Showing(); });
    // Counted only once the prompt is about to appear, so a refused request uses up none of the
    // three.
    SetInfo::ReviewCount.Add(1);
    panel->Active(true);
    panel->MoveToLast();
}

void RevivewTool::StartReviwe() {
    if (playReviewInfo) StartRoutine(&RevivewTool::Reviwe);
}

Routine RevivewTool::Reviwe() {
    panel->Active(false);
    const platform::Reply launch = platform::services::Review().Launch();
    co_await Until([&] { return launch.Done(); });
    // A grant serves for one launch, even a failed one; the next needs a new RequestReviwe.
    playReviewInfo = false;
    if (launch.Succeeded()) SetInfo::ReviewCount.Add(kCountOfARating);
}

}  // namespace talvor
