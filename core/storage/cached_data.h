#pragma once

#include "core/json/json_extensions.h"

namespace core {

/// Each is worth its length in milliseconds.
enum class TIME_UNIT : std::int64_t {
    Milliseconds = 1,
    Seconds = 1000,
    Minutes = 60'000,
    Hours = 3'600'000,
    Days = 86'400'000,
    Months = 2'592'000'000,
};

void Describe(EnumType<TIME_UNIT>& type);

/// Saturates at some 146 million years either way, so that adding a date cannot overflow.
std::int64_t ToMilliseconds(std::int64_t time, TIME_UNIT unit);

/// One expiring entry of the `DataCache`: an array, when it was written, and for how long it counts.
class CachedData : public JSONBasedClass {
public:
    CachedData() = default;
    explicit CachedData(const JSONObjectPtr& json) { CachedData::Init(json); }
    /// In milliseconds, the date since 1970. With a negative lifetime it never expires.
    CachedData(JSON data, std::int64_t lifetime, double date)
        : Data(std::move(data)), _lifetime(lifetime), _date(date) {}

    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;

    bool IsValid() const;
    /// Also gives `Data`, or none when that no longer counts.
    bool IsValid(JSON& data) const;
    /// Whether valid or not.
    JSONArrayPtr GetJSONArray() const { return Data.ToArray(); }

    /// Items read back from disk become new records; otherwise those that are a `T` already are picked out.
    template <class T>
    std::optional<RecordList<T>> ConvertToList() {
        const JSONArrayPtr array = GetJSONArray();
        if (!array) return std::nullopt;
        if (!FromCache) return JSONExtensions::SetIntoList<T>(array);
        auto records = JSONExtensions::ConvertIntoList<T>(array);
        FromCache = false;
        return records;
    }

    /// The same for the first item alone.
    template <class T>
    std::shared_ptr<T> Extract(const std::string& id = {}) {
        const JSONArrayPtr array = GetJSONArray();
        if (!array || array->Count() == 0) return nullptr;
        auto record = FromCache ? JSONExtensions::ConvertInto<T>(array[0]->AsObject(), id) : array[0].As<T>();
        array->Set(0, record);
        return record;
    }

    JSON Data;
    /// It was read back from disk, so its items are plain objects.
    bool FromCache = false;

private:
    std::int64_t _lifetime = 0;
    double _date = 0;
};

}  // namespace core
