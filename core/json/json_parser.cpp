#include <utf8cpp/utf8.h>

#include <charconv>

#include "core/json/json.h"
#include "core/toolkit/text.h"

namespace core {
namespace {

constexpr char32_t REPLACEMENT_MARK = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

/// Reads in one pass, without a grammar: each structural character acts on the token gathered before it. Stored
/// entries and the backend rely on what that lets through.
class Parser {
public:
    explicit Parser(std::string_view text) : _rest(text) {}

    JSON Read() {
        while (!_rest.empty()) {
            switch (const char c = Take()) {
                case '{': Open(JSONObject::Create()); break;
                case '[': Open(JSONArray::Create()); break;
                case '}':
                case ']': Close(); break;
                case ':': TakeName(); break;
                case ',': EndElement(); break;
                case '"': ReadQuoted(); break;
                case '\\':
                    if (!_rest.empty()) Take();
                    break;
                case '\n':
                case '\r':
                case ' ':
                case '\t': break;
                default: _token += c;
            }
        }
        return _current;
    }

private:
    char Take() {
        const char c = _rest.front();
        _rest.remove_prefix(1);
        return c;
    }

    char TakeInsideQuotes() {
        if (_rest.empty()) throw FormatError("JSON Parse: Quotation marks seems to be messed up.");
        return Take();
    }

    void Open(JSON container) {
        if (_open.size() == JSONNode::MAX_DEPTH) throw FormatError("JSON Parse: Nesting is too deep");
        if (_current) _current->Add(_name, container);
        _name.clear();
        _token.clear();
        _open.push_back(container);
        _current = std::move(container);
    }

    void Close() {
        if (_open.empty()) throw FormatError("JSON Parse: Too many closing brackets");
        _open.pop_back();
        EndElement();
        if (!_open.empty()) _current = _open.back();
    }

    void TakeName() {
        _name.swap(_token);
        _token.clear();
        _wasQuoted = false;
    }

    void EndElement() {
        if (_current && (_wasQuoted || !_token.empty())) _current->Add(_name, TokenAsNode());
        _name.clear();
        _token.clear();
        _wasQuoted = false;
    }

    JSON TokenAsNode() const {
        if (_wasQuoted) return _token;
        if (const auto number = StringExtensions::ParseExactly<double>(_token)) return *number;
        if (EqualsIgnoringCase(_token, "true")) return true;
        if (EqualsIgnoringCase(_token, "false")) return false;
        if (EqualsIgnoringCase(_token, "null")) return nullptr;
        return _token;
    }

    void ReadQuoted() {
        _wasQuoted = true;
        for (char c; (c = TakeInsideQuotes()) != '"';) {
            if (c == '\\') {
                ReadEscape();
            } else if (c != '\n' && c != '\r') {
                _token += c;
            }
        }
    }

    void ReadEscape() {
        switch (const char c = TakeInsideQuotes()) {
            case 't': _token += '\t'; break;
            case 'r': _token += '\r'; break;
            case 'n': _token += '\n'; break;
            case 'b': _token += '\b'; break;
            case 'f': _token += '\f'; break;
            case 'u': utf8::append(ReadCodePoint(), std::back_inserter(_token)); break;
            default: _token += c;
        }
    }

    /// Half a surrogate pair has no form in UTF-8, and becomes the replacement mark.
    char32_t ReadCodePoint() {
        const char32_t unit = CodeUnitAt(0);
        _rest.remove_prefix(4);
        if (IsHighSurrogate(unit) && _rest.starts_with("\\u")) {
            if (const char32_t low = CodeUnitAt(2); IsLowSurrogate(low)) {
                _rest.remove_prefix(6);
                return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            }
        }
        return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? REPLACEMENT_MARK : unit;
    }

    char32_t CodeUnitAt(std::size_t offset) const {
        const std::string_view digits = _rest.substr(offset, 4);
        std::uint16_t unit = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr - digits.data() != 4) {
            throw FormatError("JSON Parse: \\u needs four hexadecimal digits");
        }
        return unit;
    }

    std::string_view _rest;
    std::vector<JSON> _open;
    /// The innermost open container, or the outermost once that is closed.
    JSON _current;
    std::string _name;
    std::string _token;
    bool _wasQuoted = false;
};

}  // namespace

JSON JSONNode::Parse(std::string_view text) {
    // A document that was sent inside a string.
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
    return Parser(text).Read();
}

}  // namespace core
