/*
 * Lays out a segmented progress bar, reusing the images of earlier calls. Init must run before
 * SetFill, which throws for a segment that doesn't exist.
 */
#include "world/levels/level_percent_bar.h"

#include "engine/ui/image.h"

namespace talvor {
namespace {

constexpr float kBarWidth = 398, kBarLeft = -210;

// Shows `count` of the images and hides the rest, copying `first` for as many as are missing.
void ShowRow(std::vector<Ref<Image>>& row, int count, Ref<Image> first, Ref<Object> parent) {
    // The template's own image serves as the first, so copies start with the second.
    if (row.empty()) row.push_back(first);
    while (std::ssize(row) < count) row.push_back(Copy(first->Owner(), parent)->Get<Image>());
    // Spare images are hidden and kept for a longer row later.
    for (int i = 0; i < std::ssize(row); ++i) row[i]->Owner().Active(i < count);
}

}  // namespace

ENGINE_COMPONENT(LevelPercentBar);

void LevelPercentBar::Init(int group) {
    Owner().Active(true);
    ShowRow(icon, group - 1, elite_Icon, iconParent);
    for (int k = 0; k < group - 1; ++k) {
        Object& divider = icon[k]->Owner();
        // With 4 segments of 99.5 each, the dividers stand at -110.5, -11 and 88.5.
        divider.LocalPosition({kBarWidth / float(group) * float(k + 1) + kBarLeft, divider.LocalPosition().y, 0});
    }
    ShowRow(bars, group, bar, barParent);
    // Reused segments still hold their old fill, which SetFill could never lower.
    for (int k = 0; k < group; ++k) bars[k]->fill = 0;
}

void LevelPercentBar::SetFill(int index, float fill) {
    bars.at(index)->fill = std::max(bars.at(index)->fill, Clamp01(fill));
}

}  // namespace talvor
