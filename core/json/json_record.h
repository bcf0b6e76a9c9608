#pragma once

#include "core/json/json.h"

namespace core {

/// The base of a typed record that can stand anywhere in a document, where it prints as its `ToJSON`.
/// Records are held by `std::shared_ptr`, made empty, and filled by `Init`.
class JSONBasedClass : public JSONNode {
public:
    virtual void Init(const JSONObjectPtr& json) = 0;
    /// For a record that keeps the key it was stored under. The id is empty when there is none.
    virtual void InitWithId(const JSONObjectPtr& json, const std::string& /*id*/) { Init(json); }
    virtual JSONObjectPtr ToJSON() const = 0;

    /// Where a paged list goes on after this record. Throws `InvalidOperationError` unless overridden.
    virtual std::string GetPageIndex(std::string_view pageIndexKey = {}) const;
    virtual bool IsSame(const JSONBasedClass& /*other*/) const { return false; }
    virtual bool Update(const JSONBasedClass& /*other*/) { return true; }

    JSON Accumulate(std::string_view, const JSON&) override { return nullptr; }
    std::string Value() const override { return ToString(); }
    std::string AsString() const override { return {}; }
    double AsDouble() override { return 0; }
    bool AsBool() override { return false; }
    JSONObjectPtr AsObject() override { return ToJSON(); }
    bool IsObject() const override { return true; }
    void WriteToStringBuilder(std::string& out, int indent, int step, JSON_TEXTMODE mode) const override;
};

/// A record that is just the object it was made from.
class JSONObjectClass : public JSONBasedClass {
public:
    void Init(const JSONObjectPtr& json) override { Data = json ? json : JSONObject::Create(); }
    /// `Data` itself, not a copy.
    JSONObjectPtr ToJSON() const override { return Data; }
    std::string GetPageIndex(std::string_view = {}) const override { return ToString(); }

    JSONObjectPtr Data = JSONObject::Create();
};

}  // namespace core
