#include <benchmark/benchmark.h>

#include "app/driver.h"
#include "core/panels/ui_manager.h"
#include "core/save/set_info.h"
#include "items/store/equipment_manager.h"

namespace talvor {
namespace {

constexpr int kItems = 120;

/// The real game at home, with a bag of mixed equipment. Each figure includes one frame: with "drawn:0" without its
/// picture, with "drawn:1" also drawn, which lays out the texts and, offscreen, waits for the software rasteriser.
class FullBag {
public:
    explicit FullBag(const benchmark::State& state) : drawn_(state.range(0) != 0) {
        SetInfo::GDRP(true);
        driver_.Wait(8);
        while (UIManager::Instance().StackCount() > 1) UIManager::Instance().PopPanel();
        for (int i = 0; std::ssize(EquipmentManager::equipmentInBag) < kItems; ++i)
            EquipmentManager::AddItem(item_id::kWeapons + i % 4 * 10'000 + i % 3 * 100 + i % 7, 1, 1 + i % 9);
        // The window, the atlases and the glyphs are made once, before anything is timed.
        UIManager::Instance().PushPanel(UIPanelType::EquPanel);
        Frame();
        UIManager::Instance().PopPanel();
        Frame();
    }
    ~FullBag() { RedirectLog(log_); }

    void Frame() {
        if (drawn_)
            driver_.Shot();
        else
            driver_.Wait(Clock::kFrameSeconds);
    }

private:
    const LogSink log_ = RedirectLog([](LogLevel, std::string_view) {});
    Driver driver_{Options()};
    bool drawn_;
};

void OpeningAndClosingTheBag(benchmark::State& state) {
    FullBag game(state);
    for (auto _ : state) {
        UIManager::Instance().PushPanel(UIPanelType::EquPanel);
        game.Frame();
        UIManager::Instance().PopPanel();
    }
}
BENCHMARK(OpeningAndClosingTheBag)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void RedrawingTheBag(benchmark::State& state) {
    FullBag game(state);
    UIManager::Instance().PushPanel(UIPanelType::EquPanel);
    for (auto _ : state) {
        // Every cell gets another item.
        std::ranges::reverse(EquipmentManager::equipmentInBag);
        EquipmentManager::OnItemUpdate("", 0);
        game.Frame();
    }
}
BENCHMARK(RedrawingTheBag)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// What drawing alone costs, to be taken from the drawn figures above.
void DrawingAnUnchangedBag(benchmark::State& state) {
    FullBag game(state);
    UIManager::Instance().PushPanel(UIPanelType::EquPanel);
    game.Frame();
    for (auto _ : state) game.Frame();
}
BENCHMARK(DrawingAnUnchangedBag)->ArgName("drawn")->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvor
