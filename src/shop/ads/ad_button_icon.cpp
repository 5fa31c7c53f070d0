/*
 * Drains the ring evenly from full to empty over kSeconds, starts afresh at each enabling, and
 * then rests at zero.
 */
#include "shop/ads/ad_button_icon.h"

#include "engine/ui/image.h"

namespace talvor {
namespace {

constexpr float kSeconds = 8;

}  // namespace

ENGINE_COMPONENT(AdButtonIcon);

void AdButtonIcon::OnEnable() {
    t = kSeconds;
    image->fill = 1;
}

void AdButtonIcon::OnFrame() {
    t = std::max(0.0f, t - Clock::Delta());
    image->fill = t / kSeconds;
}

}  // namespace talvor
