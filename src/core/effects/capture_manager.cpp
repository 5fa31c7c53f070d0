/*
 * Replaces the kept picture with one of the screen, once the frame has ended.
 */
#include "core/effects/capture_manager.h"

#include "engine/render/graphics.h"

namespace talvor {

ENGINE_COMPONENT(CaptureManager);

Routine CaptureManager::Capture() {
    co_await EndOfFrame();
    tempImg = Graphics::CaptureScreen();
}

}  // namespace talvor
