/*
 * Holds the one atmosphere in use, which an enabled component overwrites whole.
 */
#include "engine/render/atmosphere.h"

namespace engine {
namespace {

AtmosphereSettings current;
RUN_STATICS(current);

}  // namespace

ENGINE_COMPONENT(Atmosphere);

AtmosphereSettings& Atmosphere::Current() {
    return current;
}

}  // namespace engine
