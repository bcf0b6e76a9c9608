/*
 * Restores an expiring entry from its JSON, writes it back in the same three members, and decides
 * by the clock of `DataCache` whether it still counts.
 */
#include "core/storage/cached_data.h"

#include "core/storage/data_cache.h"

namespace core {

void Describe(EnumType<TIME_UNIT>& type) {
    using enum TIME_UNIT;
    type.Name("Tarvex.Services.DevTools.Cache.TIME_UNIT")
        .Value("Milliseconds", Milliseconds)
        .Value("Seconds", Seconds)
        .Value("Minutes", Minutes)
        .Value("Hours", Hours)
        .Value("Days", Days)
        .Value("Months", Months);
}

std::int64_t ToMilliseconds(std::int64_t time, TIME_UNIT unit) {
    const auto length = static_cast<std::int64_t>(unit);
    // The time is clamped before it is multiplied, so the product stays within 2^62. For days the
    // limit is about 53 billion.
    const std::int64_t limit = (std::int64_t{1} << 62) / std::max<std::int64_t>(length, 1);
    return Clamp(time, -limit, limit) * length;
}

void CachedData::Init(const JSONObjectPtr& json) {
    Data = json["data"];
    _lifetime = json["lifetime"].ToLong();
    _date = json["date"].ToDouble();
    FromCache = true;

    if (!Data || Data->IsArray()) return;
    // The readers go through `GetJSONArray`, so a lone object is wrapped in an array for them.
    if (Data->IsObject()) {
        Data = JSONArray::Create({Data});
    } else if (const std::string text = Data->Value(); !text.empty()) {
        Data = JSON::Parse(text);
    }
}

JSONObjectPtr CachedData::ToJSON() const {
    return JSONObject::Create({{"data", Data}, {"lifetime", _lifetime}, {"date", _date}});
}

bool CachedData::IsValid() const {
    const double age = static_cast<double>(DataCache::GetTimeStamp()) - _date;
    // With a lifetime of 5000 and a date of 1000, the entry counts at 5999 and no longer at 6000.
    return Data && (_lifetime < 0 || age < static_cast<double>(_lifetime));
}

bool CachedData::IsValid(JSON& data) const {
    data = IsValid() ? Data : nullptr;
    return bool(data);
}

}  // namespace core
