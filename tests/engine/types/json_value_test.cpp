/*
 * Parses and prints JSON and checks how repeated names and the order of members are treated.
 * Parsed text that repeats a name in one object is refused, whereas a member list built in code
 * keeps the last value.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/error.h"
#include "engine/types/json_value.h"

namespace engine {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(JsonValueTest, AMemberMayNotRepeatInItsObjectButMayInAnother) {
    // Names are compared within their own object: in the third case y occurs in two objects and is
    // accepted, and x is the fault.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"a": 1, "a": 2})", "a"},
        {R"({"a": {"b": 1, "c": 2, "b": 3}})", "b"},
        {R"({"x": {"y": 1}, "y": 2, "x": 3})", "x"},
        {R"([{"k": 1}, {"k": 2, "k": 3}])", "k"},
    };
    for (const auto& [text, name] : refused) {
        EXPECT_THAT([&] { JsonValue::Parse(text); },
                    ThrowsMessage<FormatError>(StrEq(std::string("the member \"") + name + "\" appears twice")))
            << text;
    }

    const JsonValue kept = JsonValue::Parse(R"({"a": {"a": {"a": 1}}, "b": [{"a": 2}, {"a": 3}], "c": {"b": 4}})");
    EXPECT_EQ(kept.Dump(), R"({"a":{"a":{"a":1}},"b":[{"a":2},{"a":3}],"c":{"b":4}})");
}

TEST(JsonValueTest, PrintsMembersInOrderAndANameGivenTwiceOnceWithItsLastValue) {
    // The z keeps its first place but takes its last value, 3.
    const JsonValue small = JsonValue::Members{{"z", 1}, {"a", JsonValue::Members{{"q", true}}}, {"z", 3}};
    EXPECT_EQ(small.Dump(), R"({"z":3,"a":{"q":true}})");
    JsonValue::Members many;
    std::string printed;
    for (int i = 0; i < 40; ++i) {
        many.emplace_back(std::to_string(i), i);
        printed += fmt::format(",\"{}\":{}", i, i == 7 ? -1 : i);
    }
    many.emplace_back("7", -1);
    EXPECT_EQ(JsonValue(many).Dump(), "{" + printed.substr(1) + "}");

    std::string large = "{";
    // Names fall from 4999 to 0 while the values rise, so sorting by name would change the text.
    for (int i = 0; i < 5000; ++i) large += (i ? ",\"" : "\"") + std::to_string(4999 - i) + "\":" + std::to_string(i);
    large += "}";
    EXPECT_EQ(JsonValue::Parse(large).Dump(), large);
}

}  // namespace
}  // namespace engine
