/*
 * Stops GetAt from reading outside a list; a count of 0 refuses every index.
 */
#include "gameplay/sets/data_set.h"

#include <fmt/format.h>

namespace gameplay {

void RequireIndex(int index, int count) {
    if (index < 0 || index >= count) throw ArgumentError(fmt::format("index {} out of range 0 -> {}", index, count));
}

}  // namespace gameplay
