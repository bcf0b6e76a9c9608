#pragma once

#include "core/json/json_record.h"
#include "core/toolkit/dictionary.h"
#include "core/toolkit/text.h"

namespace engine {
class Texture;
}

namespace core {

template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;
template <class T>
using RecordDictionary = Dictionary<std::string, std::shared_ptr<T>>;
template <class T>
using ListedDictionary = Dictionary<std::string, RecordList<T>>;

/// Between documents and typed records. `Convert` makes new records from objects; `SetInto` picks out the nodes that
/// already are of a kind.
struct JSONExtensions {
    /// Without an object, the record is left as its constructor made it.
    template <class T>
    static std::shared_ptr<T> ConvertInto(const JSONObjectPtr& json, const std::string& id = {}) {
        auto record = std::make_shared<T>();
        if (json) static_cast<JSONBasedClass&>(*record).InitWithId(json, id);
        return record;
    }

    /// The records also replace the items of the array.
    template <class T>
    static std::optional<RecordList<T>> ConvertIntoList(const JSONArrayPtr& array) {
        if (!array) return std::nullopt;
        RecordList<T> records;
        for (int i = 0; i < array->Count(); ++i)
            array->Set(i, records.emplace_back(ConvertInto<T>(array[i]->AsObject())));
        return records;
    }

    template <class T>
    static RecordDictionary<T> ConvertIntoDictionary(const JSONObjectPtr& json) {
        RecordDictionary<T> records;
        for (const auto& [key, member] : json->Members()) records[key] = ConvertInto<T>(member->AsObject(), key);
        return records;
    }

    /// Members that are no array, or an empty one, are left out.
    template <class T>
    static ListedDictionary<T> ConvertIntoListedDictionary(const JSONObjectPtr& json) {
        ListedDictionary<T> lists;
        for (const auto& [key, member] : json->Members()) {
            if (!member->IsArray()) continue;
            for (const JSON& item : member->Children()) lists[key].push_back(ConvertInto<T>(item->AsObject()));
        }
        return lists;
    }

    /// An array of each record's `ToJSON`.
    template <class T>
    static JSONArrayPtr ConvertIntoJSONArray(const RecordList<T>& records) {
        const JSONArrayPtr array = JSONArray::Create();
        for (const auto& record : records) {
            if (record) array->Add(record->ToJSON());
        }
        return array;
    }
    template <class T>
    static JSONArrayPtr ConvertIntoJSONArray(const std::optional<RecordList<T>>& records) {
        return records ? ConvertIntoJSONArray(*records) : JSONArray::Create();
    }

    /// An array of the nodes themselves.
    template <class Node>
    static JSONArrayPtr SetIntoJSONArray(const std::vector<Node>& nodes) {
        const JSONArrayPtr array = JSONArray::Create();
        for (const Node& node : nodes) array->Add(node);
        return array;
    }
    template <class Node>
    static JSONArrayPtr SetIntoJSONArray(const std::optional<std::vector<Node>>& nodes) {
        return nodes ? SetIntoJSONArray(*nodes) : nullptr;
    }

    template <class T>
    static RecordList<T> SetIntoList(const JSONArrayPtr& array) {
        RecordList<T> nodes;
        for (const JSON& item : *array) {
            if (auto node = item.As<T>()) nodes.push_back(std::move(node));
        }
        return nodes;
    }

    template <class T>
    static RecordDictionary<T> SetIntoDictionary(const JSONObjectPtr& json) {
        RecordDictionary<T> nodes;
        for (const JSONObject::Member& member : json->Members()) {
            if (auto node = member.second.As<T>()) nodes[member.first] = std::move(node);
        }
        return nodes;
    }

    template <class T>
    static ListedDictionary<T> SetIntoListedDictionary(const JSONObjectPtr& json) {
        ListedDictionary<T> lists;
        for (const auto& [key, member] : json->Members()) {
            if (!member->IsArray()) continue;
            if (RecordList<T> nodes = SetIntoList<T>(member->AsArray()); !nodes.empty()) lists[key] = std::move(nodes);
        }
        return lists;
    }

    /// An empty object for no record.
    static JSONObjectPtr ToJSONSecure(const std::shared_ptr<const JSONBasedClass>& record);

    /// A new object with the members of all; later ones replace earlier ones.
    static JSONObjectPtr Fuse(const std::vector<JSONObjectPtr>& objects);
    /// Merges deeply into `base`, and gives it. Without `replace`, clashing members stay and arrays are appended to.
    static JSONObjectPtr Merge(const JSONObjectPtr& base, const JSONObjectPtr& added, bool replace);
    static JSONArrayPtr Merge(const JSONArrayPtr& base, const JSONArrayPtr& added, bool replace);

    /// {"width", "height", "texture": its PNG in Base64}
    static JSONObjectPtr ConvertToJSON(Texture& texture);
    /// Unset when the image does not load.
    static Ref<Texture> ConvertToTexture2D(const JSONObjectPtr& json);
};

/// Helpers for any kind of map.
struct DictionnaryExtensions {
    /// Keys that are there already are overwritten only with `replace`.
    static void Add(auto& dictionary, const auto& other, bool replace) {
        for (const auto& [key, value] : other) {
            if (replace || !dictionary.contains(key)) dictionary[key] = value;
        }
    }

    /// Empty texts, and values that `JSONNode::FromObject` does not know, are left out.
    template <class Map>
    static JSONObjectPtr ConvertToJSON(const Map& map) {
        const JSONObjectPtr json = JSONObject::Create();
        for (const auto& [key, value] : map) json->Add(key, ToNode(value));
        return json;
    }
    template <class Map>
    static JSONObjectPtr ConvertToJSON(const std::optional<Map>& map) {
        return map ? ConvertToJSON(*map) : nullptr;
    }

    /// Empties each list, and keeps the keys.
    static void DeepClear(auto& lists) {
        for (auto& [key, list] : lists) list.clear();
    }

    /// Each key takes its first value.
    template <class Map>
    static Map Fuse(const std::vector<Map>& dictionaries) {
        Map fused;
        for (const Map& each : dictionaries) Add(fused, each, false);
        return fused;
    }

    template <class Map>
    static std::string GetString(const Map& dictionary) {
        std::string text = "Directory<" + ValueCodec<typename Map::key_type>::Name() + ", " +
                           ValueCodec<typename Map::mapped_type>::Name() + "> :";
        for (const auto& [key, value] : dictionary) text += "\nKey : " + ToText(key) + " - Value : " + ToText(value);
        return text;
    }

private:
    template <class V>
    static JSON ToNode(const V& value) {
        return JSONNode::FromObject(value);
    }
    template <class T>
    static JSON ToNode(const RecordList<T>& records) {
        return JSONExtensions::ConvertIntoJSONArray(records);
    }
};

}  // namespace core
