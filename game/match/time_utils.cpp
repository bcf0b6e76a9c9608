/*
 * Splits a count of seconds into clock parts and formats only those that are needed or forced.
 */
#include "game/match/time_utils.h"

#include <fmt/format.h>
#include <algorithm>

namespace game {

std::string TimeUtils::TimeFormater(int secs, bool forceMinutes, bool forceHours) {
    secs = std::max(secs, 0);
    // 90000 seconds are 25 hours, which leaves 1 and gives "01:00:00".
    const int hours = secs / 3600 % 24;
    const int minutes = secs / 60 % 60;
    const int seconds = secs % 60;
    if (forceHours || hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    if (forceMinutes || minutes > 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    // With nothing forced, zero gives an empty text, not "00"; a negative count was raised to zero
    // above.
    return seconds > 0 ? fmt::format("{:02}", seconds) : "";
}

}  // namespace game
