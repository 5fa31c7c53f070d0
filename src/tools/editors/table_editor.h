#pragma once

#include "core/prelude.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "tools/table_file.h"

namespace talvor {

/// What the three table editors share. An editor lies inactive until its button is pressed, and hides the joystick
/// while it is shown. A `ToolError` from any of its steps appears in its status line; while the table cannot be loaded
/// the form stays hidden, and the next showing tries again.
class TableEditor : public Behaviour {
public:
    void ClosePanel();

protected:
    /// Reads the table, and shows its first record.
    virtual void Load() {}

    void OnBound() override;
    void OnEnable() override;

    /// Runs the step at each click, and shows `done` when it has succeeded.
    template <class Self>
    void Wire(Button& button, void (Self::*step)(), const char* done = "") {
        button.OnClick.Add(this, [this, step, done] { Attempt(std::bind(step, static_cast<Self*>(this)), done); });
    }

private:
    bool Attempt(const std::function<void()>& step, const char* done);

    Ref<Button> button_Open, button_Close;
    Ref<Object> form;
    Ref<Text> status;
    FIELDS(button_Open, button_Close, form, status);

    bool loaded_ = false;
};

/// The number in an input. Any other text is a `ToolError` that names the input's parent, which is its field.
int IntOf(const TextInput& input);
float FloatOf(const TextInput& input);

/// An active copy of a row's template.
Object& AddRow(const Object& rowTemplate, Object& list);
/// The rows that have not been removed.
template <class Row>
std::vector<Ref<Row>> RowsOf(const Object& list) {
    std::vector<Ref<Row>> rows;
    for (const Object* child : list.Children())
        if (!child->Doomed()) rows.push_back(child->Get<Row>());
    return rows;
}

/// What the enemy editor adds to a model's name for its second rank.
inline constexpr std::string_view kOtherRank = "_2";
/// The icon of an enemy's model, also of its second rank.
Asset<Sprite> EnemyIcon(std::string_view model);

/// The position of the value in the list, or 0 when it is not there.
template <class List, class Value>
int OptionOf(const List& list, const Value& value) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? 0 : int(found - list.begin());
}

}  // namespace talvor
