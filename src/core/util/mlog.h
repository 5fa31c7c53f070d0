#pragma once

#include <string_view>

namespace talvor {

/// Tracing that is switched off: nothing given to it is written anywhere.
class MLog {
public:
    static void Log(std::string_view /*text*/) {}
    static void LogError(std::string_view /*text*/) {}
};

}  // namespace talvor
