#pragma once

#include "analytics/center/event_parameters.h"
#include "engine/types/type.h"

namespace analytics {

EventParameters ParametersOf(const TypeInfo& type, const void* record);

/// The base of a record whose described fields are the parameters of an event.
template <class Record>
struct AnalyticsParams {
    /// Each field under its name, with its own type.
    EventParameters Deserialize() const { return ParametersOf(TypeOf<Record>(), static_cast<const Record*>(this)); }
};

/// A record that can take up a later one of its kind.
template <class Record>
concept AppendableParams = std::derived_from<Record, AnalyticsParams<Record>> && requires(Record record) {
    record.Append(record);
};

}  // namespace analytics
