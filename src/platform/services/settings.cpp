/*
 * Reads the settings file on the first call of Settings() and gives later callers the same
 * constant object.
 */
#include "platform/services/settings.h"

#include "engine/assets/resources.h"

namespace platform {

const ServiceSettings& Settings() {
    static const ServiceSettings settings = [] {
        ServiceSettings read;
        engine::Read(read, engine::Resources::ReadYaml("settings/services.yaml"));
        return read;
    }();
    return settings;
}

}  // namespace platform
