#pragma once

#include <string>

namespace game {

struct TimeUtils {
    /// Clock text such as "02:00". Leading parts that are zero show only when forced, and whole days are dropped.
    static std::string TimeFormater(int secs, bool forceMinutes, bool forceHours);
};

}  // namespace game
