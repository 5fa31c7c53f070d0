/*
 * Runs the game for a test on a temporary save folder and offers ways to act on its interface and
 * read it. The folder lives as long as the fixture, while a driver lives from Start to Quit, so
 * several sessions can share one save. Prepare writes to that save between sessions, and
 * StartPlaying calls it again with what every player past the start needs. Quit carries the clock
 * over in the options, which the next Start reads.
 */
#include "tests/support/game_test.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/text/strings.h"
#include "engine/scene/input.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "world/hub/npc_manager.h"

namespace talvor {

// Drags from the middle of the screen by the control's distance from it, 300 units at most, and
// measures again. If the list follows the finger, a control 500 above the middle is 200 above it
// after one drag. After 20 drags the tap is tried regardless.
void ScrollAndTap(Driver& driver, std::string_view path) {
    constexpr float kLongestDrag = 300, kMiddleEnough = 200;
    const Vec2 middle = Screen::Size() / 2.0f;
    for (int drags = 0; drags < 20; ++drags) {
        const float above = FindInInterface(path)->Position().y - middle.y;
        // A control far from the middle gets at least one drag, even if it could be tapped
        // already; after that, having a tap point is enough.
        if (std::abs(above) < kMiddleEnough || (drags > 0 && FindTapPoint(*FindInInterface(path)).point)) break;
        driver.Drag(middle, middle - Vec2(0, std::clamp(above, -kLongestDrag, kLongestDrag)), 0.4f);
        driver.Wait(0.5f);
    }
    driver.Tap(path);
}

GameTest::GameTest() {
    options.saveDir = (std::filesystem::temp_directory_path() / "talvor-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so saveDir then holds the folder's real name.
    if (!mkdtemp(options.saveDir.data())) throw std::runtime_error("cannot make " + options.saveDir);
}

GameTest::~GameTest() {
    // The game has to end before its save folder is removed, and a fault on quitting still fails
    // the test here.
    if (driver_) Quit();
    std::filesystem::remove_all(options.saveDir);
}

void GameTest::Prepare(const std::function<void()>& write) {
    World scratch(options.seed, options.now);
    Prefs::Open(options.saveDir);
    write();
    Prefs::Close();
}

void GameTest::PrepareInGame(const std::function<void()>& write) {
    StartPlaying();
    write();
    Quit();
}

void GameTest::Start() {
    try {
        driver_ = std::make_unique<Driver>(options);
    } catch (const std::exception& error) {
        // The captured log is added because the exception alone may not tell what went wrong.
        // driver_ stays null, so the destructor does not try to quit.
        throw std::runtime_error(fmt::format("{}\n{}", error.what(), log.Text()));
    }
}

void GameTest::StartPlaying() {
    Prepare([] {
        SetInfo::GDRP(true);
        NPCManager::UnlockNpc(NPCType::Skill_All, true);
    });
    Start();
    Wait(0.1f);
    // A throw ends the whole test, whereas an ASSERT would leave only this method and let its
    // caller play on.
    if (!WaitUntil([] { return !FindObject("Canvas/Loading"); }, 5)) throw std::runtime_error("still loading");
    if (TopPanel() == "SupportPanel") Back();
    Wait(0.1f);
}

void GameTest::Quit() {
    // Read while the session still runs, so that the next one starts at the time this one reached.
    options.now = Clock::Now();
    EXPECT_TRUE(driver_->Quit()) << log.Text();
    driver_.reset();
}

void GameTest::Restart() {
    Quit();
    StartPlaying();
}

bool GameTest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds costs no time, and once
    // more after the last frame. With no seconds it is tested just once.
    for (int left = int(seconds * Clock::kFramesPerSecond); left > 0 && !condition(); --left)
        Wait(Clock::kFrameSeconds);
    return condition();
}

std::string GameTest::Path(std::string_view names) {
    // Each slash also matches a "(Clone)" before it and further levels after it, so
    // "GiftPanel/Close" finds "GiftPanel(Clone)/Top/Close". The whole path must match, so nothing
    // may follow the last name.
    const std::regex pattern(Replace(names, "/", R"((\(Clone\))?/(.*/)?)"));
    for (const Ref<Rect>& rect : FindObject("Canvas")->GetAllInChildren<Rect>())
        if (std::string path = InterfacePath(rect->Owner()); std::regex_match(path, pattern)) return path;
    // With no match the names go back unchanged, so a tap on them fails with the name that was
    // asked for.
    return std::string(names);
}

void GameTest::TapText(std::string_view caption) {
    const std::vector<InterfaceItem> items = ListInterface();
    // Searched from the back, so that of several controls with this caption the one listed last is
    // tapped.
    auto found = std::find_if(items.rbegin(), items.rend(),
                              [&](const InterfaceItem& item) { return item.tappable && item.text == caption; });
    if (found == items.rend()) throw UsageError(fmt::format("no control says {}", caption));
    Tap(found->path);
}

void GameTest::SkipVideo() {
    Wait(1);
    Tap("VideoClip/Close");
    Wait(1);
}

std::vector<std::string> GameTest::Panels() {
    std::vector<std::string> names;
    Read(names, driver_->State().At("panels"));
    return names;
}

std::string GameTest::TopPanel() {
    std::vector<std::string> names = Panels();
    return names.empty() ? "" : names.back();
}

std::string GameTest::TextAt(std::string_view path) {
    Ref<Object> object = FindInInterface(path);
    for (const InterfaceItem& item : ListInterface())
        if (item.object == object) return item.text;
    return {};
}

bool GameTest::Shows(std::string_view text) {
    return std::ranges::any_of(ListInterface(),
                               [&](const InterfaceItem& item) { return item.text.find(text) != std::string::npos; });
}

std::string GameTest::Events() const {
    std::ostringstream text;
    // The file is read afresh at each call, and a missing or empty one gives an empty string.
    text << std::ifstream(options.saveDir + "/events.jsonl").rdbuf();
    return text.str();
}

void GameTest::ExpectTidyScreen() {
    // The slack forgives rounding in the layout: text of size 19.5 passes, and 19 fails.
    constexpr float kSmallestText = 20, kSmallestControl = 72, kSlack = 0.6f;
    for (const InterfaceItem& item : ListInterface()) {
        if (item.covered) continue;
        SCOPED_TRACE(fmt::format("{} \"{}\" at 720x{}", item.path, item.text, Screen::Height()));
        EXPECT_FALSE(item.overflows);
        EXPECT_EQ(item.missingGlyphs, "");
        EXPECT_TRUE(item.textSize == 0 || item.textSize >= kSmallestText - kSlack) << item.textSize;
        // A control in a scroll view may lie partly out of view, so its size and edges are not
        // judged; its text has been by now.
        if (!item.tappable || item.object->GetInParents<ScrollView>()) continue;
        EXPECT_GE(std::min(item.area.Size().x, item.area.Size().y), kSmallestControl - kSlack);
        EXPECT_GE(std::min(item.area.min.x, item.area.min.y), -kSlack);
        EXPECT_LE(std::max(item.area.max.x - Screen::Width(), item.area.max.y - Screen::Height()), kSlack);
    }
}

}  // namespace talvor
