#pragma once

#include "core/prelude.h"

/// The stage directions that the story's scenes share.
namespace talvor::stage {

Object& Hero();
/// By its object's name, as the scenes' triggers tell him.
bool IsHero(const Collider& other);
/// The enemy of one of an overworld room's spawn points; empty when it has none, or a dead one.
Ref<Object> LivingEnemy(int room, int point);
/// Turns one towards a point without tipping it.
void Face(Object& who, Vec3 point);

/// Stops the fight and takes the stick away.
void HoldPlay();
/// The reverse, unless a panel covers the world: that goes on holding play until it closes.
void ResumePlay();
void CameraOn(Object& subject);

/// Shows a dialogue of the table. `then` runs at its end, unless `scene` has gone by then.
void Talk(int dialog, Object& speaker, Ref<Behaviour> scene, std::function<void()> then = {});

/// Waits until no panel covers the world, and holds play. The kill that starts a scene may also bring a level-up,
/// and closing its panel lets play go on.
Routine TakeStage();
/// The hero runs there in a straight line, and stands still `linger` seconds after he has arrived.
Routine WalkHero(Vec3 to, float seconds, float linger = 0);
/// Pauses the dialogue and shows `subject` for two seconds and then until a tap.
Routine CutAway(Ref<Object> subject);

}  // namespace talvor::stage
