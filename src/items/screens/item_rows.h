#pragma once

#include "core/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The rows and blocks of which an item's card is made.
namespace talvor {

struct ActiveSkillData;
struct Attribute;
struct Equipment;

inline constexpr std::string_view kGainColor = "21CF19", kLossColor = "E50010";

/// The text between colour tags.
std::string Colored(std::string_view rrggbb, std::string_view text);
/// "120", "15%" or "2"; empty for an attribute that is only had or not.
std::string AttributeValueText(const Attribute& attribute);
const std::string& AttributeName(const Attribute& attribute);
/// The item's own value, or else the table's for that id.
std::optional<Attribute> OwnOrTableAttribute(const Attribute* own, int attributID);
/// The skill's name with its level.
std::string SkillTitle(const ActiveSkillData& skill, int level);
/// The skill's description, with its values at that level in that colour.
std::string SkillDescription(const ActiveSkillData& skill, int level, std::string_view rrggbb);

/// A row of two texts.
class AttributeItem : public Component {
public:
    /// An empty name hides the row.
    void Init(std::string name, std::string msg);

private:
    Ref<Text> Attribute_name, Attribute_msg;
    FIELDS(Attribute_name, Attribute_msg);
};

/// A heading and the rows below it.
class AttributeList : public Component {
public:
    void Show(bool show);

private:
    Ref<Object> title, list;
    FIELDS(title, list);
};

/// An item's skill in brief. It is hidden while the item has none, or has not unlocked it.
class ItemSkillMsg : public Component {
public:
    void Init(const Equipment& equipment);

private:
    Ref<Image> skillIcon;
    Ref<Text> text_Name, text_Msg;
    FIELDS(skillIcon, text_Name, text_Msg);
};

/// A row of a cost: an item's icon, its name and a count.
class MatItem : public Component {
public:
    /// `index` is an item id; 0 hides the row.
    void ShowMat(int index, const std::string& count);
    void SetColor(bool waring);
    /// The fragments held and those that the item's next level takes. Returns whether there are enough.
    bool ShowUpgradeCost(const Equipment& item);

private:
    Ref<Text> matSize;
    Ref<Image> matIcon;
    FIELDS(matSize, matIcon);
};

}  // namespace talvor
