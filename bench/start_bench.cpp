/*
 * Times the game from its start to its first picture, once inside this process and once as a whole
 * new one. FirstPicture runs talvor-bench through a shell, filtered to StartAndDraw, and fails
 * when even its best round is over the limit.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/driver.h"
#include "engine/core/log.h"
#include "tests/support/shell.h"

namespace talvor {
namespace {

constexpr double kMostSecondsToFirstPicture = 0.5;

void StartAndDraw(benchmark::State& state) {
    const engine::LogSink log = engine::RedirectLog([](engine::LogLevel, std::string_view) {});
    // The driver is a temporary, so its destruction is timed too.
    for (auto start : state) Driver(Options()).Shot();
    engine::RedirectLog(log);
}
BENCHMARK(StartAndDraw)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The same in a new process, where nothing is loaded yet; its time includes starting and ending that process.
void FirstPicture(benchmark::State& state) {
    double best = 1e9;
    for (auto start : state) {
        const auto before = std::chrono::steady_clock::now();
        if (RunShell(Program("talvor-bench") + " --benchmark_filter=StartAndDraw").exitCode != 0)
            return state.SkipWithError("it did not start");
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
    }
    state.counters["best_seconds"] = best;
    if (best > kMostSecondsToFirstPicture) state.SkipWithError(fmt::format("{:.2f} s is too late", best).c_str());
}
// The child process does the work, which this one's processor time would not show, so real time is
// used.
BENCHMARK(FirstPicture)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvor
