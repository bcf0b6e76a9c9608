#include "core/json/json.h"

#include <algorithm>

#include "core/json/json_record.h"
#include "core/toolkit/text.h"

namespace core {
namespace {

/// Up to this many members, comparing every key is quicker than hashing one.
constexpr std::size_t SMALL_OBJECT = 12;

/// Opens a protected constructor to `make_shared`. Containers must be shared, since placeholders hold on to them.
template <class Container>
struct Shareable : Container {};

void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default: out += c;
        }
    }
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    AppendEscaped(out, text);
    out += '"';
}

void BreakLine(std::string& out, int indent, JSON_TEXTMODE mode) {
    if (mode == JSON_TEXTMODE::Indent) out.append(1, '\n').append(static_cast<std::size_t>(std::max(indent, 0)), ' ');
}

template <class... Known>
JSON FromBox(const std::any& boxed) {
    JSON node;
    ((boxed.type() == typeid(Known) ? void(node = JSONNode::FromObject(*std::any_cast<Known>(&boxed))) : void()), ...);
    return node;
}

}  // namespace

std::string JSONNode::Escape(std::string_view text) {
    std::string escaped;
    AppendEscaped(escaped, text);
    return escaped;
}

JSON JSONNode::FromObject(const std::any& value) {
    return FromBox<int, std::int64_t, float, double, bool, std::string, const char*, JSON, JSONObjectPtr, JSONArrayPtr,
                   std::shared_ptr<JSONBasedClass>>(value);
}

JSON JSONNode::FromNode(const JSON& node) { return node.As<JSONBasedClass>() ? node->AsObject() : node; }

std::shared_ptr<JSONNode> JSONNode::FromText(std::string text) { return std::make_shared<JSONString>(std::move(text)); }
std::shared_ptr<JSONNode> JSONNode::FromNumber(double number) { return std::make_shared<JSONNumber>(number); }
std::shared_ptr<JSONNode> JSONNode::FromBool(bool flag) { return std::make_shared<JSONBool>(flag); }

bool JSONNode::EqualsText(std::string_view text) const {
    const auto* self = dynamic_cast<const JSONString*>(this);
    return self && self->Text() == text;
}

bool JSONNode::EqualsNumber(double number) const {
    const auto* self = dynamic_cast<const JSONNumber*>(this);
    return self && self->Number() == number;
}

bool JSONNode::EqualsBool(bool flag) const {
    const auto* self = dynamic_cast<const JSONBool*>(this);
    return self && self->Flag() == flag;
}

void JSONNode::ThrowNoNode() { throw DeadReferenceError("A JSON value is missing, or of another kind than expected"); }

JSON JSONNode::Item(int) { return nullptr; }
JSON JSONNode::Item(std::string_view) { return nullptr; }
void JSONNode::Set(int, const JSON&) {}
void JSONNode::Set(std::string_view, const JSON&) {}
void JSONNode::Add(std::string_view, const JSON&) {}
void JSONNode::Add(const JSON& node) { Add("", node); }
JSON JSONNode::Remove(std::string_view) { return nullptr; }
JSON JSONNode::Remove(int) { return nullptr; }
std::vector<JSON> JSONNode::Children() const { return {}; }

JSON JSONNode::Accumulate(std::string_view key, const JSON& node) {
    Add(key, node);
    return shared_from_this();
}

double JSONNode::AsDouble() { return StringExtensions::ParseExactly<double>(Value()).value_or(0); }
int JSONNode::AsInt() { return TruncateToInt(AsDouble()); }
std::int64_t JSONNode::AsLong() { return TruncateToInt<std::int64_t>(AsDouble()); }
JSONArrayPtr JSONNode::AsArray() { return nullptr; }
JSONObjectPtr JSONNode::AsObject() { return nullptr; }

bool JSONNode::AsBool() {
    const std::string text = Value();
    return StringExtensions::ParseExactly<bool>(text).value_or(!text.empty());
}

