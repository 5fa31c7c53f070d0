#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The light, sky and fog of a scene. The defaults are a bright late morning.
struct AtmosphereSettings {
    Vec3 toSun{-0.6f, 0.72f, -0.35f};
    Color sunColor = Color::Hex(0xFFF0D8);
    float sunStrength = 0.84f;
    Color skyLight = Color::Hex(0x98A8C6);     ///< On what faces up.
    Color groundLight = Color::Hex(0x8C84A0);  ///< On what faces down.
    Color rimLight = Color::Hex(0x98A6B8);

    Color skyTop = Color::Hex(0x3F8FE8);
    Color skyHorizon = Color::Hex(0xDDF1FB);
    Color skyBottom = Color::Hex(0x78B8F0);
    Color cloudColor = kWhite;           ///< Of the sea of clouds far below, which a clear colour removes.
    Vec3 toSunDisc{-0.2f, 0.3f, 0.93f};  ///< Where the sky shows it: ahead, although it lights faces from the front.

    bool fog = false;
    Color fogColor = Color::Hex(0xDDF1FB);
    float fogStart = 120;
    float fogEnd = 900;
};

/// Sets the atmosphere when it is enabled, so that a scene can describe its own.
class Atmosphere : public Component, public AtmosphereSettings {
public:
    /// What is drawn; the game may change it. A new run starts with the defaults.
    static AtmosphereSettings& Current();

    FIELDS(toSun, sunColor, sunStrength, skyLight, groundLight, rimLight, skyTop, skyHorizon, skyBottom, cloudColor,
           toSunDisc, fog, fogColor, fogStart, fogEnd);

private:
    void OnEnable() override { Current() = *this; }
};

}  // namespace engine
