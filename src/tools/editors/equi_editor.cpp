/*
 * Edits equipment a record at a time, with its attributes as rows under root. Load keeps the
 * records that have a real type, and Show fills the controls and rebuilds the rows. SaveData reads
 * them back and puts that one record into a fresh read of the file, so records that Load dropped
 * stay in the file. Dropdown options and attribute ids are tied by position through attIds.
 */
#include "tools/editors/equi_editor.h"

#include "core/util/mlog.h"
#include "engine/assets/text_asset.h"
#include "engine/core/numbers.h"
#include "items/store/equipment_manager.h"

namespace talvor {
namespace {

// The entry of a record's name list that is shown and saved; the others are carried through
// unchanged.
constexpr size_t kEditedLanguage = 1;
// The position is the option number in dropdown_Mat, so this order must match that dropdown's
// options.
constexpr std::array kMaterials{10000, 10001, 10002, 10100, 10101, 10102, 10103,
                                10104, 10105, 10106, 10107, 10108, 10109, 10110};

}  // namespace

ENGINE_COMPONENT(EquiEditorAttItem);
ENGINE_COMPONENT(EquiEditor);

void EquiEditorAttItem::Show(int id, const std::vector<int>& attIds) {
    // The added option must land at index attIds.size(), which needs a dropdown that starts with
    // one option for each id. With 40 ids the extra one is option 40, and Chosen turns it back
    // into unlisted_.
    if (std::ranges::count(attIds, id) == 0) {
        unlisted_ = id;
        dropdown_att->AddOption(fmt::format("{} (not in the attribute table)", id));
        return dropdown_att->Value(int(attIds.size()));
    }
    dropdown_att->Value(OptionOf(attIds, id));
}

int EquiEditorAttItem::Chosen(const std::vector<int>& attIds) const {
    const size_t option = dropdown_att->Value();
    return option < attIds.size() ? attIds[option] : unlisted_;
}

void EquiEditor::OnCreate() {
    std::vector<std::string> labels;
    for (const Attribute& attribute : EquipmentManager::attributes) {
        labels.push_back(fmt::format("{}{}({})", NameOf(attribute.type), F2(attribute.value),
                                     attribute.growthType == GrowthType::none ? "固定" : "可成长"));
        // Pushed in the same pass as the label, so that option n stands for attIds[n].
        attIds.push_back(attribute.id);
    }
    itemDropdown->Options(std::move(labels));

    Wire(*button_L, &EquiEditor::Left);
    Wire(*button_R, &EquiEditor::Right);
    Wire(*button_Add_Attribt, &EquiEditor::AddAttribut);
    Wire(*button_Save, &EquiEditor::SaveData, "Saved");
}

void EquiEditor::Load() {
    if (!kEquipmentFile.Exists()) kEquipmentFile.WriteText(engine::Load<TextAsset>("Equipment")->text);
    Equipmentes = kEquipmentFile.Read(&EquipmentData::data).data;
    std::erase_if(Equipmentes, [](const Equipment& record) { return record.equipmentType == EquipmentType::None; });
    // Checked after the erase, so a table with nothing but None records also stops here. Show
    // needs at least one record to clamp to.
    if (Equipmentes.empty()) throw ToolError(fmt::format("{} holds no equipment", kEquipmentFile.name));
    // Makes sure that the edited entry exists: a list of one name grows to two, a list of three
    // stays as it is.
    for (Equipment& record : Equipmentes) record.name.resize(std::max(record.name.size(), kEditedLanguage + 1));
    Show(0);
}

void EquiEditor::Show(int index) {
    skillListIndex = std::clamp(index, 0, int(Equipmentes.size()) - 1);
    const Equipment& record = Equipmentes[skillListIndex];
    MLog::Log("装备属性==>" + ToJson(record));
    // The old rows must go first, since SaveData takes whatever rows are under root as the
    // record's attributes.
    DestroyChildren(*root);
    ShowAttributes(record.attributes, "?");
    ShowAttributes(record.buffids, "??");
    text_ID->Value(std::to_string(record.id));
    input_Equi_Name->Value(record.name[kEditedLanguage]);
    input_Equi_IconName->Value(record.icon_Name);
    dropdown_Quality->Value(int(record.quality));
    input_Max_Level->Value(std::to_string(record.maxLevel));
    dropdown_Part->Value(int(record.equipmentType));
    dropdown_Mat->Value(GetMAtValue(record.MatID));
    input_mat_count->Value(std::to_string(record.MatSize));
    input_coin_count->Value(std::to_string(record.CoinSize));
}

void EquiEditor::ShowAttributes(const std::vector<int>& ids, const char* trace) {
    for (int id : ids) {
        MLog::Log(trace);
        AddRow(*attribtItem, *root).Get<EquiEditorAttItem>()->Show(id, attIds);
    }
}

int EquiEditor::GetMatID() const {
    const size_t option = dropdown_Mat->Value();
    // An option outside the list falls back to the first material.
    return kMaterials[option < kMaterials.size() ? option : 0];
}

int EquiEditor::GetMAtValue(int matID) {
    return OptionOf(kMaterials, matID);
}

void EquiEditor::SaveData() {
    // Starts from the loaded record, so fields without a control keep their values.
    Equipment record = Equipmentes.at(skillListIndex);
    record.attributes.clear();
    // The rows hold the ids of both lists. If this one stayed filled, its ids would be in both and
    // show twice next time.
    record.buffids.clear();
    for (const auto& row : RowsOf<EquiEditorAttItem>(*root)) {
        record.attributes.push_back(row->Chosen(attIds));
        MLog::Log(fmt::format("属性ID==>{}", record.attributes.back()));
    }
    record.name[kEditedLanguage] = input_Equi_Name->Value();
    record.icon_Name = input_Equi_IconName->Value();
    record.quality = EquipmentQuality(dropdown_Quality->Value());
    record.maxLevel = IntOf(*input_Max_Level);
    record.equipmentType = EquipmentType(dropdown_Part->Value());
    // Set only when the choice differs from what Show selected, so a material that kMaterials
    // lacks survives a save that does not touch the dropdown.
    if (dropdown_Mat->Value() != GetMAtValue(record.MatID)) record.MatID = GetMatID();
    record.MatSize = IntOf(*input_mat_count);
    record.CoinSize = IntOf(*input_coin_count);

    EquipmentData table = kEquipmentFile.Read(&EquipmentData::data);
    const auto stored = std::ranges::find(table.data, record.id, &Equipment::id);
    // Thrown before the write, so the file and the loaded list stay as they were.
    if (stored == table.data.end()) throw ToolError(fmt::format("Not saved: the file no longer holds {}", record.id));
    *stored = record;
    kEquipmentFile.Write(table);
    // Comes last because the record is moved from here, after its copy has gone to the file.
    Equipmentes[skillListIndex] = std::move(record);
}

}  // namespace talvor
