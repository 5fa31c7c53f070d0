/*
 * Runs the built programs as processes of their own, through the shell, and judges them by exit
 * code, output and the picture they save. The game inside the test serves to prepare a save or to
 * find a button. It has to quit before a program takes over its save folder, because a second game
 * on a folder in use is turned away, as the last test shows.
 */
#include "engine/render/bitmap.h"
#include "engine/ui/inspection.h"
#include "tests/support/game_test.h"
#include "tests/support/shell.h"

namespace talvor {
namespace {

using testing::HasSubstr;

struct ProgramsTest : GameTest {
    // The script is printf's format inside single quotes: a "\\n" in the C++ text reaches the
    // driver as a line break, while a single quote or a percent sign would garble the command. An
    // empty script gives the driver an empty input.
    ShellResult RunDriver(const std::string& arguments, const std::string& script) {
        return RunShell(fmt::format("printf '{}' | {} {}", script, Program("talvor-drive"), arguments));
    }
};

TEST_F(ProgramsTest, APlayerClicksInARealWindowAndQuits) {
    Start();
    Wait(1);
    // Keeps its default value if no button says Agree, and the assertion below then ends the test
    // before a window is opened.
    Vec2 agree;
    for (const InterfaceItem& item : ListInterface())
        if (item.tappable && item.text == "Agree") agree = (item.area.min + item.area.max) / 2.0f;
    ASSERT_NE(agree, Vec2());
    Quit();

    ShellResult run =
        RunShell(fmt::format("LANG=C.UTF-8 xvfb-run -a '{}/tests/app/click_in_window.sh' {} {} {} {}",
                             TALVOR_SOURCE_DIR, Program("talvor"), options.saveDir, int(agree.x), int(agree.y)));
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(ProgramsTest, TwoRunsWithOneSeedGiveTheSameStatesAndPicture) {
    // Leaves behind the one save from which both runs start. Each run gets a copy in its own
    // folder, so the first cannot change what the second reads.
    StartPlaying();
    Quit();
    auto play = [&](const std::string& name) {
        std::string folder = options.saveDir + "/" + name;
        std::filesystem::create_directory(folder);
        std::filesystem::copy(options.saveDir + "/save.db", folder);
        ShellResult run = RunDriver(
            "--seed 7 --size 360x640 --save-dir " + folder,
            "wait 5\\ngive 20000 1 1\\nplace 0 0 42\\ndrag 360 300 420 400 1\\nstate\\nwait 2\\nstate\\nshot " +
                folder + "/end.png\\n");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return std::pair(run.output, Bitmap::Read(folder + "/end.png").pixels);
    };
    auto first = play("first"), second = play("second");
    EXPECT_EQ(first.first, second.first);
    EXPECT_TRUE(first.second == second.second);
}

TEST_F(ProgramsTest, BadInputGetsOneClearMessage) {
    struct Case {
        const char *arguments, *script, *message;
    };
    // Each case has a process to itself, so one error cannot hide the next. Those with arguments
    // fail on the command line, the others on a command of the script. The messages are matched as
    // parts of the output, and the exit code has only to be above zero.
    for (Case bad :
         {Case{"--size 0x5", "", "--size: '0x5' is not a size"}, Case{"--seed", "", "--seed needs a value"},
          Case{"--now yesterday", "", "--now: 'yesterday' is not a time"},
          Case{"--scene Nowhere", "", "there is no scene Nowhere"}, Case{"--fast", "", "unknown option --fast"},
          Case{"", "dance\\n", R"({"ok":false,"error":"dance: unknown command)"},
          Case{"", "wait -1\\n", "the time is out of range"},
          Case{"", "drag 1 2 3\\n", "expected drag X1 Y1 X2 Y2 SECONDS"},
          Case{"", "tap No/Such\\n", "there is no No/Such"}, Case{"", "tap 800 10\\n", "off the screen"},
          Case{"", "key nope\\n", "there is no such key"}, Case{"", "away -5\\n", "the time is out of range"},
          Case{"", "state now\\n", "expected state alone"}, Case{"", "give 12345 1 1\\n", "there is no such item"},
          Case{"", "give 20000 -5 1\\n", "must be at least 1"}, Case{"", "hide No/Such\\n", "there is no No/Such"}}) {
        ShellResult run = RunDriver(bad.arguments, bad.script);
        EXPECT_GT(run.exitCode, 0) << bad.message;
        EXPECT_THAT(run.output, HasSubstr(bad.message));
    }
}

TEST_F(ProgramsTest, TheGameSaysWhyItCannotStart) {
    // With both variables gone, the program finds neither an X11 nor a Wayland display.
    ShellResult blind =
        RunShell("env -u DISPLAY -u WAYLAND_DISPLAY " + Program("talvor") + " --save-dir " + options.saveDir);
    EXPECT_EQ(blind.exitCode, 2);
    EXPECT_THAT(blind.output, HasSubstr("display"));

    // The graphics driver is told to offer an older version than the game needs.
    ShellResult old = RunShell(fmt::format("printf 'shot {}/old.png\\n' | MESA_GLES_VERSION_OVERRIDE=2.0 {}",
                                           options.saveDir, Program("talvor-drive")));
    EXPECT_EQ(old.exitCode, 1);
    EXPECT_THAT(old.output, HasSubstr("The game needs OpenGL ES 3.0"));

    // This game keeps running while the driver is started on the same folder; after a Quit there
    // would be nothing to refuse.
    Start();
    ShellResult second = RunDriver("--save-dir " + options.saveDir, "");
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_THAT(second.output, HasSubstr(options.saveDir));
}

}  // namespace
}  // namespace talvor
