/*
 * Edits enemy records through two lists: enemyMsgs mirrors the file, while enemyMessages also
 * takes additions and deletions that are not saved yet. Load fills both, and Show copies one
 * record into the controls. What is typed into the controls reaches a record in SaveEnemy alone,
 * so moving to another record first drops it. Show relies on a list that is not empty, which
 * DeleEnemy protects.
 */
#include "tools/editors/enemy_ediror.h"

#include "combat/spawning/enemy_spwaner.h"
#include "engine/core/numbers.h"
#include "world/map/map_manager.h"

namespace talvor {
namespace {

constexpr int kFirstID = 1000, kFirstSkyBossID = 2000, kLastSkyBossID = 2999;
constexpr std::string_view kModelFolder = "Enemy/Models/";
constexpr const char* kNoWeapon = "None";

// The position is the weapon's number and also its option in the attack dropdowns, so a new order
// changes both.
constexpr std::array<std::string_view, 19> kWeapons{"",         "Near_1",   "Near_2",   "Near_3",   "Boss_1",
                                                    "Boss_2",   "Boss_3",   "Boss_4",   "Boss_5",   "Remote_1",
                                                    "Remote_2", "Remote_3", "Remote_4", "Remote_5", "Remote_6",
                                                    "Remote_7", "Remote_8", "Remote_9", "Remote_10"};

/// One record for each model, and a second one, "_2", for the first point that gives it another rank.
EnemyMsgs TableFromScene() {
    if (!MapManager::instance) throw ToolError("There is no table yet, and no overworld here to build it from");
    std::vector<EnemyMessage> records;
    // Searches anew on each call, because push_back below may invalidate iterators into records.
    const auto named = [&](const std::string& name) {
        return std::ranges::find(records, name, &EnemyMessage::modelName);
    };
    const auto& rooms = MapManager::instance->rooms;
    // Starts at 1, so the first room adds no records.
    for (size_t i = 1; i < rooms.size(); ++i) {
        for (const Ref<Object>& point : rooms[i]->enemyPos) {
            const EnemySpwaner& spawner = *point->Get<EnemySpwaner>();
            std::string name = spawner.modelName;
            // If "Wolf" was recorded with one rank, a point with another rank looks for "Wolf_2"
            // instead. A third rank also arrives at "Wolf_2", finds it taken and is skipped below.
            if (auto first = named(name); first != records.end() && first->enemyType != spawner.enemyType)
                name += kOtherRank;
            if (named(name) != records.end()) continue;
            // The size is read before the record goes in, so ids run 1000, 1001, 1002 without
            // gaps.
            records.push_back({.enemyID = kFirstID + int(records.size()),
                               .enemyLevel = spawner.enemyLevel,
                               .enemyType = spawner.enemyType,
                               .attackType = spawner.attackType,
                               .moveType = spawner.moveType,
                               .modelName = name,
                               .weaponName = spawner.weaponName});
        }
    }
    return {records};
}

/// Chooses the value, which becomes one more option where the list lacks it.
void ShowChoice(Dropdown& dropdown, std::vector<std::string> options, const std::string& value,
                std::vector<Asset<Sprite>> icons = {}) {
    // Options and icons are copies, so the extra entry stays in this dropdown and the shared lists
    // do not grow. An icon is added along with it to keep both lists in step; an empty icon list
    // stays empty.
    if (std::ranges::count(options, value) == 0) {
        options.push_back(value);
        if (!icons.empty()) icons.push_back(EnemyIcon(value));
    }
    // Must be found before the options are moved away on the next line.
    const int chosen = OptionOf(options, value);
    dropdown.Options(std::move(options), std::move(icons));
    dropdown.Value(chosen);
}

}  // namespace

ENGINE_COMPONENT(EnemyEdiror);

std::string EnemyEdiror::GetWeaponName(int value) {
    // Names exist for 1 to 18; zero, negative numbers and 19 upwards give the empty string.
    return std::string(value > 0 && value < std::ssize(kWeapons) ? kWeapons[value] : "");
}

int EnemyEdiror::WeaponValue(std::string_view name) {
    return OptionOf(kWeapons, name);
}

void EnemyEdiror::OnCreate() {
    for (const std::string& path : Template::All()) {
        if (!path.starts_with(kModelFolder)) continue;
        // Keeps what follows the folder, so "Enemy/Models/Wolf" is offered as "Wolf". The sprite
        // goes in at the same index.
        modelNames.push_back(path.substr(kModelFolder.size()));
        monsterSprites.push_back(EnemyIcon(modelNames.back()));
    }
    weaponNames.assign(kWeapons.begin(), kWeapons.end());
    // Gives the empty slot a readable caption. ReadWeapons goes by option 0, not by this text, so
    // "None" is not saved as a weapon.
    weaponNames[0] = kNoWeapon;

    Wire(*button_Add, &EnemyEdiror::Right);
    Wire(*button_Minus, &EnemyEdiror::Left);
    Wire(*button_Save, &EnemyEdiror::SaveEnemy, "Saved");
    Wire(*button_Dele, &EnemyEdiror::DeleEnemy, "Deleted; save to keep that");
}

void EnemyEdiror::Load() {
    // The table is built before Create is called, so an error from TableFromScene leaves no file
    // behind.
    if (!kEnemyFile.Exists()) kEnemyFile.Create(TableFromScene(), &EnemyMsgs::enemies);
    enemyMsgs = kEnemyFile.Read(&EnemyMsgs::enemies);
    for (int id = kFirstID; EnemyMessage & record : enemyMsgs.enemies) {
        // The counter also advances past records that keep their id, so ids 5, 2001, 7 load as
        // 1000, 2001, 1002. The file has the old ids until the next save.
        if (record.enemyID < kFirstSkyBossID || record.enemyID > kLastSkyBossID) record.enemyID = id;
        ++id;
    }
    enemyMessages = enemyMsgs.enemies;
    Show(0);
}

void EnemyEdiror::Show(int index) {
    // Stepping past either end stays on the first or last record. An empty list would give clamp
    // an upper bound below its lower one.
    showIndex = std::clamp(index, 0, int(enemyMessages.size()) - 1);
    const EnemyMessage& record = enemyMessages[showIndex];
    // The total counts the file's records, so a new record after five saved ones reads "6/5".
    text_Index->Value(fmt::format("{}/{}", showIndex + 1, enemyMsgs.enemies.size()));
    input_Name->Value(std::to_string(record.enemyID));
    ShowChoice(*dropdown_ModelName, modelNames, record.modelName, monsterSprites);
    dropdown_MoveType->Value(int(record.moveType));
    dropdown_AttackType->Value(int(record.attackType));
    input_AttackTimer->Value(FormatGeneral(record.attackRate));
    input_AttackDistance->Value(FormatGeneral(record.attack_Distance));
    input_TrackDistance->Value(FormatGeneral(record.track_Distance));
    input_MoveSpeed->Value(FormatGeneral(record.moveSpeed));
    input_SplitID->Value(std::to_string(record.split_ID));
    for (size_t k = 0; k < dropdowns_Attack.size(); ++k) {
        // Slots past the end of the weapon list and slots with an empty name both show "None".
        const bool armed = k < record.weaponName.size() && !record.weaponName[k].empty();
        ShowChoice(*dropdowns_Attack[k], weaponNames, armed ? record.weaponName[k] : kNoWeapon);
    }
}

void EnemyEdiror::Right() {
    // The limit is the file's count, not the working one. With five saved records and index 4
    // shown, next is 5 and a record is appended; a further press still gives 5, now below the
    // working count, and adds nothing.
    const int next = std::min(showIndex + 1, int(enemyMsgs.enemies.size()));
    if (next == std::ssize(enemyMessages)) {
        // Starts from the record's position and moves up past ids in use: at position 5 it tries
        // 1005, then 1006.
        int id = kFirstID + next;
        while (std::ranges::count(enemyMessages, id, &EnemyMessage::enemyID) > 0) ++id;
        enemyMessages.push_back({.enemyID = id});
    }
    Show(next);
}

void EnemyEdiror::DeleEnemy() {
    if (enemyMessages.size() == 1) throw ToolError("The last record cannot be deleted");
    enemyMessages.erase(enemyMessages.begin() + showIndex);
    // The index now means the record that followed the deleted one; if the last was deleted, Show
    // clamps to the new last.
    Show(showIndex);
}

// Empty slots are left out, so later weapons move up: "Near_1", "None", "Remote_2" is saved as two
// names and shown next time in the first two slots.
std::vector<std::string> EnemyEdiror::ReadWeapons(const std::vector<std::string>& before) const {
    std::vector<std::string> names;
    for (const Ref<Dropdown>& slot : dropdowns_Attack)
        if (slot->Value() > 0) names.push_back(slot->Caption());
    // Those that have no slot.
    for (size_t k = dropdowns_Attack.size(); k < before.size(); ++k) names.push_back(before[k]);
    return names;
}

void EnemyEdiror::SaveEnemy() {
    // Works on a copy, so a number that cannot be read throws before the file or either list has
    // changed. The copy includes pending additions and deletions, which are therefore saved too.
    EnemyMsgs table{enemyMessages};
    EnemyMessage& record = table.enemies.at(showIndex);
    record.modelName = dropdown_ModelName->Caption();
    record.moveType = EnemyMoveType(dropdown_MoveType->Value());
    record.attackType = EnemyAttackType(dropdown_AttackType->Value());
    record.attackRate = FloatOf(*input_AttackTimer);
    record.attack_Distance = FloatOf(*input_AttackDistance);
    record.track_Distance = FloatOf(*input_TrackDistance);
    record.moveSpeed = FloatOf(*input_MoveSpeed);
    record.split_ID = IntOf(*input_SplitID);
    record.weaponName = ReadWeapons(record.weaponName);
    // Written before the members are replaced, so they do not claim a state that the file failed
    // to take.
    kEnemyFile.Write(table);
    enemyMsgs = table;
    enemyMessages = table.enemies;
    Show(0);
}

}  // namespace talvor
