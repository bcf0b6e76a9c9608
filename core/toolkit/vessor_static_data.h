#pragma once

#include "core/json/json.h"
#include "core/toolkit/dictionary.h"
#include "core/toolkit/singleton.h"

namespace core {

/// Texts that ship with the game, by key: the fallbacks for remote content, and translations. What is set lasts for
/// the run only.
class VessorStaticData : public DataAssetSingleton<VessorStaticData> {
public:
    static void Describe(Type<VessorStaticData>& type);

    std::string Get(const std::string& key, std::string defaultValue = {}) const;
    /// Parsed anew at every call.
    JSON GetJSON(const std::string& key, const JSON& defaultValue = {}) const;
    /// An empty key is ignored.
    void Set(const std::string& key, std::string value);
    bool hasKey(const std::string& key) const { return data.contains(key); }
    void Remove(const std::string& key) { data.erase(key); }

    void OnInit() override {}

private:
    const std::string* Find(const std::string& key) const { return key.empty() ? nullptr : data.Find(key); }

    Dictionary<std::string, std::string> data;
};

}  // namespace core
