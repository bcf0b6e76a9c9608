// How fast the lenient JSON model reads and prints. The rates should not fall as documents grow or nest.

#include <fmt/format.h>

#include <chrono>
#include <functional>

#include "core/json/json.h"

namespace {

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

void Measure(std::string_view name, const std::string& text) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> reading = std::chrono::hours(1), printing = reading;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        const core::JSON document = core::JSON::Parse(text);
        const auto read = Clock::now();
        const std::string printed = document->ToString();
        printing = std::min<decltype(printing)>(printing, Clock::now() - read);
        reading = std::min<decltype(reading)>(reading, read - start);
    }
    const double megabytes = static_cast<double>(text.size()) / 1e6;
    fmt::print("{:<12}{:6.1f} MB   reads {:4.0f} MB/s   prints {:4.0f} MB/s\n", name, megabytes,
               megabytes / reading.count(), megabytes / printing.count());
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
}
