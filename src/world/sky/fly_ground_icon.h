#pragma once

#include "core/prelude.h"

namespace talvor {

/// An island on the map panel's sky page. Its object is named by the island's row. Its children are the lock, the
/// level that opens it, and the reward's icon and name.
class FlyGroundIcon : public Behaviour {
public:
    Color def, locked;
    FIELDS(def, locked);

    void OnFirstFrame() override;
};

}  // namespace talvor
