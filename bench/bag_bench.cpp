#include <benchmark/benchmark.h>

#include "app/driver.h"
#include "core/panels/ui_manager.h"
#include "core/save/set_info.h"
#include "engine/ui/inspection.h"
#include "items/store/equipment_manager.h"
#include "world/hub/npc_manager.h"

namespace talvor {
namespace {

constexpr double kMostSecondsAFrame = 8e-3;
constexpr int kItems = 120;

/// Mixed equipment of four families, three variants and seven qualities, up to that level, until the bag holds
/// `kItems`.
void FillBag(int topLevel) {
    for (int i = 0; std::ssize(EquipmentManager::equipmentInBag) < kItems; ++i)
        EquipmentManager::AddItem(item_id::kWeapons + i % 4 * 10'000 + i % 3 * 100 + i % 7, 1, 1 + i % topLevel);
}

/// The real game at home, with a bag of mixed equipment. Each figure includes one frame: with "drawn:0" without its
/// picture, with "drawn:1" also drawn, which lays out the texts and, offscreen, waits for the software rasteriser.
class FullBag {
public:
    explicit FullBag(const benchmark::State& state) : drawn_(state.range(0) != 0) {
        SetInfo::GDRP(true);
        driver_.Wait(8);
        while (UIManager::Instance().StackCount() > 1) UIManager::Instance().PopPanel();
        FillBag(9);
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

/// Taps the control whose path ends so, wherever it lies.
void TapEnding(Driver& driver, std::string_view ending) {
    for (const InterfaceItem& item : ListInterface())
        if (item.tappable && !item.covered && item.path.ends_with(ending)) return driver.Tap(item.path);
    throw UsageError(fmt::format("no control ends with {}", ending));
}

/// A player late in the day: level 20, every skill raised, a bag full of equipment of high levels, and coins to
/// spend. The slowest frame, without drawing, of his first look since the game started at the skills, the bag, its
/// compose and split screens, and of splitting a quality there, one tap every half second: whatever is made or read
/// when a screen is first opened falls in it.
void LateDayLook(benchmark::State& state) {
    constexpr int kLevel = 19, kSkillLevel = 20, kTopItemLevel = 40;
    constexpr float kTapSeconds = 0.5f;
    const LogSink log = RedirectLog([](LogLevel, std::string_view) {});
    for (auto run : state) {
        Driver driver{Options()};
        SetInfo::GDRP(true);
        NPCManager::UnlockNpc(NPCType::Skill_All, true);
        SetInfo::PlayerLevel(kLevel);
        for (int skill = 0; skill < int(Skilltype::end); ++skill)
            SetInfo::SetSkillsLevel(Skilltype(skill), kSkillLevel);
        SetInfo::Coin_Free(10'000'000);
        driver.Wait(8);
        FillBag(kTopItemLevel);
        while (UIManager::Instance().StackCount() > 1) driver.Key("back"), driver.Wait(kTapSeconds);
        World::Current().ForgetSlowestFrames();

        int taps = 0;
        try {
            for (const char* tap : {"/Button_Skill", "back", "/Button_Bag", "Actions/Compose", "back", "Actions/Split",
                                    "/Quality1", "Body/Actions/Split", "back", "back"}) {
                if (std::string_view(tap) == "back")
                    driver.Key(tap);
                else
                    TapEnding(driver, tap);
                driver.Wait(kTapSeconds);
                ++taps;
            }
        } catch (const UsageError& error) {
            state.SkipWithError(error.what());
        }
        const FrameRecord::Frame slowest = driver.SlowestFrames().workProcessor;
        state.counters["taps"] = taps;
        state.counters["bag"] = double(std::ssize(EquipmentManager::equipmentInBag));
        state.counters["slowest_ms"] = slowest.seconds * 1e3;
        if (slowest.seconds > kMostSecondsAFrame)
            state.SkipWithError(fmt::format("frame {} takes {:.1f} ms", slowest.number, slowest.seconds * 1e3).c_str());
    }
    RedirectLog(log);
}
BENCHMARK(LateDayLook)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvor
