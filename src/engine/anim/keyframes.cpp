/*
 * Moves a clock along authored curves and writes each track's value to its target, once on Play
 * and then in every frame until the end. The longest curve sets the length, and shorter ones hold
 * their last value.
 */
#include "engine/anim/keyframes.h"

#include "engine/anim/animator.h"

namespace engine {
namespace {

using Property = Keyframes::Property;

void Set(Object& object, Property property, float value) {
    const auto with = [&](Vec3 vector, Property first) {
        // Replaces one component by its distance from `first`: Roll - Pitch = 2 is z. This relies
        // on the order of the enum.
        vector[int(property) - int(first)] = value;
        return vector;
    };
    switch (property) {
        case Property::X:
        case Property::Y:
        case Property::Z: return object.LocalPosition(with(object.LocalPosition(), Property::X));
        case Property::Pitch:
        case Property::Yaw:
        // Starts from zero, so the other two angles are cleared.
        case Property::Roll: return object.LocalEuler(with(kZero, Property::Pitch));
        case Property::Scale: return object.Scale(value);
        case Property::ScaleX:
        case Property::ScaleY: return object.Scale(with(object.Scale(), Property::ScaleX));
        case Property::Shown: return object.Active(value > 0.5f);
    }
}

}  // namespace

ENGINE_COMPONENT(Keyframes);

void Keyframes::Play() {
    time_ = 0;
    playing_ = true;
    Show();
}

void Keyframes::OnFrame() {
    if (!playing_) return;
    float length = 0;
    for (const Track& track : tracks) length = std::max(length, track.curve.End());
    time_ += realTime ? Clock::RealDelta() : Clock::Delta();
    const bool atEnd = time_ >= length;
    // The excess carries over: at 2.1 of 2 seconds the next round starts at 0.1.
    if (atEnd && loop) time_ -= length;
    playing_ = loop || !atEnd;
    Show();
    // Sent last, so listeners find the final pose in place and may call Play again without its
    // being undone.
    if (atEnd && !send.empty()) SendUpwards(Owner(), send);
}

void Keyframes::Show() {
    for (const Track& track : tracks)
        Set(track.target ? *track.target : Owner(), track.property, track.curve.Evaluate(time_));
}

}  // namespace engine
