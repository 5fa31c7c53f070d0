/*
 * Times frames of a crowd of running animators, and then what one animator costs once its skin
 * matrices are asked for as well. Both benchmarks create the World first, then spawn from a
 * template provided in memory.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Ref<Animator> RunningOrc() {
    Resources::Provide("templates/Bench/Orc.yaml", "Animator: {machine: Monster, model: Monsters/Orc}");
    Ref<Animator> animator = Spawn("Bench/Orc")->Get<Animator>();
    animator->SetBool("Run", true);
    return animator;
}

// A frame of animators that nobody draws.
void AdvanceAnimators(benchmark::State& state) {
    World world;
    for (int i = 0; i < state.range(); ++i) RunningOrc();
    for (auto _ : state) world.RunFrame();
    // Counts animators rather than frames: with 1,000 of them each iteration adds 1,000 items.
    state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(AdvanceAnimators)->Arg(1000);

// What drawing adds for each.
void PoseAnimator(benchmark::State& state) {
    World world;
    Ref<Animator> animator = RunningOrc();
    const Model& model = *Load<Model>("Monsters/Orc");
    for (auto _ : state) {
        world.RunFrame();
        // Without this the compiler could drop a result that nothing uses.
        benchmark::DoNotOptimize(animator->SkinMatrices(model));
    }
}
BENCHMARK(PoseAnimator);

}  // namespace
}  // namespace engine
