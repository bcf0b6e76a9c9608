/*
 * Looks up shipped texts by key, and falls back to the caller's default when the key is empty or
 * absent.
 */
#include "core/toolkit/vessor_static_data.h"

namespace core {

void VessorStaticData::Describe(Type<VessorStaticData>& type) {
    type.Name("VessorStaticData").Base<DataAssetSingleton>().Field("data", &VessorStaticData::data);
}

std::string VessorStaticData::Get(const std::string& key, std::string defaultValue) const {
    const std::string* text = Find(key);
    return text ? *text : defaultValue;
}

JSON VessorStaticData::GetJSON(const std::string& key, const JSON& defaultValue) const {
    const std::string* text = Find(key);
    // Only a stored text is parsed; the default is returned as it is.
    return text ? JSON::Parse(*text) : defaultValue;
}

void VessorStaticData::Set(const std::string& key, std::string value) {
    if (!key.empty()) data[key] = std::move(value);
}

}  // namespace core
