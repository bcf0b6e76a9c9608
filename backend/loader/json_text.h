#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "backend/layer.h"
#include "core/json/json_extensions.h"

namespace backend {

/// Values as compact JSON text and back: bools, numbers, texts, documents, records and vectors of those.
template <class T>
struct JsonText;

template <class T>
std::string ToJsonText(const T& value) {
    return JsonText<T>::Write(value);
}

/// Throws `FormatError` for text that is no JSON.
template <class T>
T FromJsonText(const std::string& text) {
    // The document model gives nothing for a bare value, so read it as the item of an array.
    const JSON wrapped = JSON::Parse("[" + text + "]");
    if (!wrapped || wrapped->Count() != 1) throw FormatError("Not one JSON value: " + text);
    return JsonText<T>::Read(wrapped[0]);
}

template <class T>
requires std::is_arithmetic_v<T>
struct JsonText<T> {
    static std::string Write(T value) { return JSON(value)->ToString(); }
    static T Read(const JSON& json) {
        if constexpr (std::same_as<T, bool>) {
            return json.ToBool();
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(json.ToLong());
        } else {
            return static_cast<T>(json.ToDouble());
        }
    }
};

template <>
struct JsonText<std::string> {
    static std::string Write(const std::string& value) { return JSON(value)->ToString(); }
    static std::string Read(const JSON& json) { return json.ToText(); }
};

template <>
struct JsonText<JSON> {
    static std::string Write(const JSON& value) { return value ? value->ToString() : "null"; }
    static JSON Read(const JSON& json) { return json; }
};

template <std::derived_from<JSONBasedClass> R>
struct JsonText<std::shared_ptr<R>> {
    static std::string Write(const std::shared_ptr<R>& record) {
        return record ? record->ToJSON()->ToString() : "null";
    }
    static std::shared_ptr<R> Read(const JSON& json) {
        return json ? JSONExtensions::ConvertInto<R>(json.ToObject()) : nullptr;
    }
};

template <class U>
struct JsonText<std::vector<U>> {
    static std::string Write(const std::vector<U>& values) {
        std::string text = "[";
        for (const U& value : values) text += (text.size() > 1 ? "," : "") + ToJsonText(value);
        return text + "]";
    }
    static std::vector<U> Read(const JSON& json) {
        std::vector<U> values;
        if (const JSONArrayPtr array = json.ToArray()) {
            for (const JSON& item : array->Children()) values.push_back(JsonText<U>::Read(item));
        }
        return values;
    }
};

}  // namespace backend
