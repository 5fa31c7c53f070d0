#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "app/driver.h"
#include "core/prelude.h"
#include "tests/support/world_test.h"

namespace talvor {

/// A test that plays the real game through the driver, on a save folder of its own. Any fault fails it.
///     Prepare([] { SetInfo::Coin_Free(500); });
///     StartPlaying();
///     Tap("GamePanel/Bt_Group/Button_Bag");
///     ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "EquPanel"; }, 2));
/// Drags the list that holds the control until it is in view, and taps it.
void ScrollAndTap(Driver& driver, std::string_view path);

class GameTest : public testing::Test {
public:
    /// The full path of the first shown object whose own path has these names in this order, the last at its end:
    /// "EquPanel/Cell0" finds "EquPanel(Clone)/Body/Equipment/Cell0".
    static std::string Path(std::string_view names);

protected:
    GameTest();
    ~GameTest() override;

    /// Writes to the save before the game starts.
    void Prepare(const std::function<void()>& write);
    /// Writes to the save in a session of its own, for what only the running game knows how to write: items, or a
    /// place in the world. The session after it is played as if an earlier one had left the save so.
    void PrepareInGame(const std::function<void()>& write);
    /// Starts the program; on an empty save that is a first start.
    void Start();
    /// Starts as a player who has consented and is past the first-run story, and waits until he can steer the hero.
    void StartPlaying();
    /// Quits as a player would. The next start finds the save, and the wall clock where it stood.
    void Quit();
    void Restart();

    Driver& Drive() { return *driver_; }
    void Wait(float seconds) { driver_->Wait(seconds); }
    /// Runs frames until the condition holds. False when the time ran out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);
    void Tap(std::string_view path) { driver_->Tap(path); }
    /// Drags the list that holds the control until it is in view, and taps it.
    void ScrollAndTap(std::string_view path) { talvor::ScrollAndTap(*driver_, path); }
    /// The topmost control with exactly this caption.
    void TapText(std::string_view caption);
    /// These two end a video that has just been asked for.
    void WatchVideo() { Wait(6); }
    void SkipVideo();
    void Back() { driver_->Key("back"); }

    /// Bottom first.
    std::vector<std::string> Panels();
    std::string TopPanel();
    /// The text of the visible label or control at that path; empty when it is not shown.
    std::string TextAt(std::string_view path);
    /// Whether any visible text contains this.
    bool Shows(std::string_view text);
    /// All of events.jsonl.
    std::string Events() const;
    /// Fails for each text on top that overflows, is under 20 units or lacks a glyph, and each control that is under 72
    /// units or off the screen.
    void ExpectTidyScreen();

    Options options;
    CapturedLog log;

private:
    std::unique_ptr<Driver> driver_;
};

}  // namespace talvor
