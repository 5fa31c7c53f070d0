#include <set>

#include "combat/hero/player_controller.h"
#include "combat/loot/drop_manager.h"
#include "combat/spawning/enemy_spwaner.h"
#include "core/bars/bar_manager.h"
#include "core/text/language_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/element.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "items/store/equipment_manager.h"
#include "platform/prefs.h"
#include "platform/services/device.h"
#include "shop/sign_in/sign_in_manager.h"
#include "shop/tasks/task_tool.h"
#include "tests/world/story_test.h"
#include "world/hatchery/npc_pet.h"
#include "world/hub/npc.h"
#include "world/pets/pet_manager.h"

namespace talvor {
namespace {

class HubTest : public StoryTest {
protected:
    /// With every keeper freed.
    void Begin(int level) {
        Prepare([=] {
            SetInfo::PlayerLevel(level);
            for (NPCType keeper : {NPCType::Random_Skill, NPCType::Gift, NPCType::Box, NPCType::Compose})
                NPCManager::UnlockNpc(keeper, true);
        });
        StartPlaying();
    }
    /// The name that floats over a character or a place, and how much of it shows.
    static std::optional<float> Label(std::string_view text) {
        for (const Object* label : FindObject("NPCNameRoot")->Children())  // and the eggs' bars
            if (const Ref<Text> name = label->Get<Text>(); label->ActiveInScene() && name && name->Value() == text) {
                const Ref<OpacityGroup> group = label->Get<OpacityGroup>();
                return group ? group->alpha : 1.0f;
            }
        return std::nullopt;
    }
    static Object& Keeper(const std::string& name) { return *Room(0).Find("Npc (" + name + ") Variant(Clone)"); }
    /// An egg in each nest of the hatchery.
    void PrepareEggs() {
        Prepare([] {
            platform::Prefs::SetString(
                "PetSpwanerMessage",
                R"({"spwanPets":[{"id":60300,"curryTime":0},{"id":60301,"curryTime":0},{"id":60302,"curryTime":0}]})");
        });
    }
    /// Where the eggs' bars show, each with its parts.
    static std::vector<Area> EggBars() {
        std::vector<Area> bars;
        for (const Object* bar : FindObject("NPCNameRoot")->Children()) {
            if (!bar->ActiveInScene() || !bar->Get<EggBar>()) continue;
            Area shown = bar->Get<Rect>()->ScreenArea();
            for (const Object* part : bar->Children())
                if (const Ref<Rect> rect = part->Get<Rect>(); rect && part->ActiveInScene())
                    shown = {glm::min(shown.min, rect->ScreenArea().min), glm::max(shown.max, rect->ScreenArea().max)};
            bars.push_back(shown);
        }
        return bars;
    }
    static bool HasDot(const std::string& name) {
        return Keeper(name).Get<NamedNPC>()->nemaLabel->Owner().Child(0).Active();
    }
    static void LevelUp() { GameManager::instance->AddExp(GameManager::instance->GetMaxExp(0)); }
    /// Moves the chain to its first task of that type.
    static TaskMsg& SkipTo(TaskType type) {
        const auto found =
            std::ranges::find(TasksManager::tasksDic, type, [](auto& task) { return task.second.taskType; });
        SetInfo::TaskIndex(found->first);
        TaskTool::_instance->SetTask(TasksManager::GetTask());
        return found->second;
    }
    std::string Progress() { return TextAt("GamePanel/Task/Card/Line/Progress"); }
};

TEST_F(HubTest, TheKeepersNamesFollowALanguageChosenInTheSettings) {
    Begin(5);
    Wait(0.5f);
    const auto name = [](NPCType keeper) { return LanguageManager::GetTextByKey(LanguageKey::主页_28, int(keeper)); };
    Drive().Push("SetPanel");
    Wait(0.3f);
    for (const int language : {11, 0}) {  // German, and back
        LanguageManager::OnLanguageChanged(SetInfo::Language_ID = language);
        Wait(0.1f);
        for (NPCType keeper : {NPCType::Random_Skill, NPCType::Gift, NPCType::Box})
            EXPECT_TRUE(Label(name(keeper))) << name(keeper);
    }
}

TEST_F(HubTest, WhatElseStandsAtHomeFollowsALanguageChosenInTheSettings) {
    Prepare(
        [] { platform::Prefs::SetString("PetSpwanerMessage", R"({"spwanPets":[{"id":60300,"curryTime":3600}]})"); });
    Begin(5);
    Wait(1.5f);
    const Object& bars = BarManager::_instance->Owner();
    const auto text = [](LanguageKey key) { return LanguageManager::GetTextByKey(key); };
    const struct {
        const char* what;
        std::function<std::string()> shown, meant;
    } cases[] = {
        {"the task", [&] { return TextAt("GamePanel/Task/Card/Description"); },
         [&] { return text(TasksManager::GetTask()->taskDes); }},
        {"the hatchery",
         [] { return std::string(Label(NamedText("Hatchery_Title")) ? NamedText("Hatchery_Title") : ""); },
         [] { return NamedText("Hatchery_Title"); }},
        {"a hatched egg",
         [] {
             for (const Object* bar : FindObject("NPCNameRoot")->Children())
                 if (bar->ActiveInScene() && bar->Get<EggBar>()) return bar->Find("Timer")->Get<Text>()->Value();
             return std::string("no egg");
         },
         [&] { return text(LanguageKey::孵化完成); }},
        {"the words of a fight",
         [&] {
             BarManager::_instance->ShowSecKill(PlayerController::_instance->Owner(), "会心一击");
             return bars.Child(bars.ChildCount() - 1).Get<Text>()->font.Name();
         },
         [] { return std::string(SetInfo::Language_ID == LanguageManager::kSimplifiedChinese ? "Icons" : "Numbers"); }},
    };
    Drive().Push("SetPanel");
    Wait(0.3f);
    for (const int language : {11, 1, 0}) {  // German, Chinese, and back
        LanguageManager::OnLanguageChanged(SetInfo::Language_ID = language);
        Wait(0.1f);
        for (const auto& c : cases) EXPECT_EQ(c.shown(), c.meant()) << c.what << " in language " << language;
    }
}

TEST_F(HubTest, EachKeeperTalksOnceAndOpensHisPanel) {
    Begin(5);
    const std::pair<const char*, const char*> keepers[] = {{"技能", "SkillPanel"},   {"天赋", "RandomPanel"},
                                                           {"宝箱", "BoxPanel"},     {"转盘", "GiftPanel"},
                                                           {"合成", "ComposePanel"}, {"签到", "SignInPanel"}};
    for (const auto& [name, panel] : keepers) {
        SCOPED_TRACE(panel);
        const Vec3 stand = Keeper(name).Position();
        for (const bool first : {true, false}) {
            ASSERT_TRUE(WalkInto(stand));
            EXPECT_EQ(Read() > 0, first);
            EXPECT_EQ(TopPanel(), panel);
            EXPECT_FALSE(Playing());
            Wait(0.5f);
            Back();
        }
    }
}

TEST_F(HubTest, NamesFadeWhereTheyWouldSlipUnderTheHud) {
    Begin(2);
    // From the start the launch pad's name would lie beside the settings button; the talent keeper's, which once lay
    // under the bag, stands clear of the HUD.
    EXPECT_EQ(Label("Ring Flight"), 0.0f);
    EXPECT_EQ(Label("Talents"), 1.0f);
    EXPECT_EQ(Label("Lucky Wheel"), 1.0f);
    EXPECT_FALSE(Shows("Ring Flight"));
    ASSERT_TRUE(WalkTo({0, 0, 13}));
    ASSERT_TRUE(WalkTo({8, 0, 13}));
    Wait(2);
    EXPECT_EQ(Label("Ring Flight"), 1.0f);
    EXPECT_TRUE(Shows("Ring Flight"));
}

TEST_F(HubTest, NamesGiveWayToTheSticksRing) {
    // A name or an enemy's bar that came down onto the ring's rim read as part of the stick.
    Begin(2);
    for (const float z : {4.0f, 6.0f, 8.0f}) {
        ASSERT_TRUE(WalkTo({0, 0, z}));
        Wait(1.5f);
        const Area ring = FindInInterface("GamePanel/Joystick/Rest/Ring")->Get<Rect>()->ScreenArea();
        int shown = 0;
        for (const Object* name : FindObject("Bars/NPCNameRoot")->Children()) {
            const Ref<OpacityGroup> group = name->Get<OpacityGroup>();
            if (!name->ActiveInScene() || !name->Get<Text>() || !group || group->alpha == 0) continue;
            ++shown;
            EXPECT_TRUE(name->Get<Rect>()->ScreenArea().Within(ring).Empty())
                << name->Get<Text>()->Value() << " with the hero at z " << z;
        }
        EXPECT_GT(shown, 5);
    }
}

TEST_F(HubTest, NamesBarsAndTheHudsSideButtonsGiveWayToAPanelOrAWindowOverTheHud) {
    // Behind a panel's shade the world is a backdrop: at 1680 high the eggs' bars peeped out below the settings and the
    // offers' carousel, one of them between the carousel's page dots, and the names stood among a chest's rewards.
    options.height = 1680;
    PrepareEggs();
    Prepare([] { SetInfo::CanFlying(true); });  // which brings the blade spirit
    Begin(5);
    Wait(1);
    // How many of the names and bars, the hero's included, show at least that much.
    const auto showing = [](float least) {
        std::vector<const Object*> floating;
        for (const Object* item : FindObject("Bars")->Children())
            if (item->Name() == "NPCNameRoot")
                floating.insert(floating.end(), item->Children().begin(), item->Children().end());
            else
                floating.push_back(item);
        return std::ranges::count_if(floating, [&](const Object* item) {
            const Ref<OpacityGroup> group = item->Get<OpacityGroup>();
            return item->ActiveInScene() && group && group->alpha >= least;
        });
    };
    const auto seen = showing(1);
    EXPECT_GT(seen, 6) << "the keepers' names, the eggs' bars and the hero's";
    Drive().Push("SetPanel");
    Wait(0.5f);
    EXPECT_EQ(showing(0.01f), 0) << "behind the settings";
    Back();
    Wait(0.5f);
    EXPECT_EQ(showing(1), seen) << "back from the settings";
    Tap("GamePanel/Skills/Spirit/Button");
    Wait(0.5f);
    EXPECT_EQ(showing(0.01f), 0) << "behind the blade spirit's offer";
    // At 960 high the lower corner of the offer's window, and of the gift's, stood on the flight button, and the
    // spirit's button stood beside a chest's last choice as if it were one of its own.
    for (const char* aside : {"Button_Fly", "Skills/Spirit"})
        EXPECT_EQ(FindInInterface(fmt::format("GamePanel/{}", aside))->Get<OpacityGroup>()->alpha, 0) << aside;
    Tap("GamePanel/Skills/SpiritOffer/Window/Close");
    Wait(0.5f);
    EXPECT_EQ(showing(1), seen) << "back from the offer";
    for (const char* aside : {"Button_Fly", "Skills/Spirit"})
        EXPECT_EQ(FindInInterface(fmt::format("GamePanel/{}", aside))->Get<OpacityGroup>()->alpha, 1) << aside;
}

TEST_F(HubTest, ANameNearTheScreensSideStandsWholeOnIt) {
    // At 1680 high the Skills master stands at the start by the left edge and the wheel's and the calendar's keepers
    // by the right, where the calendar's red dot stood past the edge; the names of characters off the screen stay
    // off it.
    for (const int height : {1680, 1280}) {  // the calendar's keeper stands on the first visit of the day
        options.height = height;
        Begin(5);
        Wait(1);
        int seen = 0;
        for (const Object* label : FindObject("NPCNameRoot")->Children())
            if (const Ref<Text> name = label->Get<Text>(); label->ActiveInScene() && name && !name->Value().empty()) {
                Area area = label->Get<Rect>()->ScreenArea();
                if (area.max.x < 0 || area.min.x > engine::Screen::Width()) continue;
                if (const Object& dot = label->Child(0); dot.ActiveInScene())
                    area.max.x = std::max(area.max.x, dot.Get<Rect>()->ScreenArea().max.x);
                ++seen;
                EXPECT_GE(area.min.x, 0) << name->Value() << " at " << height;
                EXPECT_LE(area.max.x, engine::Screen::Width()) << name->Value() << " at " << height;
            }
        EXPECT_GT(seen, 3) << height;
        Quit();
    }
}

TEST_F(HubTest, TheBarsOfEggsInTheNestsStandWholeOnTheTallestScreen) {
    // With the outer nests 3.6 to the sides of the hatchery, at 1680 high their bars stood partly past the screen's.
    options.height = 1680;
    PrepareEggs();
    Begin(5);
    Wait(1.5f);
    const std::vector<Area> bars = EggBars();
    for (const Area& shown : bars) {
        EXPECT_GE(shown.min.x, 0);
        EXPECT_LE(shown.max.x, engine::Screen::Width());
    }
    EXPECT_EQ(bars.size(), 3);
}

TEST_F(HubTest, TheBarsOfEggsInTheNestsStandApartOnTheShortestScreenInEveryLanguage) {
    // At 960 high the nests stand some 160 apart; there the German, Spanish, Japanese and Chinese words for a hatched
    // egg, longer than the bar, made it overlap its neighbour's clock, and even the English bars stood 9 apart.
    constexpr float kGap = 12;
    options.height = 960;
    for (const char* locale : {"en", "zh_CN", "zh_TW", "ja", "ko", "th", "id", "vi", "es", "de", "fr"}) {
        platform::Device::Language(locale);
        PrepareEggs();
        Begin(5);
        Wait(1.5f);
        std::vector<Area> bars = EggBars();
        std::ranges::sort(bars, {}, [](const Area& bar) { return bar.min.x; });
        ASSERT_EQ(bars.size(), NPCPet::kNests) << locale;
        for (size_t next = 1; next < bars.size(); ++next)
            EXPECT_GE(bars[next].min.x - bars[next - 1].max.x, kGap - 0.5f) << locale << ", bar " << next;
        Quit();
    }
    platform::Device::Language("");
}

TEST_F(HubTest, OnTheShortestScreenEveryKeepersNameStandsOverHimAndApartInEveryLanguage) {
    // At 960 high the Thai, Indonesian, Vietnamese and German names of the calendar's keeper, too long to stand left
    // of the Map button beside the hatchery's name and its red dot, stepped down two of their heights, over the bunny's
    // face. The box merchant's name with its red dot, wider than the gap between the task and the Bag button in
    // English and German, faded there.
    constexpr float kMostDown = 16;  // what the smith's name steps down from the task, which still clears his head
    options.height = 960;
    Prepare(SignInManager::QuitGame);
    Prepare([] { SetInfo::Gem_Free(100); });
    Begin(5);
    ASSERT_TRUE(HasDot("宝箱"));
    for (const int language : {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12}) {
        SetInfo::Language_ID = language;
        LanguageManager::OnLanguageChanged(language);
        Wait(1.5f);
        std::vector<std::pair<std::string, Area>> names;
        for (const char* who : {"技能", "天赋", "宝箱", "转盘", "合成", "签到"}) {
            const NamedNPC& keeper = *Room(0).Find(fmt::format("Npc ({}) Variant(Clone)", who))->Get<NamedNPC>();
            const Object& name = keeper.nemaLabel->Owner();
            Area area = name.Get<Rect>()->ScreenArea();  // with its red dot
            if (const Object& dot = name.Child(0); dot.ActiveInScene())
                area = {glm::min(area.min, dot.Get<Rect>()->ScreenArea().min),
                        glm::max(area.max, dot.Get<Rect>()->ScreenArea().max)};
            const std::string where = fmt::format("{} in language {}", name.Get<Text>()->Value(), language);
            EXPECT_EQ(name.Get<OpacityGroup>()->alpha, 1.0f) << where;
            const float point = Camera::Main()->WorldToScreen(keeper.Position() + kUp * keeper.namePoint).y;
            EXPECT_GE(name.Get<Rect>()->ScreenArea().Centre().y, point - kMostDown) << where << ": over his head";
            for (const auto& [other, shown] : names)
                EXPECT_TRUE(area.Within(shown).Empty()) << where << " and " << other;
            names.emplace_back(where, area);
        }
    }
}

TEST_F(HubTest, TheNestsAndTheirBarsStandClearOfTheSticksRingOnEveryScreen) {
    // At 960 high the middle nest lay under the ring with its egg's bar, and at 1280 and 1680 its front lay on it.
    constexpr float kGap = 12;
    for (const int height : {960, 1280, 1680}) {
        options.height = height;
        PrepareEggs();
        Begin(5);
        Wait(1.5f);
        const Area ring = FindInInterface("GamePanel/Joystick/Rest/Ring")->Get<Rect>()->ScreenArea();
        const float radius = ring.Size().x / 2;
        const NPCPet& hatchery = *PetManager::_instance()->petnpc;
        for (int nest = 0; nest < NPCPet::kNests; ++nest) {
            const Vec2 at(Camera::Main()->WorldToScreen(hatchery.GetPos(nest)));
            EXPECT_GT(Distance(at, ring.Centre()), radius + kGap) << "nest " << nest << " at " << height;
        }
        const std::vector<Area> bars = EggBars();
        for (const Area& shown : bars) {
            const Vec2 nearest = glm::clamp(ring.Centre(), shown.min, shown.max);
            EXPECT_GT(Distance(nearest, ring.Centre()), radius + kGap) << "a bar at " << height;
        }
        EXPECT_EQ(bars.size(), NPCPet::kNests) << height;
        Quit();
    }
}

/// He stands on the screen from his feet to his shoulders, so far to each side of his middle.
void ExpectWhole(const NamedNPC& keeper, const std::string& where, float halfWidth = 1.1f) {
    constexpr float kOverHead = 0.8f;
    for (const float side : {-halfWidth, halfWidth})
        for (const float up : {0.0f, keeper.namePoint - kOverHead}) {
            const float x = Camera::Main()->WorldToScreen(keeper.Position() + Vec3(side, up, 0)).x;
            EXPECT_TRUE(x >= 0 && x <= engine::Screen::Width()) << where << ": cut at the side";
        }
}

TEST_F(HubTest, EveryKeepersNameShowsOverHimFromTheStartAndHeStandsClearOfTheStick) {
    // At 1280 high the Skills keeper's name stood under the double-experience button and faded, at 960 under the
    // task, and at 1680 under the button's time; at 960 the box merchant's stood in the corner of the task and the
    // gems. At 1680 the talent keeper stood behind the Shop and Map buttons, at 960 the smith behind the task, and
    // there the wheel's keeper showed only his head above the stick's ring. At 1680 the Skills master stood cut by the
    // left side, and the wheel's and the calendar's keepers by the right; and from the revive ring the Skills master
    // stood cut by the left side to his face, and the talent keeper by the right.
    constexpr float kGap = 12;
    const char* const controls[] = {
        "Offers/DoubleExp",      "Offers/Button_Vip",    "Task/Card",          "Gems", "Coins", "Bt_Group/Button_Bag",
        "Bt_Group/Button_Skill", "Bt_Group/Button_Shop", "Bt_Group/Button_Map"};
    for (const int height : {960, 1280, 1680}) {
        options.height = height;
        // On any day but the cycle's first the calendar's keeper comes back only after a visit of two minutes.
        Prepare(SignInManager::QuitGame);
        Begin(5);
        Wait(2.5f);
        const Area ring = FindInInterface("GamePanel/Joystick/Rest/Ring")->Get<Rect>()->ScreenArea();
        for (const char* who : {"技能", "天赋", "宝箱", "转盘", "合成", "签到"}) {
            const Ref<Object> found = Room(0).Find(fmt::format("Npc ({}) Variant(Clone)", who));
            ASSERT_TRUE(found) << who << " at " << height;
            const NamedNPC& keeper = *found->Get<NamedNPC>();
            const Object& name = keeper.nemaLabel->Owner();
            const std::string where = fmt::format("{} at {}", name.Get<Text>()->Value(), height);
            EXPECT_EQ(name.Get<OpacityGroup>()->alpha, 1.0f) << where;
            Area area = name.Get<Rect>()->ScreenArea();  // with its red dot
            if (const Object& dot = name.Child(0); dot.ActiveInScene()) {
                const Area shown = dot.Get<Rect>()->ScreenArea();
                area = {glm::min(area.min, shown.min), glm::max(area.max, shown.max)};
            }
            for (const char* control : controls) {
                const Area near =
                    FindInInterface(std::string("GamePanel/") + control)->Get<Rect>()->ScreenArea().Grown(kGap);
                EXPECT_TRUE(area.Within(near).Empty()) << where << ": by " << control;
            }
            const float over = Camera::Main()->WorldToScreen(keeper.Position() + kUp * keeper.namePoint).x;
            EXPECT_GE(over, area.min.x) << where << ": over its keeper";
            EXPECT_LE(over, area.max.x) << where << ": over its keeper";
            const Vec2 feet(Camera::Main()->WorldToScreen(keeper.Position()));
            EXPECT_GT(Distance(feet, ring.Centre()), ring.Size().x / 2 + kGap) << where << ": by the stick";
            ExpectWhole(keeper, where);
        }
        // From the revive ring, where the two beside the court stand nearest the camera, the talent keeper shows whole
        // and the Skills master from his middle: nearer the court his name would stand on the smith behind him.
        Drive().Place({0, 0, 9.7f});
        Wait(3);
        for (const auto& [who, halfWidth] : {std::pair("天赋", 1.1f), {"技能", 0.0f}})
            ExpectWhole(*Room(0).Find(fmt::format("Npc ({}) Variant(Clone)", who))->Get<NamedNPC>(),
                        fmt::format("{} from the revive ring at {}", who, height), halfWidth);
        Quit();
    }
}

TEST_F(HubTest, ANameThatStepsAsideMovesCalmlyAsTheHeroWalksRoundHome) {
    // At 960 high a name jumped in one frame when its nearest step changed, Daily Gifts by 88 sideways and 80 up;
    // then, gliding to its new step, a name faded where it passed over a control, Treasure Boxes at 1280 for a
    // tenth of a second.
    constexpr float kMostInAFrame = 20;  // what the camera moves it, and its step's own pace
    for (const int height : {960, 1280}) {
        options.height = height;
        Begin(5);
        Wait(2.5f);
        const Vec2 thumb(360, 300);
        Input::PostPointer({PointerEvent::Kind::Press, 0, thumb});
        std::map<std::string, Vec2> last;
        std::map<std::string, float> shown;
        std::map<std::string, int> fading;  // since when
        float most = 0;
        std::string where, faded;
        for (int frame = 0; frame < 600; ++frame) {
            const float turn = frame * 0.035f;  // once round in some 3 seconds, inside the ring of keepers
            Input::PostPointer({PointerEvent::Kind::Move, 0, thumb + 120.0f * Vec2(std::sin(turn), std::cos(turn))});
            Wait(Clock::kFrameSeconds);
            ASSERT_EQ(TopPanel(), "GamePanel") << height << " in frame " << frame;
            for (const char* who : {"技能", "天赋", "宝箱", "转盘", "合成", "签到"}) {
                const Ref<Object> found = Room(0).Find(fmt::format("Npc ({}) Variant(Clone)", who));
                if (!found) continue;
                const NamedNPC& keeper = *found->Get<NamedNPC>();
                const Object& name = keeper.nemaLabel->Owner();
                const Vec3 point = Camera::Main()->WorldToScreen(keeper.Position() + kUp * keeper.namePoint);
                const Vec2 step = Vec2(name.Position()) - Vec2(point);
                const float alpha = name.Get<OpacityGroup>()->alpha;
                if (const auto seen = last.find(who); seen != last.end()) {
                    if (Distance(seen->second, step) > most) {
                        most = Distance(seen->second, step);
                        where = fmt::format("{} in frame {}", name.Get<Text>()->Value(), frame);
                    }
                    // A name that starts to fade and shows whole again before it has gone blinks.
                    if (alpha < 1 && alpha < shown[who] && !fading.contains(who)) fading[who] = frame;
                    if (alpha == 0) fading.erase(who);
                    if (alpha == 1 && fading.contains(who)) {
                        faded = fmt::format("{} in frames {} to {}", name.Get<Text>()->Value(), fading[who], frame);
                        fading.erase(who);
                    }
                }
                last[who] = step;
                shown[who] = alpha;
            }
        }
        Input::PostPointer({PointerEvent::Kind::Release, 0, thumb});
        EXPECT_LE(most, kMostInAFrame) << height << ": " << where;
        EXPECT_EQ(faded, "") << height;
        Quit();
    }
}

TEST_F(HubTest, BackAtTheStartEveryNameStandsWhereItStoodBeforeAWalk) {
    // At 1680 high a name kept the step aside that it had taken on the way, though a shorter one on the same side of
    // the control would do: Compose came back 31 units from where it had stood, high over its smith's head.
    constexpr float kNear = 4;
    options.height = 1680;
    Begin(5);
    Wait(2.5f);
    const auto names = [] {
        std::map<std::string, Vec2> shown;
        for (const Object* label : FindObject("NPCNameRoot")->Children())
            if (const Ref<Text> name = label->Get<Text>(); label->ActiveInScene() && name && !name->Value().empty())
                shown[name->Value()] = Vec2(label->Position());
        return shown;
    };
    const std::map<std::string, Vec2> before = names();
    for (const Vec3& stop : {Vec3(0, 0, 9), Vec3(0), Vec3(-2, 0, -1.5f), Vec3(1.5f, 0, -1.5f), Vec3(0)})
        ASSERT_TRUE(WalkTo(stop));
    Drive().Place(Vec3(0));
    Wait(2.5f);
    const std::map<std::string, Vec2> after = names();
    for (const auto& [name, at] : before) {
        ASSERT_TRUE(after.contains(name)) << name;
        EXPECT_LE(Distance(after.at(name), at), kNear) << name;
    }
}

TEST_F(HubTest, AGateOpensAtALevelUpAndDotsFollowWhatCanBeDone) {
    Begin(2);
    EXPECT_FALSE(FindObject("TestEquipment(Clone)"));
    EXPECT_TRUE(Label("Lv.4 to unlock"));
    EXPECT_FALSE(Approach(
        Keeper("宝箱").Position(), [] { return !Playing(); }, 5));

    SetInfo::Gem_Free(10);
    SetInfo::RollCount(3);
    SetInfo::Coin_Free(2399);
    Wait(1.1f);
    EXPECT_FALSE(HasDot("宝箱"));
    EXPECT_FALSE(HasDot("转盘"));
    EXPECT_TRUE(HasDot("技能"));
    EXPECT_TRUE(HasDot("天赋"));

    SetInfo::Coin_Free(2400);
    LevelUp();
    ASSERT_TRUE(Approach(Hero().Position(), Playing));
    Wait(1.1f);
    EXPECT_FALSE(Shows("to unlock"));
    EXPECT_TRUE(HasDot("宝箱"));
    EXPECT_TRUE(HasDot("转盘"));
}

TEST_F(HubTest, TheCatWaitsAtABridgeUntilTheHeroHasWalkedOn) {
    Begin(2);
    const Ref<Object> cat = Keeper("转盘");
    const Vec3 home = cat->Position();
    SetInfo::FreeRole = true;
    NPCManager::instance->ShowRoleNPC({0, 0, -5}, {});
    Wait(0.5f);
    EXPECT_TRUE(Shows("free spin"));
    ASSERT_TRUE(WalkTo({0, 0, 18}));
    EXPECT_FALSE(Shows("free spin"));
    EXPECT_LT(Distance(Keeper("转盘").Position(), home), 0.01f);
    EXPECT_FALSE(SetInfo::FreeRole);
}

TEST_F(HubTest, TheRingHealsAtOnceAndThenEverySecond) {
    Begin(0);
    const int64_t step = int64_t(float(Hero().maxHP) * 0.3f);
    Hero().curryHp = 1;
    ASSERT_TRUE(Approach({0, 0, 9.7f}, [] { return Hero().curryHp > 1; }));
    EXPECT_EQ(Hero().curryHp, 1 + step);
    Wait(1);
    EXPECT_EQ(Hero().curryHp, 1 + 2 * step);
}

TEST_F(HubTest, TheHeroWalksRoundThePondAndNeverOverItsWater) {
    StartPlaying();
    const Vec3 pond(9.5f, 0, -10.5f), beyond = pond + Vec3(0, 0, -6);
    Hero().Position(pond + Vec3(0.4f, 0, 5));
    Wait(0.2f);
    float nearest = From(pond);
    for (int step = 0; step < 40 && From(beyond) > 1; ++step) {
        Steer(beyond);
        nearest = std::min(nearest, From(pond));
    }
    EXPECT_GT(nearest, 3.1f);
    EXPECT_LT(From(beyond), 1) << "he came round it";
}

using TaskTest = HubTest;

TEST_F(TaskTest, AHuntCountsOnlyItsPreyAcrossARestartAndPaysOnce) {
    Begin(0);
    const TaskMsg hunt = SkipTo(TaskType::击杀指定怪物);
    DropManager::EnemyDieAction(hunt.targetID + 100'000);
    DropManager::EnemyDieAction(hunt.targetID);
    Quit();
    StartPlaying();
    EXPECT_EQ(Progress(), "1/4");

    Tap(kTaskCard);
    Wait(0.1f);
    EXPECT_FALSE(FindObject("ArrawGo(Clone)"));
    Tap(kTaskCard);
    Wait(9.5f);
    EXPECT_GT(FindObject("ArrawGo(Clone)")->Forward().z, 0.99f);
    Wait(1);
    EXPECT_FALSE(FindObject("ArrawGo(Clone)"));

    for (int kill = 0; kill < 3; ++kill) DropManager::EnemyDieAction(hunt.targetID);
    Tap(kTaskCard);
    Tap(kTaskCard);
    EXPECT_EQ(EquipmentManager::GetMatSize(hunt.awardID), hunt.awardCount);
    EXPECT_EQ(SetInfo::TaskIndex(), hunt.taskID + 1);
    EXPECT_THAT(Progress(), testing::StartsWith("0/"));
}

TEST_F(TaskTest, ALockedTaskOpensAtItsLevelAndTheChainsEndIsReportedOnce) {
    Begin(11);
    SetInfo::Compose_4(true);
    SkipTo(TaskType::合成指定品质);
    EXPECT_EQ(TextAt("GamePanel/Task/Card/Lock/Level"), "Lv.13");
    Tap(kTaskCard);
    LevelUp();
    ASSERT_TRUE(Approach(Hero().Position(), Playing));
    EXPECT_EQ(Progress(), "1/1") << "it was composed before";

    SetInfo::TaskIndex(int(TasksManager::tasksDic.size()));
    for (int run = 0; run < 2; ++run) {
        Quit();
        StartPlaying();
        EXPECT_EQ(Progress(), "");
    }
    const std::string events = Events();
    EXPECT_NE(events.find("is_task_complete"), std::string::npos);
    EXPECT_EQ(events.find("is_task_complete"), events.rfind("is_task_complete"));
}

TEST_F(TaskTest, EachFeatureIsTaughtOnlyOnceItsKeeperIsFree) {
    Begin(0);
    // Where each keeper is freed: the drop id of the kill, or for the cat, who meets the hero, his room.
    constexpr int kRoom = 100'000;
    const std::map<TaskType, int> freedBy{{TaskType::抽取天赋, 201017},
                                          {TaskType::开启宝箱, 601019},
                                          {TaskType::合成装备, 1601029},
                                          {TaskType::合成指定品质, 1601029},
                                          {TaskType::开启转盘, 7 * kRoom}};
    std::set<int> hunted;  // Drop ids, and the rooms of kill tasks.
    for (const auto& [id, task] : TasksManager::tasksDic) {
        SCOPED_TRACE(id);
        if (const auto cue = freedBy.find(task.taskType); cue != freedBy.end()) {
            EXPECT_TRUE(hunted.contains(cue->second));
        }
        if (task.taskType == TaskType::击杀指定怪物) hunted.insert({task.targetID, task.targetID / kRoom * kRoom});
    }
}

TEST_F(TaskTest, EveryTaskFitsItsCardAndItsTargetStandsOnFreeGround) {
    Begin(30);
    Wait(1);
    EXPECT_GE(TasksManager::tasksDic.size(), 40u);
    std::set<TaskType> types;
    for (auto& [id, task] : TasksManager::tasksDic) {
        SCOPED_TRACE(id);
        types.insert(task.taskType);
        TaskTool::_instance->SetTask(&task);
        Wait(0.05f);
        ExpectTidyScreen();
        // A hunt's prey stands in its room, whether or not an arrow can point there.
        if (task.taskType == TaskType::击杀指定怪物) {
            const auto spawnsPrey = [prey = task.targetID](const Ref<Object>& point) {
                return point->Get<EnemySpwaner>()->dropID == prey;
            };
            EXPECT_TRUE(
                std::ranges::any_of(MapManager::instance->rooms.at(task.targetID / 100'000)->enemyPos, spawnsPrey));
        }
        if (task.arrawTarget == ArrawTarget::none) continue;

        const Ref<Object> target = TaskTool::getArrarPos(task.arrawTarget);
        ASSERT_TRUE(target);
        if (const Ref<RoomModel> room = target->GetInParents<RoomModel>()) {
            EXPECT_LT(Distance(target->Position(), room->Position()), 19);
        }
        EXPECT_TRUE(Physics::Raycast(target->Position() + kUp, -kUp, 2, LayerBit("Ground")));
        EXPECT_TRUE(Physics::OverlapSphere(target->Position() + kUp, 1, LayerBit("Tree")).empty());
    }
    EXPECT_EQ(types.size(), EnumTableOf<TaskType>().Members().size());
}

}  // namespace
}  // namespace talvor
