/*
 * Walks through the game's screens in one language after another and checks at each stop that the
 * interface is tidy. A test hands InEveryLanguage a tour, which brings up a screen by a push, a
 * tap or a direct call; Look then waits and checks, and Close or CloseAll clears the way for the
 * next stop. The game starts once per test, not once per language, so the bags, the purse and the
 * panel stack carry over, and a tour has to leave the stack as it found it.
 */
#include <set>

#include "core/hud/skill_msg_ui.h"
#include "core/panels/base_panel.h"
#include "core/panels/dialog_panel.h"
#include "core/panels/ui_manager.h"
#include "core/run/game_manager.h"
#include "core/save/set_info.h"
#include "core/text/language_manager.h"
#include "core/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "items/chests/chest_manager.h"
#include "items/screens/equ_panel.h"
#include "items/store/equipment_manager.h"
#include "platform/services/services.h"
#include "shop/ads/ad_manager.h"
#include "shop/store/shop_manager.h"
#include "shop/tasks/task_tool.h"
#include "tests/support/game_test.h"
#include "world/story/dialog_box.h"

namespace talvor {
namespace {

using Store = EquipmentManager;

// The numbers have gaps, as 6 and 8 are left out, so a plain count from 0 to 12 cannot replace the
// list.
constexpr int kDeviceLanguages[] = {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12};

/// Tours the screens once in each language that a device can select. The parameter is the screen's height.
class LanguagesTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        options.height = GetParam();
        // Set once per test: whatever the tour spends in one language is missing from the purse in
        // the next.
        Prepare([] {
            SetInfo::PlayerLevel(66);
            SetInfo::CanFlying(true);
            SetInfo::Coin_Free(888'880'000);
            SetInfo::Gem_Free(88'880);
        });
        StartPlaying();
    }

    void InEveryLanguage(const std::function<void()>& tour) {
        for (int language : kDeviceLanguages) {
            // Names the language in each failure of the tour, which would otherwise look the same
            // in all eleven rounds.
            SCOPED_TRACE(fmt::format("language {}", language));
            SetInfo::Language_ID = language;
            LanguageManager::OnLanguageChanged(language);
            tour();
        }
    }

    // The wait comes before the check, so that a panel has time to open. Callers pass seconds for
    // long animations and 0.02 where just a text or a scroll position has changed.
    void Look(float after = 0.35f) {
        Wait(after);
        ExpectTidyScreen();
    }

    /// Also at the rest of the top panel's lists.
    void LookThrough() {
        Look();
        for (const Ref<ScrollView>& list : UIManager::Instance().Top()->Owner().GetAllInChildren<ScrollView>()) {
            // Content 2500 high in a viewport of 1000 makes 3 pages: the first was seen above, and
            // the loop scrolls to 0.5 and then to 0. A list that fits makes one page at most, so
            // the loop is skipped and the division by pages - 1 never meets a zero.
            const int pages = int(std::ceil(list->Content().Height() / list->Viewport().Height()));
            for (int page = 1; page < pages; ++page) {
                list->Scroll({0, 1 - float(page) / float(pages - 1)});
                Look(0.02f);
            }
        }
    }

    /// Looks at what a tap on the top panel's button of that name brings up.
    void LookBehind(std::string_view name, float after = 0.35f) {
        for (const InterfaceItem& item : ListInterface()) {
            // Spawned objects carry "(Clone)" in their names; it is cut off here, so callers give
            // the plain name.
            if (!item.tappable || Replace(item.object->Name(), "(Clone)", "") != name) continue;
            Tap(item.path);
            // Stops at the first match, because the tap may change the screen that the list was
            // taken from.
            return Look(after);
        }
        ADD_FAILURE() << TopPanel() << " has no control " << name;
    }

    /// For a screen of random rewards: gives the first label that names an item each other name in turn.
    void LookWithEveryItemName() {
        // A set, so that a name shared by several items is looked at once.
        std::set<std::string> names;
        for (const auto& [id, item] : Store::EquipmentDic) names.insert(item.equName());
        for (const InterfaceItem& item : ListInterface()) {
            if (item.covered || item.textSize == 0 || !names.contains(item.text)) continue;
            for (const std::string& name : names) {
                // The label is not set back, and shows the last name of the set until its panel
                // goes or rewrites it.
                item.object->Get<Text>()->Value(name);
                Look(0.02f);
            }
            return;
        }
        ADD_FAILURE() << TopPanel() << " names no item";
    }

