#pragma once

#include "core/prelude.h"
#include "engine/assets/text_asset.h"

namespace talvor {

/// Sets up the scene "FlyGame", in which the program may also start: it needs nothing of the main scene.
class InitGame : public Behaviour {
public:
    Asset<TextAsset> equipmentData, attributeData, languageData;
    FIELDS(equipmentData, attributeData, languageData);

    void OnFirstFrame() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The launch pad at home, which leads to that scene once the hero can fly.
class FlyGameGate : public Behaviour {
public:
    void OnContactEnter(Collider& other) override;
};

}  // namespace talvor
