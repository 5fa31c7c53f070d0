/*
 * Checks the store of equipment and materials: adding, wearing, levelling, composing, and what is
 * left after a restart. The fixture fills two small tables, and Start passes them as JSON to
 * Store::Init, which also reads the saved bag, worn items and materials. A second call of Start
 * therefore plays a restart. The store's state is static, and many calls name an item by its
 * position in the bag, so the order of the calls within a test matters. A test begins with the
 * three weapons that a new player gets.
 */
#include "combat/hero/player_controller.h"
#include "tests/items/items_test.h"

namespace talvor {
namespace {

using namespace testing;
using Store = EquipmentManager;
using enum AttributeType;
using enum BagItemType;
using Levels = std::vector<std::pair<int, int>>;

/// The store on small tables of its own, so that tuning the game's tables does not move these figures.
class EquipmentStore : public engine::WorldTest {
protected:
    void SetUp() override {
        // At level 4 an item has grown three times. From 100 with 0.1, multiply gives 100 + 3 * 10
        // = 130 and multiplyCurry gives 100 * 1.1 * 1.1 * 1.1 = 133.1. From 10 with 2, add gives
        // 16.
        attributeTable.data = {
            {1, 100, 攻击力, 0, GrowthType::multiply, 0.1f},
            {2, 10, 攻击力, 0, GrowthType::add, 2},
            {3, 100, 暴击, 0, GrowthType::multiplyCurry, 0.1f},
            {4, 10.6f, 血量, 0, GrowthType::none},
            {5, 10.6f, 生命恢复, 0, GrowthType::none},
            {6, 30, 宠物攻击, 0, GrowthType::none},
            {7, 50, 攻击力, 0, GrowthType::none},
            {8, 60, 攻击力, 0, GrowthType::none},
        };
        for (int id : {20000, 20003, 20006, 20007, 20100, 20200, 20004}) Define(id, EquipmentType::武器, {1}, {2, 3});
        Define(30101, EquipmentType::衣服, {4}, {5});
        Define(40000, EquipmentType::戒指, {3});
        Define(40100, EquipmentType::戒指, {7});
        Define(40101, EquipmentType::戒指, {8});
        Define(40102, EquipmentType::戒指, {4}, {5});
        for (int id : {50000, 50005, 50006}) Define(id, EquipmentType::宠物, {6}, {7});
        for (int id : {10002, 10100, 10101, 10102, 60200})
            Define(id, EquipmentType::None, {}).itemType = ItemsType::装备碎片;
        // The last record is 60200. Its id ends in 0, so a quality of its own shows in the
        // snapshot test which of the two is counted.
        equipmentTable.data.back().quality = EquipmentQuality::蓝;
        // With this target CompoundItem can turn 10100 into a weapon; 10101 stays without one.
        std::ranges::find(equipmentTable.data, 10100, &Equipment::id)->TargetID = 20000;
        Start();
    }

    // Appends a record whose quality is the last digit of its id. The reference points into the
    // vector and holds until the next Define, which may move the records.
    Equipment& Define(int id, EquipmentType kind, std::vector<int> main, std::vector<int> extra = {}) {
        return equipmentTable.data.emplace_back(Equipment{
            .id = id,
            .icon_Name = fmt::format("icon{}", id),
            .name = {"name"},
            .MatID = kind == EquipmentType::戒指 ? 10102 : 10100,
            .CoinSize = kind == EquipmentType::武器 ? 500 : 300,
            .equipmentType = kind,
            .quality = EquipmentQuality(id % 10),
            .attributes = main,
            .buffids = extra,
        });
    }

    /// Starts the store from what is saved.
    void Start() {
        Store::Init({"Equipment.json", engine::ToJson(equipmentTable)},
                    {"Attributes.json", engine::ToJson(attributeTable)});
    }

    // Meant for equipment, which goes to the end of the bag. For a material or an unknown id, the
    // last item would be an older one.
    static Equipment& Give(int id, int level = 1) {
        Store::AddItem(id, 1, level);
        return *Store::equipmentInBag.back();
    }

    // Puts on the item that Give has just added. Whatever the slot held before goes back to the
    // bag.
    static Equipment& Wear(int id, int slot, int level = 1) {
        Give(id, level);
        Store::EquipItem(int(Store::equipmentInBag.size()) - 1, slot);
        return *Store::equipmentInClothing[slot];
    }

