#pragma once

// What nearly every file of the game uses of the engine.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour.h"

namespace talvor {
using namespace engine;
}
