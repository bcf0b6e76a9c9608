#pragma once

#include <string>

namespace engine {

/// A random UUID in lower case, grouped 8-4-4-4-12. It comes from the secure source, so no seed repeats it.
std::string NewGuid();
/// The same as 32 hex digits without dashes.
std::string NewCompactGuid();

}  // namespace engine
