#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "core/layer.h"

namespace core {

class JSONArray;
class JSONNode;
class JSONObject;
template <class T>
class JSONPtr;

/// Any node of a document, or none. Text, numbers and bools convert to one.
///
///     const JSON reply = JSON::Parse(text);
///     const int price = reply["shop"]["price"]->AsInt();  // a missing member reads as 0, and is added
///     const JSONObjectPtr request = JSONObject::Create({{"item", "axe"}, {"count", 2}});
using JSON = JSONPtr<JSONNode>;
using JSONObjectPtr = JSONPtr<JSONObject>;
using JSONArrayPtr = JSONPtr<JSONArray>;

enum class JSON_TEXTMODE { Compact, Indent };

/// A node of the lenient document model that replies, cache entries and reports pass through. Nodes are shared, never
/// copied, and one thread uses a tree at a time. What makes no sense for a kind of node does nothing.
class JSONNode : public std::enable_shared_from_this<JSONNode> {
public:
    static constexpr std::size_t MAX_DEPTH = 512;

    virtual ~JSONNode() = default;

    /// Quotes are optional, and null or empty members of objects are dropped. Text without a bracket gives none.
    /// Throws `FormatError` for a bracket too many, an open quote, a bad \u escape or nesting beyond `MAX_DEPTH`.
    static JSON Parse(std::string_view text);
    static std::string Escape(std::string_view text);
    /// A record gives its `ToJSON`. Anything but a node, a number, a text or a bool gives none.
    template <class V>
    static JSON FromObject(const V& value);
    static JSON FromObject(const std::any& value);

    /// What a container lacks comes back as a `JSONLazyCreator`.
    virtual JSON Item(int index);
    virtual JSON Item(std::string_view key);
    /// These ignore a null-like value.
    virtual void Set(int index, const JSON& value);
    virtual void Set(std::string_view key, const JSON& value);
    /// An object also ignores an empty key and an empty text.
    virtual void Add(std::string_view key, const JSON& node);
    virtual void Add(const JSON& node);
    /// `Add`, giving this node.
    virtual JSON Accumulate(std::string_view key, const JSON& node);
    /// These give what was removed.
    virtual JSON Remove(std::string_view key);
    virtual JSON Remove(int index);
    virtual int Count() const { return 0; }
    virtual std::vector<JSON> Children() const;

    /// A scalar's bare text, or a container's compact JSON.
    virtual std::string Value() const { return {}; }
    std::string Stringified() const { return Value(); }
    virtual std::string AsString() const { return Value(); }
    /// 0 for text that is no number.
    virtual double AsDouble();
    int AsInt();
    std::int64_t AsLong();
    float AsFloat() { return static_cast<float>(AsDouble()); }
    /// Any text but "false" and the empty one is true, and so is the number 0.
    virtual bool AsBool();
    /// None for another kind.
    virtual JSONArrayPtr AsArray();
    virtual JSONObjectPtr AsObject();

    /// False for every kind; `IsNullLike` is true for `JSONNull` and for a placeholder.
    bool IsNull() const { return false; }
    virtual bool IsNullLike() const { return false; }
    virtual bool IsArray() const { return false; }
    virtual bool IsObject() const { return false; }
    /// Texts and numbers compare by value, and the other kinds by identity.
    virtual bool Equals(const JSONNode& other) const { return this == &other; }
    virtual std::size_t GetHashCode() const { return std::hash<const JSONNode*>()(this); }

    /// Compact JSON.
    std::string ToString() const;
    virtual void WriteToStringBuilder(std::string& out, int indent, int step, JSON_TEXTMODE mode) const = 0;

private:
    template <class T>
    friend class JSONPtr;

