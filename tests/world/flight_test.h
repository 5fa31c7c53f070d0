#pragma once

#include <malloc.h>

#include "combat/hero/player_controller.h"
#include "core/save/set_info.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "tests/support/game_test.h"

namespace talvor {

/// Walks and flies the hero with a finger on the stick.
class FlightTest : public GameTest {
protected:
    static Object& Hero() { return *FindObject("Player"); }

    /// Holds the stick, where `aim` says in each frame, until `done`.
    [[nodiscard]] bool HoldStick(const std::function<Vec2()>& aim, const std::function<bool()>& done, float seconds) {
        const Vec2 thumb{360, 330};
        Input::PostPointer({PointerEvent::Kind::Press, 0, thumb});
        Wait(Clock::kFrameSeconds);
        Input::PostPointer({PointerEvent::Kind::Move, 0, thumb + Vec2(0, 40)});
        const bool arrived = WaitUntil(
            [&] {
                if (done()) return true;
                Input::PostPointer({PointerEvent::Kind::Move, 0, thumb + aim()});
                return false;
            },
            seconds);
        Input::PostPointer({PointerEvent::Kind::Release, 0, thumb});
        Wait(Clock::kFrameSeconds);
        return arrived;
    }

    [[nodiscard]] bool WalkTowards(Vec3 point, const std::function<bool()>& done) {
        const auto aim = [point] {
            const Vec3 way = point - Hero().Position();
            return Normalized(Vec2(way.x, way.z)) * 100.0f;
        };
        return HoldStick(aim, done, 30);
    }

    /// The stick that turns a flyer towards the point, with so much of it for each degree that he is off.
    static Vec2 StickTowards(Vec3 point, float pitchPerDegree) {
        const Vec3 wanted = ToEuler(LookRotation(point - Hero().Position())), now = Hero().EulerAngles();
        const float climb = DeltaAngle(wanted.x, 0) * 4 + DeltaAngle(wanted.x, now.x) * pitchPerDegree;
        return {DeltaAngle(now.y, wanted.y) * 20, climb};
    }

    void Confirm() {
        Wait(0.5f);
        Tap("GameManager/DialogPanel 1/Window/Body/Claim");
    }

    void ExpectCheapPicture() {
        const Driver::Picture picture = Drive().Shot();
        EXPECT_LE(picture.drawCalls, 100) << Hero().Position().z;
        EXPECT_LE(picture.triangles, 30000) << Hero().Position().z;
    }

    /// After twenty round trips, objects and memory are where they were after the first.
    void ExpectNoGrowth(const std::function<void()>& roundTrip) {
        const auto memory = [this] { return double(mallinfo2().uordblks) - double(log.Held()); };
        // What is read once and kept, such as a boss who is first met on the tenth trip, is no growth.
        for (const std::string& path : Template::All()) ReadModels(Load<Template>(path)->Root());
        roundTrip();
        const int objects = World::Current().ObjectCount();
        const double bytes = memory();
        for (int trip = 1; trip < 20 && !HasFailure(); ++trip) roundTrip();
        EXPECT_NEAR(World::Current().ObjectCount(), objects, 5);  // A character may have come to the hub meanwhile.
        EXPECT_LT(memory(), bytes + 200e3);
    }
};

}  // namespace talvor
