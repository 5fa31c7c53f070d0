#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A mistake of the program or its data: an empty handle used, a missing resource, an index out of range. Like any
/// exception it ends the one hook or routine that it is thrown in; it is logged and counted, and the game goes on.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Broken data. The message starts with its place.
struct DataError : Fault {
    using Fault::Fault;
};

}  // namespace engine