    /// Id and level of each item; an empty slot is (0, 0).
    static Levels Held(std::span<const OwnedItem> items) {
        Levels levels;
        for (const OwnedItem& item : items) levels.emplace_back(item ? item->id : 0, item ? item->level : 0);
        return levels;
    }
    static Levels Bag() { return Held(Store::equipmentInBag); }
    static Levels Worn() { return Held(Store::equipmentInClothing); }

    static std::array<int, 3> RefundOf(const Equipment& item) {
        // The id stays -1 if the callback is not called, so a missing call cannot pass for a
        // refund of nothing.
        std::array<int, 3> refund{-1};
        Store::DownEquipment(item, [&](int id, int count, int coins) { refund = {id, count, coins}; });
        return refund;
    }

    const Levels kFirstWeapons{{20000, 1}, {20100, 1}, {20200, 1}};
    EquipmentData equipmentTable;
    AttributeData attributeTable;
};

TEST_F(EquipmentStore, NewPlayerGetsThreeWeaponsOnce) {
    EXPECT_EQ(Bag(), kFirstWeapons);
    // All six slots are saved, the empty ones with id -1.
    EXPECT_THAT(LoadRecord<EquipmentData>(Store::key_equip)->data,
                AllOf(SizeIs(6), Each(testing::Field(&Equipment::id, -1))));
    Start();
    EXPECT_EQ(Bag(), kFirstWeapons);
}

TEST_F(EquipmentStore, MaterialsStackAndEquipmentComesSingly) {
    std::vector<std::string> updates;
    Store::OnItemUpdate.Add(
        [&](const std::string& icon, int quality) { updates.push_back(icon + "/" + std::to_string(quality)); });
    Store::AddItem(10100, 7, 1);
    Store::AddItem(10100, 7, 1);
    EXPECT_EQ(Store::GetMatSize(10100), 14);
    // Asks for more than the 14 there are: the stack disappears instead of turning negative.
    Store::MinusItem(10100, 20);
    EXPECT_THAT(Store::materialsInBag, IsEmpty());

    // The count does not apply to equipment: 3 still adds one item, of level 4. In the same way
    // MinusItem with 5 takes one, the first with that id.
    Store::AddItem(20003, 3, 4);
    Store::AddReward(20003, 2);
    EXPECT_THAT(Bag(), ElementsAre(_, _, _, Pair(20003, 4), Pair(20003, 2)));
    Store::MinusItem(20003, 5);
    EXPECT_THAT(Bag(), ElementsAre(_, _, _, Pair(20003, 2)));
    EXPECT_THAT(updates, ElementsAre("icon10100/0", "icon10100/0", "/0", "icon20003/3", "icon20003/3", "/0"));

    Store::AddItem(10002, INT_MAX, 1);
    // INT_MAX + 5 would overflow, so the stack stays at INT_MAX.
    Store::AddItem(10002, 5, 1);
    EXPECT_EQ(Store::GetMatSize(10002), INT_MAX);
}

TEST_F(EquipmentStore, CurrenciesAndUnknownIdsRaiseNoEvent) {
    Store::OnItemUpdate.Add([](auto&&...) { ADD_FAILURE(); });
    Store::AddItem(50, 9, 1);
    Store::AddItem(10000, 500, 1);
    Store::AddItem(10001, 7, 1);
    Store::AddItem(20008, 1, 1);
    Store::MinusItem(12345, 1);
    EXPECT_EQ(SetInfo::Coin_Free(), 500);
    EXPECT_EQ(SetInfo::Gem_Free(), 7);
    EXPECT_EQ(Bag(), kFirstWeapons);
    // The ids 20008 and 12345 are logged, while 50 is passed over without a word.
    EXPECT_THAT(log.Text(), AllOf(HasSubstr("item 20008"), HasSubstr("item 12345"), Not(HasSubstr("item 50:"))));
}

TEST_F(EquipmentStore, CoinsGoThroughTheHero) {
    PlayerController hero;
    PlayerController::_instance = hero;
    int64_t announced = 0;
    hero.OnCoinChanged.Add([&](int64_t coins) { announced = coins; });
    SetInfo::Coin_Free(20);
    Store::AddItem(10000, 500, 1);
    EXPECT_EQ(announced, 520);
    EXPECT_EQ(SetInfo::Coin_Free(), 520);
}

TEST_F(EquipmentStore, FullBagStillTakesAWornItem) {
    Wear(30101, slot::kClothes);
    while (Bag().size() < 18) Give(20000);
    EXPECT_FALSE(Store::CanAddItem());
    Store::UnEquipItem(slot::kClothes);
    // Taking an item off does not ask for room, so 19 items in 18 places give -1. Guide level 1
    // raises the room to 24, which leaves 5.
    EXPECT_EQ(Store::EmptyCount(), -1);
    SetInfo::Guide_Level(1);
    EXPECT_EQ(Store::EmptyCount(), 5);
    EXPECT_TRUE(Store::CanAddItem());
}

TEST_F(EquipmentStore, SortsByQualityThenIdThenLevel) {
    Give(20003, 5);
    Give(20004);
    Give(20003, 7);
    Store::SortEquipment();
    EXPECT_EQ(Bag(), (Levels{{20004, 1}, {20003, 7}, {20003, 5}, {20000, 1}, {20100, 1}, {20200, 1}}));
}

TEST_F(EquipmentStore, NamesFallBackToTheFirstLanguage) {
    SetInfo::Language_ID = 4;
    EXPECT_EQ((Equipment{.name = {"a", "b", "c"}}).equName(), "b");
    EXPECT_EQ((Equipment{.name = {"a", "", "c"}}).equName(), "a");
}

TEST_F(EquipmentStore, GrowsAlikeInTheBagWornAndAfterARestart) {
    auto expectLevelFour = [](const Equipment& item) {
        EXPECT_EQ(item.level, 4);
        EXPECT_FLOAT_EQ(item.Attri[0].value, 130);
        EXPECT_FLOAT_EQ(item.Addition[0].value, 16);
        EXPECT_FLOAT_EQ(item.Addition[1].value, 133.1f);
    };
    Wear(20003, slot::kWeapon);
    Wear(30101, slot::kClothes);
    Wear(50000, slot::kLeftPet);
    Store::AddItem(10101, 9, 1);
    for (int i = 0; i < 3; ++i) {
        // With true the level rises without payment: there are no coins and no pieces of 10100 to
        // pay with.
        Store::UpdateItemLevel(穿戴装备, slot::kWeapon, true);
        Store::UpdateItemLevel(背包装备, 1, true);
    }
    // The first pass checks the live items, the next two what Start has loaded. Growth has to come
    // out the same and must not be applied a second time.
    for (int run = 0; run < 3; ++run, Start()) {
        expectLevelFour(*Store::equipmentInClothing[slot::kWeapon]);
        expectLevelFour(*Store::equipmentInBag[1]);
        EXPECT_FLOAT_EQ(Store::equipmentInBag[0]->Attri[0].value, 100);
        EXPECT_EQ(Worn(), (Levels{{20003, 4}, {30101, 1}, {}, {}, {50000, 1}, {}}));
        // 130 and 16 come from the weapon and 50 from the pet. The weapon's 133.1 belongs to
        // another type and stays out.
        EXPECT_FLOAT_EQ(PlayerMessage::Equi_Attack, 130 + 16 + 50);
        EXPECT_EQ(Store::GetMatSize(10101), 9);
    }
}

TEST_F(EquipmentStore, RefundIsWhatTheLevelsCost) {
    for (auto [id, coins] : {std::pair{20003, 6000}, {30101, 3600}}) {
        Store::AddItem(10100, 30, 1);
        SetInfo::Coin_Free(coins);
        Equipment& item = Wear(id, slot::kWeapon);
        EXPECT_THAT(RefundOf(item), ElementsAre(10100, 0, 0));
        // A step from level n costs 5 * n pieces and 2 * CoinSize * n coins. Three steps from
        // level 1 take 5 * (1 + 2 + 3) = 30 pieces and, at a CoinSize of 500, 1000 * 6 = 6000
        // coins; at 300 it is 3600.
        for (int i = 0; i < 3; ++i) Store::UpdateItemLevel(穿戴装备, slot::kWeapon, false);
        EXPECT_EQ(Store::GetMatSize(10100), 0);
        EXPECT_EQ(SetInfo::Coin_Count(), 0);
        EXPECT_THAT(RefundOf(item), ElementsAre(10100, 30, coins));
        Store::ResetEquipment(item);
        EXPECT_EQ(engine::ToJson(item), engine::ToJson(Give(id)));
    }
    EXPECT_THAT(RefundOf(Give(20000, 301)), ElementsAre(10100, 225'750, 45'150'000));
    // The 4999 steps add up to 12,497,500; times 1000 that is far beyond int, so the coins stop at
    // INT_MAX.
    EXPECT_EQ(RefundOf(Give(20000, 5000))[2], INT_MAX);
}

TEST_F(EquipmentStore, RedDotShowsAnAffordableLevelOrABetterItem) {
    Wear(20000, slot::kWeapon, 3);
    Store::AddItem(10100, 15, 1);
    // The step from level 3 needs 15 pieces and 3000 coins. Here one coin is missing, further down
    // one piece.
    SetInfo::Coin_Free(2999);
    EXPECT_FALSE(Store::CanUpLevel());
    SetInfo::Coin_Paied(1);
    EXPECT_TRUE(Store::CanUpLevel());
    Store::MinusItem(10100, 1);
    EXPECT_FALSE(Store::CanUpLevel());

    // With 14 pieces the level cannot be paid for, so from here on the dot depends on the better
    // item in the bag, which this hero may wear from level 12.
    Give(20004, 9);
    SetInfo::PlayerLevel(11);
    EXPECT_FALSE(Store::CanUpLevel());
    SetInfo::PlayerLevel(12);
    EXPECT_TRUE(Store::CanUpLevel());
    EXPECT_EQ(Store::GetWearLevel(Give(50005)), 19);
    EXPECT_EQ(Store::GetWearLevel(Give(50006)), 24);
}

TEST_F(EquipmentStore, WearingSwapsAndAnnounces) {
    std::vector<std::string> heard;
    Store::OnEquipItem.Add([&](int slot) { heard.push_back(std::to_string(slot)); });
    Store::OnPetChanged.Add([&] { heard.push_back("pet"); });
    Wear(30101, slot::kClothes);
    Store::EquipItem(0, slot::kWeapon);
    Store::EquipItem(1, slot::kWeapon);
    EXPECT_EQ(Bag(), (Levels{{20100, 1}, {20000, 1}}));
    Wear(50000, slot::kRightPet);
    Wear(40100, slot::kRightRing, 2);
    // Puts a new item straight into the slot. The 40100 that was there does not return to the bag,
    // as the lists after the restart show.
    Store::EquipmentByData(40101, slot::kRightRing);
    Store::UnEquipItem(slot::kWeapon);
    // Clothes announce -1 instead of their slot. A pet is announced before its slot number, and
    // taking off the weapon sends -1 and a pet event as well.
    EXPECT_THAT(heard, ElementsAre("-1", "0", "0", "pet", "5", "3", "3", "-1", "pet"));
    EXPECT_THAT(log.Text(), AllOf(HasSubstr("right_ring_id:40100"), HasSubstr("right_ring_level:2")));
    Start();
    EXPECT_EQ(Bag(), (Levels{{20100, 1}, {20000, 1}, {20200, 1}}));
    EXPECT_EQ(Worn(), (Levels{{}, {30101, 1}, {}, {40101, 1}, {}, {50000, 1}}));
}

TEST_F(EquipmentStore, SumsTheWornAttributes) {
    Wear(30101, slot::kClothes);
    Equipment& ring = Wear(40102, slot::kLeftRing);
    Wear(50000, slot::kLeftPet);
    // Two worn items bring 10.6 each. Life is added up before the fraction is dropped (21.2
    // becomes 21), while recovery drops it per item (10 + 10 = 20).
    EXPECT_EQ(PlayerMessage::Equi_HP_Max, 21);
    EXPECT_EQ(PlayerMessage::Equi_HP_Recover, 20);
    EXPECT_EQ(PlayerMessage::Equi_Attack, 50);

    // An attribute with id 0 on a worn item holds back the new sums: the pet is off, yet attack
    // reads 50 until the ring is off too.
    ring.Addition[0].id = 0;
    Store::UnEquipItem(slot::kLeftPet);
    EXPECT_EQ(PlayerMessage::Equi_Attack, 50);
    Store::UnEquipItem(slot::kLeftRing);
    EXPECT_EQ(PlayerMessage::Equi_Attack, 0);
}

TEST_F(EquipmentStore, ComparesARingWithTheWornOneOfItsKind) {
    // A copy, because the Wear calls below change the bag.
    const Equipment offered = Give(40101);
    struct Case {
        int left, right, slot;
        bool better;
        float difference;
    };
    // The offered ring has 60 attack. An empty slot counts as a gain of the full 60; otherwise it
    // is compared with a worn ring of the same main attribute, so 60 against 50 gives 10. If both
    // match, the left one is taken, even when the right one is weaker. If neither does, the slot
    // is -1. The case with the empty right slot must come first, since later ones fill it.
    for (Case c : {Case{40000, 0, 3, true, 60},
                   {40000, 40100, 3, true, 10},
                   {40000, 40101, 3, false, 0},
                   {40101, 40100, 2, false, 0},
                   {40000, 40102, -1, false, 0}}) {
        Wear(c.left, slot::kLeftRing);
        if (c.right) Wear(c.right, slot::kRightRing);
        int slot = 0;
        EXPECT_EQ(Store::ShowArraw(offered, slot), c.better) << c.left << " " << c.right;
        ASSERT_EQ(slot, c.slot);
        if (slot >= 0) {
            EXPECT_EQ(Store::GetAttributePoor(offered, slot), c.difference);
        }
    }
}

TEST_F(EquipmentStore, ComposeTellsAWornInputFromTheBagPositionOfTheSameNumber) {
    Wear(40102, slot::kLeftRing, 3);
    Store::MinusItem(20200, 1);
    Give(40102);
    Give(20003);
    Give(40102, 5);
    EXPECT_TRUE(Store::CanCompose());
    std::array<int, 3> refund{};
    // The inputs are the bag positions 2 and 4 and the worn slot 2. The level 3 ring gives back 5
    // * (1 + 2) = 15 pieces and 600 * 3 = 1800 coins, the level 5 ring 50 pieces and 6000 coins,
    // and the level 1 ring nothing.
    Store::ComposeEquipment({2, 4, 2}, 2, -1, [&](int id, int count, int coins) { refund = {id, count, coins}; });
    EXPECT_THAT(refund, ElementsAre(10102, 65, 1800 + 6000));
    EXPECT_EQ(Bag(), (Levels{{20000, 1}, {20100, 1}, {20003, 1}}));
    EXPECT_EQ(Worn(), Levels(6));
    EXPECT_EQ(Store::changed_ui.data[2], -3);

    for (int i = 0; i < 3; ++i) Give(20006);
    EXPECT_FALSE(Store::CanCompose());
    Store::ComposeEquipment({3, 4, 5}, -1, -1, [&](int id, int count, int coins) { refund = {id, count, coins}; });
    // Nothing was spent on inputs of level 1. The callback still comes, and its zeros, the id
    // included, replace the earlier figures.
    EXPECT_THAT(refund, Each(0));

    for (int i = 0; i < 3; ++i) Give(20007);
    EXPECT_FALSE(Store::CanCompose()) << "the highest quality composes into nothing";
}

TEST_F(EquipmentStore, CompoundsOnlyAMaterialWithATarget) {
    Store::AddItem(10100, 12, 1);
    Store::AddItem(10101, 12, 1);
    Store::CompoundItem(0);
    Store::CompoundItem(1);
    EXPECT_THAT(Bag(), ElementsAre(_, _, _, Pair(20000, 1)));
    // One call takes 5 pieces for one item, although 12 would do for two. Without a target nothing
    // is taken.
    EXPECT_EQ(Store::GetMatSize(10100), 7);
    EXPECT_EQ(Store::GetMatSize(10101), 12);
}

TEST_F(EquipmentStore, SnapshotsCountByQualityAndMaterial) {
    Store::SetUIStart();
    Give(20003, 4);
    Give(20007);
    Wear(20003, slot::kWeapon);
    Store::AddItem(10101, 5, 1);
    Store::AddItem(10002, 8, 1);
    Store::AddItem(60200, 1, 1);
    Store::MinusItem(20000, 1);
    Store::MinusItem(10002, 3);
    Store::SetUIEnd();
    // The difference between the two snapshots. The worn 20003 counts like the one in the bag,
    // which makes 2 of its quality.
    EXPECT_EQ(
        Store::changed_ui.ToStringArray(),
        R"({"普通装备":-1,"精良装备":0,"稀有装备":0,"史诗装备":2,"传奇装备":0,"神圣装备":0,"不朽装备":0,"仙品装备":1,)"
        R"("武器碎片":0,"衣服碎片":5,"戒指碎片":0,"宠物碎片":0})");
    // These totals do not start at SetUIStart: the leading 3 are the weapons given to the new
    // player. The 1 in the third place is material 60200, counted by its quality, and the last
    // place holds the 10002 pieces.
    EXPECT_THAT(Store::add_game.data, ElementsAre(3, 0, 1, 2, 0, 0, 0, 1, 0, 5, 0, 0, 0, 0, 8));
    EXPECT_THAT(Store::cost_game.data, ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3));
    EXPECT_EQ(Store::add_Stone_count, 8);
    EXPECT_EQ(Store::cost_Stone_count, 3);
}

TEST_F(EquipmentStore, MigratesTheEarlierBag) {
    SaveRecord(Store::key_bag_qeu, EquipmentData{{Give(20003, 2)}});
    // SetUp has already saved a bag under the new key. With that gone, the earlier record is the
    // one left to read.
    Prefs::DeleteKey(Store::key_bag_qeu_new);
    Start();
    EXPECT_EQ(Prefs::GetString(Store::key_bag_qeu_new), R"({"datas":[{"id":20003,"level":2}]})");
    EXPECT_EQ(Prefs::GetString(Store::key_bag_qeu), "");
    EXPECT_EQ(Bag(), (Levels{{20003, 2}}));
}

TEST_F(EquipmentStore, LeavesOutDamagedItemsAndKeepsTheRest) {
    // Next to the good 20003 stand an empty record, an unknown id, a currency and a level out of
    // range. The last of these is kept but falls back to level 1.
    SaveRecord(Store::key_bag_qeu_new, EquDataArray{{{20003, 2}, {0, 0}, {29999, 1}, {10000, 1}, {30101, INT_MAX}}});
    SaveRecord(Store::key_equip, EquipmentData{{{.id = 29999}, {.id = 30101, .level = 3}, {.id = 10100}, {}, {}, {}}});
    auto stack = [](int id, int size) { return Equipment{.id = id, .size = size, .itemType = ItemsType::装备碎片}; };
    SaveRecord(Store::key_bag_mat, EquipmentData{{stack(777, 1), stack(10100, -4), stack(10101, 6)}});
    SetInfo::Guide_Level(INT_MAX);
    Start();
    // A guide level this large brings no extra room: 2 items and 16 free places make the 18 of
    // level 0.
    EXPECT_EQ(Store::EmptyCount(), 16);
    EXPECT_EQ(Bag(), (Levels{{20003, 2}, {30101, 1}}));
    // A refused item leaves its slot empty, and the ones after it do not move up.
    EXPECT_EQ(Worn(), (Levels{{}, {30101, 3}, {}, {}, {}, {}}));
    EXPECT_THAT(Held(Store::materialsInBag), ElementsAre(Pair(10101, 1)));
    EXPECT_EQ(SetInfo::Coin_Count(), 0);
    for (const char* key : {Store::key_bag_qeu_new, Store::key_equip, Store::key_bag_mat})
        EXPECT_TRUE(log.Has(key)) << key;
}

TEST_F(EquipmentStore, UnreadableListsStartAfresh) {
    // The second text is valid JSON, but it has one record where six slots are expected, so the
    // whole list is dropped.
    for (const char* worn : {"not a record at all", R"({"data":[{"id":20003}]})"}) {
        Prefs::SetString(Store::key_bag_qeu_new, R"({"datas":[{"id":200)");
        Prefs::SetString(Store::key_equip, worn);
        Start();
        EXPECT_EQ(Bag(), kFirstWeapons);
        EXPECT_EQ(Worn(), Levels(6));
    }
}

TEST_F(EquipmentStore, BrokenTableNamesItsFileAndRecord) {
    auto stops = [](const char* file, const char* record) {
        return ThrowsMessage<engine::DataError>(AllOf(HasSubstr(file), HasSubstr(record)));
    };
    // A second record with an id that SetUp has already used. The reference stays valid because no
    // other Define follows.
    Equipment& added = Define(30101, EquipmentType::衣服, {4});
    EXPECT_THAT([&] { Start(); }, stops("Equipment.json", "30101"));
    added.id = 30102;
    added.buffids = {99};
    EXPECT_THAT([&] { Start(); }, stops("Equipment.json", "30102"));
    // Attribute 7 now exists twice. The equipment table still names the unknown 99, so this passes
    // only if the attributes are checked first.
    attributeTable.data.push_back({7});
    EXPECT_THAT([&] { Start(); }, stops("Attributes.json", "id 7"));
}

}  // namespace
}  // namespace talvor
