/*
 * Feeds each revenue figure into five ring buffers of different lengths and sends a window's
 * attribution event each time its average is at or above the threshold. For each key from
 * eventNames, AddEcpm has AddValue overwrite the oldest slot and Inspect check the average, then
 * saves the window. Init must have filled ecpmDatas first, because AddEcpm looks the windows up
 * with at.
 */
#include "shop/ads/ecpm_tool.h"

#include <numeric>

#include "core/save/saved.h"
#include "engine/scene/input.h"
#include "platform/services/settings.h"
#include "shop/analytics/adjust_manager.h"

namespace talvor {
namespace {

/// A window's saved key is its prefix, which names its length and threshold, and its event's attribution token.
struct Window {
    int length, threshold;
    AdJustEventEnum event;
    const char* prefix;
};

constexpr Window kWindows[] = {
    {10, 6, AdJustEventEnum::_1_pay_video_1, "event_10_6_"}, {8, 12, AdJustEventEnum::_1_pay_video_2, "event_8_12_"},
    {6, 14, AdJustEventEnum::_1_pay_video_3, "event_6_14_"}, {4, 20, AdJustEventEnum::_1_pay_video_4, "event_4_20_"},
    {4, 30, AdJustEventEnum::_1_pay_video_5, "event_4_30_"},
};

// The index test also rejects a valueCount of 0, by which AddValue and Inspect would divide.
bool IsWholeRing(const ECPMData& data) {
    return data.values.size() == size_t(data.valueCount) && data.index >= 0 && data.index < data.valueCount;
}

}  // namespace

void ECPMData::AddValue(double value) {
    values.at(index) = value;
    index = (index + 1) % valueCount;
    Inspect();
}

void ECPMData::Inspect() const {
    // In the window of 10 with threshold 6, a first value of 60 averages 60 / 10 = 6 and sends at
    // once.
    const double average = std::accumulate(values.begin(), values.end(), 0.0) / valueCount;
    if (average < threshold) return;
    Log("上报{0},阈值是{1}，次数是{2}，平均值是{3}", NameOf(eventName), FormatGeneral(threshold), valueCount,
        FormatGeneral(average));
    AdjustManager::Send(eventName);
}

ENGINE_COMPONENT(EcpmTool);

std::vector<std::string> EcpmTool::eventNames() {
    std::vector<std::string> keys;
    for (const Window& window : kWindows)
        keys.push_back(window.prefix + platform::Settings().eventTokens.at(int(window.event)));
    return keys;
}

void EcpmTool::Init() {
    int window = 0;
    // The counter pairs each key with its row of kWindows, so eventNames must keep the table's
    // order.
    for (const std::string& key : eventNames()) ecpmDatas[key] = GetData(key, window++);
}

ECPMData EcpmTool::GetData(const std::string& key, int window) {
    // A stored window brings its own event, length and threshold; the table's figures serve only a
    // key without a whole record.
    if (std::optional<ECPMData> saved = LoadRecord<ECPMData>(key, IsWholeRing)) return *saved;
    const auto& [length, threshold, event, prefix] = kWindows[window];
    const ECPMData fresh{event, length, 0, double(threshold), std::vector<double>(length)};
    SaveRecord(key, fresh);
    return fresh;
}

void EcpmTool::AddEcpm(double value) {
    for (const std::string& key : eventNames()) {
        ECPMData& window = ecpmDatas.at(key);
        window.AddValue(value);
        SaveRecord(key, window);
    }
}

void EcpmTool::OnFrame() {
    if (Input::KeyPressed("right-mouse")) AddEcpm(ecpmValue);
}

}  // namespace talvor