std::string JSONNode::ToString() const {
    std::string out;
    WriteToStringBuilder(out, 0, 0, JSON_TEXTMODE::Compact);
    return out;
}

JSONObjectPtr JSONObject::Create(std::initializer_list<Member> members) {
    const JSONObjectPtr object = std::make_shared<Shareable<JSONObject>>();
    for (const auto& [key, node] : members) object->Add(key, node);
    return object;
}

std::optional<std::size_t> JSONObject::SlotOf(std::string_view key) const {
    if (_index) {
        const auto found = _index->find(key);
        return found == _index->end() ? std::nullopt : std::optional(found->second);
    }
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        if (_slots[slot].first == key && _slots[slot].second) return slot;
    }
    return std::nullopt;
}

std::optional<std::size_t> JSONObject::SlotAt(int index) const {
    if (index < 0 || index >= Count()) return std::nullopt;
    if (_freeSlots.empty()) return index;
    for (std::size_t slot = 0;; ++slot) {
        if (_slots[slot].second && index-- == 0) return slot;
    }
}

std::vector<JSONObject::Member> JSONObject::Members() const {
    std::vector<Member> members;
    std::ranges::copy_if(_slots, std::back_inserter(members), [](const Member& slot) { return bool(slot.second); });
    return members;
}

std::vector<std::string> JSONObject::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, node] : _slots) {
        if (node) keys.push_back(key);
    }
    return keys;
}

std::vector<JSON> JSONObject::Children() const {
    std::vector<JSON> children;
    for (const auto& [key, node] : _slots) {
        if (node) children.push_back(node);
    }
    return children;
}

JSON JSONObject::Item(int index) {
    const auto slot = SlotAt(index);
    return slot ? _slots[*slot].second : nullptr;
}

JSON JSONObject::Item(std::string_view key) {
    if (const auto slot = SlotOf(key)) return _slots[*slot].second;
    return std::make_shared<JSONLazyCreator>(shared_from_this(), std::string(key));
}

void JSONObject::Set(int index, const JSON& value) {
    if (const auto slot = SlotAt(index); slot && value) _slots[*slot].second = value;
}

void JSONObject::Set(std::string_view key, const JSON& value) {
    if (!value) return;
    if (const auto slot = SlotOf(key)) {
        _slots[*slot].second = value;
        return;
    }

    std::size_t slot = _slots.size();
    if (_freeSlots.empty()) {
        _slots.emplace_back(key, value);
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
        _slots[slot] = {std::string(key), value};
    }

    if (_index) {
        _index->emplace(_slots[slot].first, slot);
    } else if (_slots.size() > SMALL_OBJECT) {
        // The slots grow only when none is free, so all are in use here.
        _index = std::make_unique<Index>();
        for (std::size_t each = 0; each < _slots.size(); ++each) _index->emplace(_slots[each].first, each);
    }
}

void JSONObject::Add(std::string_view key, const JSON& node) {
    if (!key.empty() && node != std::string_view()) Set(key, node);
}

JSON JSONObject::Remove(std::string_view key) { return Vacate(SlotOf(key)); }
JSON JSONObject::Remove(int index) { return Vacate(SlotAt(index)); }

JSON JSONObject::Vacate(std::optional<std::size_t> slot) {
    if (!slot) return nullptr;
    if (_index) _index->erase(_slots[*slot].first);
    _freeSlots.push_back(*slot);
    return std::exchange(_slots[*slot].second, nullptr);
}

JSONObjectPtr JSONObject::AsObject() { return std::static_pointer_cast<JSONObject>(shared_from_this()); }

