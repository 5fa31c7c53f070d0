#include "shop/analytics/logout_report.h"

#include "core/prelude.h"
#include "platform/services/services.h"
#include "shop/analytics/uxm_tool.h"

namespace talvor {

void SendLogoutReport() {
    platform::Analytics& analytics = platform::services::Analytics();
    analytics.Call("uxm_app_end", {Clock::RealTime()});
    analytics.Call("SetUserString", {"last_login_time", Clock::Now().ticks});
    UXMTool::Add_Customize_Double("play_time", Clock::PreciseRealTime());
}

}  // namespace talvor
