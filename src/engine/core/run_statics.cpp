/*
 * Collects reset callbacks and runs them in the order they were registered.
 */
#include "engine/core/run_statics.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Built on first use, since static initialisers elsewhere may register before this file's own
    // have run.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void RunStatics::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void RunStatics::ResetAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace engine
