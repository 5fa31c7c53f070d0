#pragma once

#include "core/prelude.h"
#include "core/save/skilltype.h"

namespace engine {
class Button;
class TextInput;
}  // namespace engine

namespace talvor {

struct SkillData;

/// Sets the levels of talents and passive skills by hand, with the hero's values that go with them. Its rows are the
/// objects below it that are named "天赋 (n)" and "技能 (n)", each with a label and then an input.
class GMSkillAndLevel : public Behaviour {
public:
    void ChangeTalentLevel(int index);
    void ChangeSkillLevel(int index);

    /// What each level of a passive skill counts for, when it is set to `lv`.
    static float GetValue(Skilltype type, int lv);
    /// Replaces the hero's value of a talent.
    static void SetMsg(Skilltype skilltype, float addtion);
    /// Saves a passive skill's level, and the base value that `value` gives.
    static void SaveData(Skilltype type, int curryLevel, float value);

private:
    void OnFirstFrame() override;
    /// Fills the row and gives it a button, which is ready once its input has been edited.
    void AddRow(Object& row, std::vector<Ref<TextInput>>& inputs, const char* kind, const std::string& label, int level,
                void (GMSkillAndLevel::*apply)(int));

    Ref<Button> close;  ///< Hides the parent. The rows' buttons are copies of it.
    FIELDS(close);

    std::vector<const SkillData*> currySkill;
    std::vector<Ref<TextInput>> input_天赋, input_技能;
};

}  // namespace talvor
