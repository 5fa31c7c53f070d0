#pragma once

#include "engine/anim/curve.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// An animation of objects that is authored in a template, for props and interface pieces: curves over seconds drive
/// their local places. It plays from the start whenever it is enabled, until the last key of its longest curve.
class Keyframes : public Behaviour {
public:
    /// An object turns about one axis, whichever track comes last. `Shown` activates the target while the curve is
    /// above one half.
    ENGINE_NESTED_ENUM(Property, X, Y, Z, Pitch, Yaw, Roll, Scale, ScaleX, ScaleY, Shown);

    struct Track {
        Ref<Object> target;  ///< By default the animation's own object.
        Property property = Property::Scale;
        Curve curve;
        FIELDS(target, property, curve);
    };

    void Play();
    void OnFrame() override;

    std::vector<Track> tracks;
    bool loop = false;
    bool realTime = false;
    std::string send;  ///< A message for the behaviours of this object and its ancestors at each end.
    FIELDS(tracks, loop, realTime, send);

protected:
    void OnEnable() override { Play(); }

private:
    void Show();

    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
