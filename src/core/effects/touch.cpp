/*
 * Looks up what the interface has under the pointer; finding nothing there gives true.
 */
#include "core/effects/touch.h"

#include "core/prelude.h"
#include "engine/scene/input.h"
#include "engine/ui/interface.h"

namespace talvor {

bool Touch::IsTouchInUI() {
    return !Use<Interface>().ObjectAt(Input::PointerPosition());
}

}  // namespace talvor
