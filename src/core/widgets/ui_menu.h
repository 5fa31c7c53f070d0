#pragma once

#include "core/prelude.h"

namespace talvor {

/// A tab of a `UIMenu`. The selected one is raised in a slot of double width, and the others make room for it.
class UIMenuItem : public Behaviour {
public:
    /// Takes its place for that selected tab.
    void SetPosition(int index);

private:
    void OnCreate() override;

    int id = 0;
    Ref<Object> back, label;   ///< The highlight and the name of the selected tab, which all tabs share.
    Vec3 pos_0, pos_1, pos_2;  ///< Left of the selected tab, right of it, and selected.
    int iconCount = 5;
    float offset = 28;         ///< How far the selected tab is raised.
    float centerScale = 0.8f;  ///< Of the other tabs.
    FIELDS(id, back, label, pos_0, pos_1, pos_2, iconCount, offset, centerScale);
};

/// A bar of tabs along the bottom of the screen, which starts on its middle one.
class UIMenu : public Behaviour {
public:
    static inline Ref<UIMenu> _instance;

    void Show() { MovePoint(true); }
    void Hide() { MovePoint(false); }
    void MovePoint(bool show);
    void MenuClicked(int ind);
    void SortIcon();

private:
    void OnCreate() override { _instance = this; }
    void OnFirstFrame() override;

    std::vector<Ref<UIMenuItem>> items;
    FIELDS(items);

    int index = 2;
};

}  // namespace talvor