void JSONObject::WriteToStringBuilder(std::string& out, int indent, int step, JSON_TEXTMODE mode) const {
    if (isInline) mode = JSON_TEXTMODE::Compact;
    out += '{';
    bool first = true;
    for (const auto& [key, node] : _slots) {
        if (!node) continue;
        if (!std::exchange(first, false)) out += ',';
        BreakLine(out, indent + step, mode);
        AppendQuoted(out, key);
        out += mode == JSON_TEXTMODE::Compact ? ":" : " : ";
        node->WriteToStringBuilder(out, indent + step, step, mode);
    }
    BreakLine(out, indent, mode);
    out += '}';
}

JSONArrayPtr JSONArray::Create(std::initializer_list<JSON> items) {
    const JSONArrayPtr array = std::make_shared<Shareable<JSONArray>>();
    for (const JSON& item : items) array->Add(item);
    return array;
}

bool JSONArray::Contains(const JSON& node) const {
    return std::ranges::any_of(_items, [&](const JSON& item) { return item.Shared() == node.Shared(); });
}

JSON JSONArray::Item(int index) { return InRange(index) ? _items[index] : Item(""); }
JSON JSONArray::Item(std::string_view) { return std::make_shared<JSONLazyCreator>(shared_from_this()); }

void JSONArray::Set(int index, const JSON& value) {
    if (!InRange(index)) {
        Add(value);
    } else if (value) {
        _items[index] = value;
    }
}

void JSONArray::Add(const JSON& node) {
    if (node) _items.push_back(node);
}

JSON JSONArray::Remove(int index) {
    if (!InRange(index)) return nullptr;
    JSON removed = std::move(_items[index]);
    _items.erase(_items.begin() + index);
    return removed;
}

JSONArrayPtr JSONArray::AsArray() { return std::static_pointer_cast<JSONArray>(shared_from_this()); }

void JSONArray::WriteToStringBuilder(std::string& out, int indent, int step, JSON_TEXTMODE mode) const {
    if (isInline) mode = JSON_TEXTMODE::Compact;
    out += '[';
    for (const JSON& item : _items) {
        if (&item != _items.data()) out += ',';
        BreakLine(out, indent + step, mode);
        item->WriteToStringBuilder(out, indent + step, step, mode);
    }
    BreakLine(out, indent, mode);
    out += ']';
}

bool JSONString::Equals(const JSONNode& other) const {
    const auto* text = dynamic_cast<const JSONString*>(&other);
    return text && text->_text == _text;
}

void JSONString::WriteToStringBuilder(std::string& out, int, int, JSON_TEXTMODE) const { AppendQuoted(out, _text); }

std::string JSONNumber::Value() const { return FormatNumber(_number); }

bool JSONNumber::Equals(const JSONNode& other) const {
    const auto* number = dynamic_cast<const JSONNumber*>(&other);
    return number && (number == this || number->_number == _number);
}

JSONNode& JSONLazyCreator::Attach(const JSON& node) {
    if (!_attached) {
        _attached = node;
        const JSON parent = std::exchange(_parent, nullptr);
        _key ? parent->Add(*_key, node) : parent->Add(node);
    }
    return *_attached;
}

JSON JSONLazyCreator::Item(int index) {
    if (_attached) return _attached[index];
    return std::make_shared<JSONLazyCreator>(shared_from_this());
}

JSON JSONLazyCreator::Item(std::string_view key) {
    if (_attached) return _attached[key];
    return std::make_shared<JSONLazyCreator>(shared_from_this(), std::string(key));
}

void JSONLazyCreator::Add(std::string_view key, const JSON& node) { Attach(JSONObject::Create()).Add(key, node); }
void JSONLazyCreator::Add(const JSON& node) { Attach(JSONArray::Create()).Add(node); }
double JSONLazyCreator::AsDouble() { return Attach(0.0).AsDouble(); }
bool JSONLazyCreator::AsBool() { return Attach(false).AsBool(); }
JSONArrayPtr JSONLazyCreator::AsArray() { return Attach(JSONArray::Create()).AsArray(); }
JSONObjectPtr JSONLazyCreator::AsObject() { return Attach(JSONObject::Create()).AsObject(); }

}  // namespace core
