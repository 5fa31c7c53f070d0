#pragma once

#include "engine/ui/inspection.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/game_test.h"

namespace talvor {

/// Plays in developer mode, and works the forms of the developer's pages.
class DeveloperTest : public GameTest {
protected:
    void SetUp() override {
        options.gm = true;
        StartPlaying();
        Wait(2);  // The rooms get their spawn points.
    }

    /// Presses that button of the settings, which leads to the page at that path.
    void OpenFromSettings(const std::string& button, const std::string& path) {
        if (TopPanel() != "SetPanel") Drive().Push("SetPanel");
        Wait(0.5f);
        Tap("SetPanel/Window/Developer/" + button);
        Wait(0.5f);
        page = path;
    }
    std::string Listed(const std::string& name) const { return page + "/Body/Form/List/Content/" + name; }
    /// Scrolls to that control of the page's list, and taps it.
    void Press(const std::string& name) {
        const Ref<Object> control = FindInInterface(Listed(name));
        control->GetInParents<ScrollView>()->CentreOn(*control->Get<Rect>());
        Wait(0.1f);
        Tap(Listed(name));
        Wait(0.1f);
    }
    void Type(const std::string& text) {
        Drive().Type(text);
        Drive().Key("return");
        Wait(0.1f);
    }
    void Enter(const std::string& name, const std::string& text) {
        Press(name);
        Type(text);
    }
    /// In the open drop-down list.
    void Choose(int option) {
        Wait(0.1f);
        Tap(fmt::format("DropdownList/View/Content/{}", option));
        Wait(0.1f);
    }
    void TapInForm(const std::string& path) {
        Tap(page + "/Body/Form/" + path);
        Wait(0.1f);
    }

    std::string page;
};

}  // namespace talvor