    static std::shared_ptr<JSONNode> FromText(std::string text);
    static std::shared_ptr<JSONNode> FromNumber(double number);
    static std::shared_ptr<JSONNode> FromBool(bool flag);
    static JSON FromNode(const JSON& node);
    bool EqualsText(std::string_view text) const;
    bool EqualsNumber(double number) const;
    bool EqualsBool(bool flag) const;
    [[noreturn]] static void ThrowNoNode();
};

/// A shared node. It tests false when there is none or the node is null-like; following none throws.
template <class T>
class JSONPtr {
    static constexpr bool ANY_KIND = std::same_as<T, JSONNode>;

public:
    JSONPtr() = default;
    JSONPtr(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> JSONPtr(std::shared_ptr<U> node) : _node(std::move(node)) {}
    template <class U>
    requires std::convertible_to<U*, T*> JSONPtr(const JSONPtr<U>& other) : _node(other.Shared()) {}

    JSONPtr(std::string text) requires ANY_KIND : _node(JSONNode::FromText(std::move(text))) {}
    JSONPtr(std::string_view text) requires ANY_KIND : JSONPtr(std::string(text)) {}
    JSONPtr(const char* text) requires ANY_KIND : JSONPtr(std::string(text)) {}
    template <class N>
    requires(ANY_KIND&& std::is_arithmetic_v<N>) JSONPtr(N value)
        : _node(std::same_as<N, bool> ? JSONNode::FromBool(value != 0)
                                      : JSONNode::FromNumber(static_cast<double>(value))) {}
    template <class V>
    requires(ANY_KIND&& std::is_convertible_v<V, JSONPtr>) JSONPtr(const std::optional<V>& value)
        : JSONPtr(value ? JSONPtr(*value) : JSONPtr()) {}

    JSONPtr(const JSONPtr&) = default;
    JSONPtr(JSONPtr&&) noexcept = default;
    /// Not for temporaries, since `json["key"] = 1` would change nothing: use `Set`.
    JSONPtr& operator=(const JSONPtr&) & = default;
    JSONPtr& operator=(JSONPtr&&) & noexcept = default;

    static JSON Parse(std::string_view text) { return JSONNode::Parse(text); }

    explicit operator bool() const { return _node && !_node->IsNullLike(); }
    T* operator->() const {
        if (!_node) JSONNode::ThrowNoNode();
        return _node.get();
    }
    T& operator*() const { return *operator->(); }
    JSON operator[](std::string_view key) const { return (*this)->Item(key); }
    JSON operator[](int index) const { return (*this)->Item(index); }

    const std::shared_ptr<T>& Shared() const { return _node; }
    /// Null unless the node is a `U`.
    template <class U>
    std::shared_ptr<U> As() const {
        return std::dynamic_pointer_cast<U>(_node);
    }

    // Unlike the node's `As` functions, these give a default for anything null-like, and attach nothing.
    std::optional<std::string> ToOptionalText() const { return *this ? std::optional(_node->Value()) : std::nullopt; }
    std::string ToText(std::string_view fallback = {}) const { return *this ? _node->Value() : std::string(fallback); }
    double ToDouble() const { return *this ? _node->AsDouble() : 0; }
    int ToInt() const { return *this ? _node->AsInt() : 0; }
    std::int64_t ToLong() const { return *this ? _node->AsLong() : 0; }
    bool ToBool() const { return *this && _node->AsBool(); }
    JSONArrayPtr ToArray() const { return *this ? _node->AsArray() : nullptr; }
    JSONObjectPtr ToObject() const { return *this ? _node->AsObject() : nullptr; }

    /// All that is null-like is equal.
    template <class U>
    bool operator==(const JSONPtr<U>& other) const {
        return *this && other ? _node->Equals(*other) : !*this && !other;
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(std::string_view text) const { return *this && _node->EqualsText(text); }
    template <class N>
    requires std::is_arithmetic_v<N>
    bool operator==(N value) const {
        return *this && (std::same_as<N, bool> ? _node->EqualsBool(value != 0)
                                               : _node->EqualsNumber(static_cast<double>(value)));
    }

private:
    std::shared_ptr<T> _node;
};

/// Members by name, in the order in which they were added. A new one takes the place of the last one removed.
class JSONObject : public JSONNode {
public:
    using Member = std::pair<std::string, JSON>;

    /// The members go through `Add`.
    static JSONObjectPtr Create(std::initializer_list<Member> members = {});

    bool Has(std::string_view key) const { return SlotOf(key).has_value(); }
    std::vector<std::string> Keys() const;
    /// A snapshot, so the object may change while it is walked.
    std::vector<Member> Members() const;

    /// By position, what is out of range is none.
    JSON Item(int index) override;
    JSON Item(std::string_view key) override;
    void Set(int index, const JSON& value) override;
    void Set(std::string_view key, const JSON& value) override;
    using JSONNode::Add;
    void Add(std::string_view key, const JSON& node) override;
    JSON Remove(std::string_view key) override;
    JSON Remove(int index) override;
    int Count() const override { return static_cast<int>(_slots.size() - _freeSlots.size()); }
    std::vector<JSON> Children() const override;

    std::string Value() const override { return ToString(); }
    JSONObjectPtr AsObject() override;
    bool IsObject() const override { return true; }
    void WriteToStringBuilder(std::string& out, int indent, int step, JSON_TEXTMODE mode) const override;

    /// Always print it, and all below it, compactly.
    bool isInline = false;

protected:
    JSONObject() = default;

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Index = std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>;

    std::optional<std::size_t> SlotOf(std::string_view key) const;
    std::optional<std::size_t> SlotAt(int index) const;
    JSON Vacate(std::optional<std::size_t> slot);

    /// A free slot holds no node.
    std::vector<Member> _slots;
    std::vector<std::size_t> _freeSlots;
    /// Only a large object has one.
    std::unique_ptr<Index> _index;
};

/// Nodes in order. It ignores keys, and appends what is set out of range.
class JSONArray : public JSONNode {
public:
    static JSONArrayPtr Create(std::initializer_list<JSON> items = {});

    /// Whether it holds that very node.
    bool Contains(const JSON& node) const;
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    JSON Item(int index) override;
    JSON Item(std::string_view key) override;
    void Set(int index, const JSON& value) override;
    void Set(std::string_view, const JSON& value) override { Add(value); }
    void Add(std::string_view, const JSON& node) override { Add(node); }
    void Add(const JSON& node) override;
    using JSONNode::Remove;
    JSON Remove(int index) override;
    int Count() const override { return static_cast<int>(_items.size()); }
    std::vector<JSON> Children() const override { return _items; }

    std::string Value() const override { return ToString(); }
    JSONArrayPtr AsArray() override;
    bool IsArray() const override { return true; }
    void WriteToStringBuilder(std::string& out, int indent, int step, JSON_TEXTMODE mode) const override;

    /// Always print it, and all below it, compactly.
    bool isInline = false;

protected:
    JSONArray() = default;

private:
    bool InRange(int index) const { return index >= 0 && index < Count(); }

    std::vector<JSON> _items;
};

class JSONString final : public JSONNode {
public:
    explicit JSONString(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    std::string Value() const override { return _text; }
    bool Equals(const JSONNode& other) const override;
    std::size_t GetHashCode() const override { return std::hash<std::string>()(_text); }
    void WriteToStringBuilder(std::string& out, int, int, JSON_TEXTMODE) const override;

private:
    std::string _text;
};

/// Every number is a double, and prints with 15 significant digits at most.
class JSONNumber final : public JSONNode {
public:
    explicit JSONNumber(double number) : _number(number) {}

    double Number() const { return _number; }
    std::string Value() const override;
    double AsDouble() override { return _number; }
    bool Equals(const JSONNode& other) const override;
    std::size_t GetHashCode() const override { return std::hash<double>()(_number); }
    void WriteToStringBuilder(std::string& out, int, int, JSON_TEXTMODE) const override { out += Value(); }

private:
    double _number;
};

class JSONBool final : public JSONNode {
public:
    explicit JSONBool(bool flag) : _flag(flag) {}

    bool Flag() const { return _flag; }
    std::string Value() const override { return _flag ? "true" : "false"; }
    bool AsBool() override { return _flag; }
    std::size_t GetHashCode() const override { return _flag; }
    void WriteToStringBuilder(std::string& out, int, int, JSON_TEXTMODE) const override { out += Value(); }

private:
    bool _flag;
};

/// No container takes one.
class JSONNull final : public JSONNode {
public:
    bool IsNullLike() const override { return true; }
    void WriteToStringBuilder(std::string& out, int, int, JSON_TEXTMODE) const override { out += "null"; }
};

/// Stands for a missing member or item. Writing through it, or reading it as anything but text, attaches a real node
/// in its place; from then on it passes everything to that node.
class JSONLazyCreator final : public JSONNode {
public:
    explicit JSONLazyCreator(JSON parent, std::optional<std::string> key = {})
        : _parent(std::move(parent)), _key(std::move(key)) {}

    JSON Item(int index) override;
    JSON Item(std::string_view key) override;
    void Set(int, const JSON& value) override { Add(value); }
    void Set(std::string_view key, const JSON& value) override { Add(key, value); }
    void Add(std::string_view key, const JSON& node) override;
    void Add(const JSON& node) override;

    double AsDouble() override;
    bool AsBool() override;
    JSONArrayPtr AsArray() override;
    JSONObjectPtr AsObject() override;

    bool IsNullLike() const override { return true; }
    std::size_t GetHashCode() const override { return 0; }
    void WriteToStringBuilder(std::string& out, int, int, JSON_TEXTMODE) const override { out += "null"; }

private:
    /// Gives the node attached earlier, if there is one.
    JSONNode& Attach(const JSON& node);

    JSON _parent;
    std::optional<std::string> _key;
    JSON _attached;
};

template <class V>
JSON JSONNode::FromObject(const V& value) {
    if constexpr (std::is_convertible_v<V, JSON>) {
        return FromNode(value);
    } else if constexpr (requires { value.valueless_by_exception(); }) {
        return std::visit([](const auto& held) { return FromObject(held); }, value);
    } else {
        return nullptr;
    }
}

}  // namespace core
