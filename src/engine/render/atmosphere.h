#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The light, sky and fog of a scene. The defaults are a bright late morning.
struct AtmosphereSettings {
    Vec3 toSun{-0.5f, 0.78f, -0.38f};
    Color sunColor = Color::Hex(0xFFEFD2);
    float sunStrength = 0.74f;
    Color skyLight = Color::Hex(0xA4B4D0);     ///< On what faces up.
    Color groundLight = Color::Hex(0x9C90A0);  ///< On what faces down.
    Color rimLight = Color::Hex(0xA8B4C0);

    Color skyTop = Color::Hex(0x3F8FE8);
    Color skyHorizon = Color::Hex(0xDDF1FB);
    Color skyBottom = Color::Hex(0x8CC4F0);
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

    FIELDS(toSun, sunColor, sunStrength, skyLight, groundLight, rimLight, skyTop, skyHorizon, skyBottom, toSunDisc, fog,
           fogColor, fogStart, fogEnd);

private:
    void OnEnable() override { Current() = *this; }
};

}  // namespace engine
