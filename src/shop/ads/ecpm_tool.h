#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "shop/analytics/adjust_events.h"

namespace talvor {

/// A sliding window over the revenue of the last few videos.
struct ECPMData {
    AdJustEventEnum eventName = AdJustEventEnum::_1_pay_video_1;
    int valueCount = 10;
    int index = 0;  ///< The slot for the next value.
    double threshold = 0;
    std::vector<double> values;
    FIELDS(eventName, valueCount, index, threshold, values);

    void AddValue(double value);
    /// Sends the window's event when its average, empty slots counting as 0, has reached the threshold.
    void Inspect() const;
};

/// Keeps five saved windows over the revenue of shown videos, so that the attribution service can tell the players
/// whose videos earn more.
class EcpmTool : public Behaviour {
public:
    void Init();
    void AddEcpm(double value);

    /// The saved key of each window.
    static std::vector<std::string> eventNames();

    void OnCreate() override { Init(); }
    void OnFrame() override;

private:
    static ECPMData GetData(const std::string& key, int window);

    /// A developer's test value, which the secondary mouse button adds.
    double ecpmValue = 0;
    FIELDS(ecpmValue);

    std::map<std::string, ECPMData> ecpmDatas;
};

}  // namespace talvor
