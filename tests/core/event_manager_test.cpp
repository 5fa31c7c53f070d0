/*
 * Checks that listeners are called in the order they were added, that removed or destroyed ones
 * fall silent, and that arguments of the wrong type raise a fault.
 */
#include "core/events/event_manager.h"

#include "tests/support/world_test.h"

namespace talvor {
namespace {

struct Ward : SingletonAutoMono<Ward> {
    void OnBlow(int64_t health, int64_t damage) { *heard += fmt::format("{}:{}-{} ", Owner().Name(), health, damage); }

    std::string* heard = nullptr;
};
ENGINE_COMPONENT(Ward);

using EventManagerTest = WorldTest;

TEST_F(EventManagerTest, ListenersHearInOrderUntilRemovedOrDestroyed) {
    constexpr auto kBlow = GameEventType::Player_TakeDamage;
    const auto strike = [](int64_t damage) { EventManager::Instance().Emit(kBlow, int64_t{100}, damage); };
    strike(1);

    std::string heard;
    const Ref<Ward> first = Ward::Instance(), second = NewObject("Other")->Add<Ward>();
    for (const Ref<Ward>& ward : {first, second}) {
        ward->heard = &heard;
        EventManager::Instance().AddEventListener(kBlow, ward.Get(), &Ward::OnBlow);
    }
    strike(2);
    // Instance still returns the first ward although a second exists, so only "Other" hears the
    // third blow.
    EventManager::Instance().RemoveEventListener(kBlow, Ward::Instance().Get(), &Ward::OnBlow);
    strike(3);
    Destroy(second->Owner());
    // Lets the destruction take effect before the next blow.
    RunFrames(1);
    strike(4);

    EXPECT_EQ(heard, "Ward:100-2 Other:100-2 Other:100-3 ");
    EXPECT_THROW(EventManager::Instance().Emit(kBlow, 1.5f), Fault);
}

}  // namespace
}  // namespace talvor
