/*
 * Measures what the interface costs a frame when a grid of cells is thrown away and built again,
 * and when nothing in it changes. Bag spawns a canvas from a template provided in memory and fills
 * its grid with copies of a second one.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

/// A grid of 120 cells of six objects each, as a full bag has.
class Bag {
public:
    Bag() {
        Resources::Provide("templates/Bench/Bag.yaml", R"(
          Canvas: {}
          children: {Grid: {Rect: {anchor: fill-top}, GridLayout: {}, SizeFitter: {height: true}}})");
        Resources::Provide("templates/Bench/Cell.yaml", R"(
          Image: {}
          Button: {}
          children:
            Icon: {Rect: {margin: 8}, Image: {}}
            Level: {Rect: {anchor: fill-bottom, size: 30}, Text: {}}
            Dot: {Rect: {anchor: top-right, size: 20}, Image: {}}
            Arrow: {Rect: {anchor: top-left, size: 20}, Image: {}}
            Mark: {Image: {}})");
        grid_ = Spawn("Bench/Bag")->Find("Grid");
    }

    void Refill() {
        DestroyChildren(*grid_);
        for (int i = 0; i < 120; ++i) {
            Spawn("Bench/Cell", grid_)->Find("Level")->Get<Text>()->Value("Lv." + std::to_string(i));
        }
        RebuildLayout(*grid_);
    }

    // Declared before the grid's reference, so it is constructed first, destroyed last and already
    // there when the constructor spawns.
    World world;

private:
    Ref<Object> grid_;
};

void RefillingABag(benchmark::State& state) {
    Bag bag;
    for (auto _ : state) {
        bag.Refill();
        bag.world.RunFrame();
    }
}
BENCHMARK(RefillingABag)->Unit(benchmark::kMillisecond);

void AnUntouchedBag(benchmark::State& state) {
    Bag bag;
    // Filled outside the loop, so that the making of the cells is not timed.
    bag.Refill();
    for (auto _ : state) bag.world.RunFrame();
}
BENCHMARK(AnUntouchedBag);

}  // namespace
}  // namespace engine
