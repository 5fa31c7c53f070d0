#pragma once

#include <span>
#include <string>

namespace talvor {

/// `talvor-edit`: loads the main scene without a window or a save, and runs one developer's command on it or on a
/// template. Returns the exit code, having said on standard error why it is not 0.
int RunEditCommand(std::span<const std::string> arguments);

}  // namespace talvor
