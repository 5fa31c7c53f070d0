/*
 * Checks that GameObjectPool hands collected objects out again, can delay a collection, and tells
 * components about reuse and collection. PooledThing counts those calls, and the tests compare the
 * counts with fixed numbers, so each test needs them to start at zero.
 */
#include "core/pool/game_object_pool.h"
#include "tests/support/world_test.h"

namespace talvor {
namespace {

struct PooledThing : Behaviour, Common::IResetable, Common::IOnDestory {
    static inline int resets = 0, collections = 0;
    RUN_STATICS(resets, collections);

    void OnReset() override { ++resets; }
    void OnDestorys() override { ++collections; }
};
ENGINE_COMPONENT(PooledThing);

struct PoolTest : WorldTest {
    Ref<Object> Take() { return pool->CreateObject("thing", thing, {1, 2, 3}); }

    Ref<GameObjectPool> pool = NewObject("Pool")->Add<GameObjectPool>();
    Asset<Template> thing = Define("PooledThing: {}");
};

TEST_F(PoolTest, ReusesWhatWasCollectedEvenWhileTimeStandsStill) {
    Ref<Object> first = Take(), second = Take();
    EXPECT_NE(first, second);
    Clock::TimeScale(0);
    pool->CollectObject(second, 0.5f);
    // Half a second is 30 frames, counted although the time scale is 0: after 29 the pool still
    // has nothing to give.
    RunFrames(29);
    EXPECT_FALSE(pool->Find("thing"));
    RunFrames(1);
    EXPECT_EQ(Take(), second);
    // Three takes make three resets, the first use of an object included.
    EXPECT_EQ(PooledThing::resets, 3);
    EXPECT_EQ(PooledThing::collections, 1);
}

TEST_F(PoolTest, ALateCollectionDoesNotTakeTheObjectFromItsNextUser) {
    Ref<Object> object = Take();
    pool->CollectObject(object, 1);
    pool->CollectObject(object);
    RunFrames(1);
    ASSERT_EQ(Take(), object);
    // Runs past the one-second collection that was asked for before the object was reused.
    world.RunFor(2);
    EXPECT_TRUE(object->Active());
}

TEST_F(PoolTest, ClearTellsItsObjectsAndClearAllDoesNot) {
    Ref<Object> cleared = Take();
    pool->CollectObject(cleared, 1);
    pool->Clear("thing");
    pool->Clear("unknown");
    Ref<Object> swept = Take();
    // ClearAll removes swept without calling OnDestorys, so the count of 1 below comes from Clear.
    pool->ClearAll();
    world.RunFor(2);
    EXPECT_FALSE(cleared || swept);
    EXPECT_EQ(PooledThing::collections, 1);
}

}  // namespace
}  // namespace talvor
