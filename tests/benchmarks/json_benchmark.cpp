// How fast both JSON readers read and print. The rates should not fall as documents grow or nest, nor as an object
// gains members.

#include <fmt/format.h>

#include <chrono>
#include <functional>

#include "core/json/json.h"
#include "engine/net/http.h"
#include "engine/system/error.h"
#include "engine/types/json_value.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

std::string Joined(char open, std::size_t bytes, const std::function<std::string(int)>& element) {
    std::string text(1, open);
    for (int i = 0; text.size() < bytes; ++i) text += element(i) + ",";
    text.back() = open == '{' ? '}' : ']';
    return text;
}

std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"level":)";
    return text + "1" + std::string(depth, '}');
}

/// Documents that did not print back as they were written: their rates would not be of the whole text.
int g_faults = 0;

void Measure(std::string_view name, const std::string& text) {
    Seconds reading = std::chrono::hours(1), printing = reading;
    std::string printed;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        const core::JSON document = core::JSON::Parse(text);
        const auto read = Clock::now();
        printed = document->ToString();
        printing = std::min<Seconds>(printing, Clock::now() - read);
        reading = std::min<Seconds>(reading, read - start);
    }
    const double megabytes = static_cast<double>(text.size()) / 1e6;
    fmt::print("{:<12}{:6.1f} MB   reads {:4.0f} MB/s   prints {:4.0f} MB/s\n", name, megabytes,
               megabytes / reading.count(), megabytes / printing.count());
    if (printed != text) {
        fmt::print(stderr, "{}: what was read prints as {} bytes of {}\n", name, printed.size(), text.size());
        ++g_faults;
    }
}

/// One object of that many members, each named once.
std::string ObjectOf(int members) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) text += fmt::format(R"({}"asset{}":{{"startHp":{}}})", i ? "," : "", i, i);
    return text + "}";
}

/// The best of three readings of the object by each reader and printings by the strict one, or an empty text when a
/// reader does not keep every member, the print differs from the text, or a repeated member goes through where it
/// should be refused.
std::string MeasureMembers(int members) {
    const std::string text = ObjectOf(members);
    const std::string repeated = text.substr(0, text.size() - 1) + R"(,"asset0":{}})";
    Seconds strict = std::chrono::hours(1), strictPrint = strict, lenient = strict;
    for (int run = 0; run < 3; ++run) {
        auto start = Clock::now();
        const engine::JsonValue document = engine::JsonValue::Parse(text);
        strict = std::min<Seconds>(strict, Clock::now() - start);
        start = Clock::now();
        const std::string printed = document.Dump();
        strictPrint = std::min<Seconds>(strictPrint, Clock::now() - start);
        start = Clock::now();
        const core::JSON node = core::JSON::Parse(text);
        lenient = std::min<Seconds>(lenient, Clock::now() - start);
        if (document.AsMembers().size() != static_cast<std::size_t>(members) || node->Count() != members ||
            printed != text) {
            return {};
        }
    }
    try {
        engine::JsonValue::Parse(repeated);
        return {};
    } catch (const engine::FormatError&) {
    }
    return fmt::format("{:>7} members   strict reads {:8.1f} ms, prints {:8.1f} ms   lenient reads {:8.1f} ms", members,
                       strict.count() * 1e3, strictPrint.count() * 1e3, lenient.count() * 1e3);
}

/// A reply at the JSON limit, of as many short members as fit, which is the slowest to read: each reader must take it
/// within a frame, since the replies of the web services are read on the frame's thread. Empty when the object is not
/// at the limit or a reader does not keep every member.
std::string MeasureLongestReply() {
    constexpr std::size_t LIMIT = engine::HttpRequest::JSON_REPLY_BYTES;
    std::string text = "{";
    int members = 0;
    for (std::string member = R"("m0":0)"; text.size() + member.size() + 1 < LIMIT;
         member = fmt::format(R"(,"m{}":0)", ++members)) {
        text += member;
    }
    text += "}";
    if (text.size() > LIMIT || text.size() < LIMIT - 16) return {};
    Seconds strict = std::chrono::hours(1), lenient = strict;
    for (int run = 0; run < 5; ++run) {
        auto start = Clock::now();
        const engine::JsonValue document = engine::JsonValue::Parse(text);
        strict = std::min<Seconds>(strict, Clock::now() - start);
        start = Clock::now();
        const core::JSON node = core::JSON::Parse(text);
        lenient = std::min<Seconds>(lenient, Clock::now() - start);
        if (document.AsMembers().size() != static_cast<std::size_t>(members) || node->Count() != members) return {};
    }
    return fmt::format("a reply at the limit ({} bytes, {} members)   strict reads {:.1f} ms   lenient reads {:.1f} ms",
                       text.size(), members, strict.count() * 1e3, lenient.count() * 1e3);
}

}  // namespace

int main() {
    for (const std::size_t bytes : {1'000'000, 10'000'000}) {
        Measure("records", Joined('[', bytes, [](int i) {
                    return fmt::format(
                        R"({{"id":{0},"name":"Hero number {0}","speed":4.25,"tags":["a","b"],"alive":true}})", i);
                }));
        Measure("one object", Joined('{', bytes, [](int i) { return fmt::format(R"("key{0}":{0})", i); }));
        Measure("10 deep", Joined('[', bytes, [](int) { return Nested(10); }));
        Measure("500 deep", Joined('[', bytes, [](int) { return Nested(500); }));
    }
    for (const int members : {10'000, 100'000}) {
        const std::string line = MeasureMembers(members);
        if (line.empty()) {
            fmt::print(stderr, "An object of {} members was not read as it is: no figure for it\n", members);
            return 1;
        }
        fmt::print("{}\n", line);
    }
    const std::string longest = MeasureLongestReply();
    if (longest.empty()) {
        fmt::print(stderr, "The object at the reply limit was not read as it is: no figure for it\n");
        return 1;
    }
    fmt::print("{}\n", longest);
    return g_faults == 0 ? 0 : 1;
}
