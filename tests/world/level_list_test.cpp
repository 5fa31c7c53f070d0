/*
 * Checks a level list built from its prototype: the marker follows the saved level and is compared
 * by position with the list's entries, while the progress bar is driven through Init, SetFill and
 * Finish and read back from its children.
 */
#include "core/save/game_data.h"
#include "core/save/set_info.h"
#include "engine/ui/image.h"
#include "tests/support/world_test.h"
#include "world/levels/level_percent_bar.h"

namespace talvor {
namespace {

using LevelListTest = WorldTest;

TEST_F(LevelListTest, TheMarkerStandsOnTheSavedLevelOrTheLastAndAppearsAfterASecond) {
    Ref<Object> list = Spawn("Prototypes/LevelList");
    GameData::levels.resize(6);
    // Saved level 1 belongs to Level_2; level 5 would need a sixth entry, so the marker stops at
    // Level_3.
    for (const auto& [level, entry] : {std::pair(1, "Levels/Level_2"), std::pair(5, "Levels/Level_3")}) {
        SetInfo::Game_Level(level);
        RunFrames(2);
        EXPECT_EQ(list->Find("Marker")->Position(), list->Find(entry)->Position());
    }
    EXPECT_FALSE(list->Find("Marker/Pin")->Active());
    RunFrames(60);
    EXPECT_TRUE(list->Find("Marker/Pin")->Active());
}

TEST_F(LevelListTest, TheBarReusesItsSegmentsAndFillsOnlyGrow) {
    Ref<LevelPercentBar> progress = Spawn("Prototypes/LevelList")->GetInChildren<LevelPercentBar>();
    progress->Init(6);
    progress->SetFill(0, 1);
    progress->Finish();
    // Of the six segments two stay on as children, hence the count of 6, but the image lookup
    // skips them. Segment 0 also starts again from empty.
    progress->Init(4);
    progress->SetFill(0, 0.5f);
    progress->SetFill(0, 0.2f);

    std::vector<float> dividers, fills;
    for (Ref<Image> icon : progress->iconParent->GetAllInChildren<Image>())
        dividers.push_back(icon->Owner().LocalPosition().x);
    for (Ref<Image> segment : progress->barParent->GetAllInChildren<Image>()) fills.push_back(segment->fill);
    EXPECT_EQ(dividers, (std::vector{-110.5f, -11.0f, 88.5f}));
    EXPECT_EQ(fills, (std::vector{0.5f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(progress->barParent->ChildCount(), 6);
}

}  // namespace
}  // namespace talvor
