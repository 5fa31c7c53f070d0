#pragma once

#include "core/prelude.h"

namespace talvor {

/// The marker on a list of levels: it stays on the entry of the saved game level, or on the last one.
class PlayerUI : public Behaviour {
public:
    void OnFirstFrame() override { StartRoutine(&PlayerUI::Appear); }
    void OnLateFrame() override { Place(); }

    Ref<Object> content;  ///< Its children are the entries, in level order.
    Ref<Object> g0;       ///< Shown after a moment.
    FIELDS(content, g0);

private:
    Routine Appear();
    void Place();
};

}  // namespace talvor
