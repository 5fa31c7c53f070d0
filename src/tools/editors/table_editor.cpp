/*
 * Gives the table editors their shared opening, closing, loading and error display, with helpers
 * for inputs and rows. Enabling the panel runs the editor's Load through Attempt and shows the
 * form if a load has succeeded. A step fails by throwing ToolError, whose text Attempt puts in the
 * status line.
 */
#include "tools/editors/table_editor.h"

#include "combat/control/joystick.h"
#include "engine/core/numbers.h"

namespace talvor {
namespace {

constexpr Color kDoneColour = Color::Hex(0x7FE8B0), kErrorColour = Color::Hex(0xFF8A80);

template <class T>
T Require(std::optional<T> number, const TextInput& input, const char* kind) {
    // Names the input's parent object, so that name is what the user reads.
    if (!number) throw ToolError(fmt::format("Not saved: {} must be {}", input.Owner().Parent()->Name(), kind));
    return *number;
}

}  // namespace

ENGINE_COMPONENT(TableEditor);

void TableEditor::OnBound() {
    button_Open->OnClick.Add(this, [this] { Owner().Active(true); });
    button_Close->OnClick.Add(this, &TableEditor::ClosePanel);
}

void TableEditor::OnEnable() {
    Owner().Parent()->MoveToLast();
    Joystick::ActiveJoystick(false);
    // A failed load is tried again at the next opening. A successful one is not repeated, so
    // unsaved changes outlast closing the panel.
    if (!loaded_) loaded_ = Attempt([this] { Load(); }, "");
    form->Active(loaded_);
}

void TableEditor::ClosePanel() {
    Owner().Active(false);
    Joystick::ActiveJoystick(true);
}

bool TableEditor::Attempt(const std::function<void()>& step, const char* done) {
    try {
        // Other exception types pass through to the caller.
        step();
    } catch (const ToolError& error) {
        status->Value(error.what());
        status->color = kErrorColour;
        return false;
    }
    status->Value(done);
    status->color = kDoneColour;
    return true;
}

int IntOf(const TextInput& input) {
    return Require(ParseInt(input.Value()), input, "a whole number");
}

float FloatOf(const TextInput& input) {
    return Require(ParseFloat(input.Value()), input, "a number");
}

Asset<Sprite> EnemyIcon(std::string_view model) {
    // A second-rank record shares its model's icon: "Wolf_2" loads "Enemy/icon/Wolf".
    if (model.ends_with(kOtherRank)) model.remove_suffix(kOtherRank.size());
    return TryLoad<Sprite>("Enemy/icon/" + std::string(model));
}

Object& AddRow(const Object& rowTemplate, Object& list) {
    Object& row = *Copy(rowTemplate, list);
    // Lets the template itself stay inactive.
    row.Active(true);
    return row;
}

}  // namespace talvor
