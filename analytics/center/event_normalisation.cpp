/*
 * Brings an event into its final form before it is sent. NormalizeEvent refuses an event with too
 * many parameters, then harmonizes the keys and the name, adds the mandatory entries and last
 * counts the occurrence. The order matters: the game's own keys must be settled before the
 * mandatory ones are set, and the count is kept under the harmonized name. The keys are walked by
 * way of a shared, locked snapshot, since renaming changes the list.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <span>

#include "analytics/center/analytics_center.h"
#include "analytics/center/counting.h"
#include "analytics/center/event_parameters_keys.h"
#include "core/toolkit/vessor_log.h"
#include "engine/system/guid.h"
#include "engine/system/preferences.h"

namespace analytics {
namespace {

using Keys = EventParametersKeys;

std::string Harmonized(std::string_view text) {
    return AnalyticsCenter::HarmonizeString(text).value_or(std::string(text));
}

/// The keys of the event being normalised, in one array that serves every event: once its slots have grown, taking a
/// snapshot allocates nothing. The lock keeps two threads from sharing it.
class KeySnapshot {
public:
    // The parameters must number at most MAX_PARAMETERS, which NormalizeEvent checks beforehand;
    // beyond that `at` throws.
    explicit KeySnapshot(const EventParameters& parameters) : _lock(Shared().lock) {
        for (const auto& [key, value] : parameters) Shared().slots.at(_count++) = key;
    }
    // Clearing empties the strings but in practice keeps their memory for the next event. The lock
    // is still held here, as members are destroyed after this body.
    ~KeySnapshot() {
        for (std::string& slot : std::span(Shared().slots).first(_count)) slot.clear();
    }
    KeySnapshot(const KeySnapshot&) = delete;
    KeySnapshot& operator=(const KeySnapshot&) = delete;

    std::span<const std::string> Keys() const { return std::span(Shared().slots).first(_count); }

private:
    struct Slots {
        std::mutex lock;
        std::array<std::string, AnalyticsCenter::MAX_PARAMETERS> slots;
    };
    // One set of slots for all threads, so it may be touched only while a KeySnapshot holds the
    // lock.
    static Slots& Shared() {
        static Slots shared;
        return shared;
    }

    std::lock_guard<std::mutex> _lock;
    std::size_t _count = 0;
};

void HarmonizeKeys(EventParameters& parameters) {
    const KeySnapshot snapshot(parameters);
    for (const std::string& given : snapshot.Keys()) {
        // An earlier key may have been moved onto this one, and on from there.
        const ParameterValue* value = parameters.Find(given);
        if (!value) continue;
        // A null value is dropped, not sent. Remove makes `value` invalid, so the loop must go on
        // to the next key at once.
        if (std::holds_alternative<std::monostate>(*value)) {
            parameters.Remove(given);
            continue;
        }
        const std::string key = Harmonized(given);
        // If the harmonized key is already present, its value is replaced. From "Score" with 1 and
        // "score" with 2 there remains "score" with 1.
        parameters.Rename(given, key);
        if (std::ranges::find(Keys::eventReservedKeys, key) != Keys::eventReservedKeys.end()) {
            // Moves the game's value off a reserved name, so that it is not mixed up with an entry
            // of the center.
            parameters.Rename(key, "custom " + key);
        }
    }
}

/// The GUID alone makes it unique. The number in front is unsigned arithmetic, cut to what a 32-bit reader can hold.
std::string NewEventId(WallTime time, const EventParameters& parameters) {
    const std::size_t hash =
        std::hash<std::int64_t>()(time.time_since_epoch().count()) + std::hash<std::string>()(parameters.ToString());
    return fmt::format("{}_{}", hash & 0x7fffffff, NewCompactGuid());
}

// Flooring, unlike truncation, keeps the rest from being negative even before the epoch. A rest of
// 45 ticks gives 450, which the callers pad to "0450".
int TenThousandths(WallTime time) { return static_cast<int>((time - floor<std::chrono::seconds>(time)).count() * 10); }

std::string DateText(WallTime time) {
    const auto midnight = floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:04}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       TenThousandths(time));
}

// Whole seconds since the epoch, directly followed by four digits: 1000 seconds and a rest of 45
// ticks give "10000450". Without the padding the digits would shift.
std::string ClientTimeText(WallTime time) {
    return fmt::format("{}{:04}", floor<std::chrono::seconds>(time).time_since_epoch().count(), TenThousandths(time));
}

}  // namespace

// Gives nothing when the text has neither an underscore nor an ASCII capital, which spares a copy.
// "Player_Level" becomes "player level".
std::optional<std::string> AnalyticsCenter::HarmonizeString(std::string_view str) {
    if (std::ranges::none_of(str, [](char c) { return c == '_' || (c >= 'A' && c <= 'Z'); })) return std::nullopt;
    return ToLetterCase(ReplaceAll(str, "_", " "), LetterCase::LOWER);
}

bool AnalyticsCenter::NormalizeEvent(std::string& eventName, EventParameters& parameters,
                                     WallTime currentUtcDate) const {
    // The limit counts the game's own parameters, before the mandatory ones are added. A refused
    // event is left unchanged.
    if (parameters.size() > MAX_PARAMETERS) {
        VessorLog::LogWarning(VessorLog::LogSource::Analytics,
                              fmt::format("Event '{}' is dropped: it has {} parameters, and the limit is {}.",
                                          eventName, parameters.size(), MAX_PARAMETERS));
        return false;
    }
    HarmonizeKeys(parameters);
    eventName = Harmonized(eventName);
    AddingMandatoryInfosToParams(parameters, currentUtcDate);
    IncrementEventOccurence(eventName, parameters);
    return true;
}

void AnalyticsCenter::AddingMandatoryInfosToParams(EventParameters& parameters, WallTime currentUtcDate) const {
    // The ID is worked out before Set runs, so its hash covers the game's parameters and none of
    // the mandatory ones.
    parameters.Set(Keys::ID, NewEventId(currentUtcDate, parameters));
    parameters.Set(Keys::DATE, DateText(currentUtcDate));
    parameters.Set(Harmonized(Keys::CLIENT_TMSTP), ClientTimeText(currentUtcDate));
    if (!lastOpenedMenuName.empty()) parameters.Set(Keys::MENU, lastOpenedMenuName);
    if (lastModeNameStarted && !lastModeNameStarted->empty()) parameters.Set(Keys::MODE, *lastModeNameStarted);
    // A negative level means that there is none to report; level 0 is sent.
    if (lastLevelStarted >= 0) parameters.Set(Keys::LEVEL, lastLevelStarted);
}

void AnalyticsCenter::IncrementEventOccurence(std::string_view eventName, EventParameters& parameters) {
    const std::string key = fmt::format("event_occurence_{}", eventName);
    // The count includes this event: a stored 4 is sent and stored again as 5. It lives in the
    // preferences, so it goes on from run to run.
    const int count = OneMore(Preferences::GetInt(key));
    parameters.Set(Keys::EVENT_OCC, count);
    Preferences::SetInt(key, count);
}

}  // namespace analytics