    static void Close() { UIManager::Instance().PopPanel(); }
    // Leaves the bottom panel on the stack, so that the next push or tap starts from there.
    void CloseAll() {
        while (UIManager::Instance().StackCount() > 1) Close();
        Wait(0.05f);
    }
};

TEST_P(LanguagesTest, PanelsAreTidy) {
    InEveryLanguage([&] {
        // The last weapon of the list stays in the hero's hand for the rest of the tour.
        for (int weapon : {20000, 20100, 20200}) {
            Store::EquipmentByData(weapon, slot::kWeapon);
            Look();
        }
        Tap("GamePanel/Skills/Spirit/Button");
        Look();
        // By its path the offer is a part of GamePanel, so it is shut with its own button and not
        // by popping a panel.
        Tap("GamePanel/Skills/SpiritOffer/Window/Close");

        for (const char* panel :
             {"PausePanel", "SetPanel", "SkillPanel", "EquPanel", "ComposePanel", "SplitPanel", "PetPanel", "ShopPanel",
              "RandomPanel", "GiftPanel", "BoxPanel", "SignInPanel", "HomeGiftPanel", "MapPanel", "GDRP"}) {
            Drive().Push(panel);
            LookThrough();
            CloseAll();
        }
        for (int page : {-1, 0}) {
            GameManager::instance->ShowPage(page);
            Look();
            CloseAll();
        }
        Drive().Push("LevelUpPanel");
        Look(1.5f);
        CloseAll();
        Drive().Push("RevivePanel");
        Look();
        CloseAll();

        // Switched on by hand, without what brings it up in play, and switched off again so that
        // it does not lie over the screens that follow.
        const Ref<Object> review = FindInInterface("Review/Prompt");
        review->Active(true);
        Look();
        review->Active(false);
        platform::services::Store().Purchase(ShopManager::GetId(0));
        Look();
        Back();
        AdManager::_instance()->ShowRewardVideo(VideoAdEnum::FREE_Coin);
        // The video gets four seconds before the look, and is then skipped so that the next
        // language does not begin behind it.
        Look(4);
        SkipVideo();
    });
}

TEST_P(LanguagesTest, RewardsAreTidy) {
    InEveryLanguage([&] {
        // Starts each language with an empty equipment bag, whatever the last tour left in it.
        Store::equipmentInBag.clear();
        Drive().Push("RandomPanel");
        for (const Object* talent : FindInInterface("RandomPanel/Body/Board/Talents")->Children()) {
            if (!talent->Get<Button>()) continue;
            LookBehind(talent->Name());
            // A tap near the screen's corner puts away what the talent brought up, before the next
            // talent is looked for.
            Drive().Tap(Vec2(10, 10));
        }
        LookBehind("Awaken", 7);
        CloseAll();
        Drive().Push("GiftPanel");
        LookBehind("Paid", 7);
        CloseAll();
        Drive().Push("BoxPanel");
        Tap("BoxPanel/Body/Ten/Buy");
        Wait(7);
        LookWithEveryItemName();
        CloseAll();

        ChestManager::_instance->Show(kForward * 3.0f, 1, 0, true, 0);
        // The chest's panel comes up some time after Show. If it does not, the assertion leaves
        // this lambda alone: the rest of the tour is dropped, and the next language still has its
        // turn.
        ASSERT_TRUE(WaitUntil([&] { return TopPanel() == "ChestPanel"; }, 15));
        Wait(0.6f);
        LookWithEveryItemName();
        LookBehind("Card_0", 0.6f);
        LookBehind("Claim", 4);
        CloseAll();
    });
}

TEST_P(LanguagesTest, ItemsAreTidy) {
    // Each kind of equipment with its skill locked and at its longest, three alike to compose, and every material.
    for (const auto& [id, item] : Store::EquipmentDic)
        if (item.itemType != ItemsType::装备 && id >= item_id::kStone) Store::AddItem(id, 5, 1);
    // The materials are given once, before the first language, since no tour empties their bag;
    // the equipment bag is cleared and refilled within the tour.
    InEveryLanguage([&] {
        for (const auto& [id, item] : Store::EquipmentDic) {
            // Of the equipment, just the ids that end in 0 or 7 are shown: 20100 and 20107 pass,
            // 20103 does not.
            if (item.itemType != ItemsType::装备 || (id % 10 != 0 && id % 10 != 7)) continue;
            Store::equipmentInBag.clear();
            Store::AddItem(id, 1, 12);
            // Close takes off one panel, the message, so EquPanel is found on top again in the
            // next round and is not pushed a second time.
            if (TopPanel() != "EquPanel") Drive().Push("EquPanel");
            // The bag was emptied before the one item went in, so that item is at index 0. The
            // first argument is 0 here for equipment and 1 below for materials.
            FindComponent<EquPanel>()->ShowMessagePanel(0, 0);
            LookThrough();
            Close();
        }
        for (int index = 0; index < std::ssize(Store::materialsInBag); ++index) {
            FindComponent<EquPanel>()->ShowMessagePanel(1, index);
            Look();
            Close();
        }
        CloseAll();

        Store::equipmentInBag.clear();
        for (int copy = 0; copy < 3; ++copy) Store::AddItem(20103, 1, 12);
        Drive().Push("EquPanel");
        Wait(0.3f);
        LookBehind("Info");
        LookBehind("Close");
        LookBehind("Cell0");
        LookBehind("Reset");
        CloseAll();
        Drive().Push("ComposePanel");
        Wait(0.3f);
        // All three copies have to be picked before Compose is tapped.
        for (const char* control : {"Cell0", "Cell1", "Cell2"}) LookBehind(control);
        LookBehind("Compose", 2);
        CloseAll();
        Drive().Push("PetPanel");
        Wait(0.3f);
        LookBehind("Egg");
        CloseAll();
    });
}

TEST_P(LanguagesTest, TasksTalksAndQuestionsAreTidy) {
    InEveryLanguage([&] {
        // Tasks that share a description are shown once. The set belongs to the tour, so it is
        // empty again for every language.
        std::set<LanguageKey> seen;
        for (auto& [id, task] : TasksManager::tasksDic) {
            if (!seen.insert(task.taskDes).second) continue;
            TaskTool::_instance->SetTask(&task);
            Look(0.02f);
        }
        for (const auto& [id, lines] : TasksManager::dialogDatasDic) {
            DialogBox::_instance()->ShowDialog(&lines, FindObject("Canvas"));
            // Looks first and steps on afterwards: with three lines it sees each of them, and the
            // third step goes past the last one.
            for (size_t line = 0; line < lines.size(); ++line) {
                Look(0.05f);
                DialogBox::_instance()->NettDialog();
            }
        }
        using enum LanguageKey;
        for (LanguageKey title : {签到_标题, 补签_标题, 副本_进入_标题, 副本_退出_标题}) {
            // The dialog's four texts are read at offsets 0 to 3 from the title's key.
            const auto text = [&](int offset) { return LanguageManager::GetTextByKey(title, offset); };
            DialogPanel::_instance()->Show(
                text(0), text(1), text(2), text(3), [](bool) {}, true, true);
            Look();
            DialogPanel::_instance()->close();
        }
        for (LanguageKey toast : {孵化提示, 解救剑灵, 技能解锁1}) {
            SkillMsgUI::_instance->ShowSkill(LanguageManager::GetTextByKey(toast));
            Look();
            // Together with the look this gives a toast more than three seconds before the next
            // one is shown.
            Wait(3);
        }
    });
}

// Every test above runs once for each height, which also ends its name, as in PanelsAreTidy/960.
INSTANTIATE_TEST_SUITE_P(Height, LanguagesTest, testing::Values(960, 1280, 1680), testing::PrintToStringParamName());

}  // namespace
}  // namespace talvor
