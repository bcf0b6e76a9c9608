/*
 * Checks the lenient JSON reader, its printer, the nodes and the record helpers, mostly by
 * comparing printed text. Fixed tables pin single rules, while two loops feed generated documents
 * through the reader: sound ones are checked against nlohmann's strict parser, damaged ones only
 * for ending in a result or a FormatError. The later tests parse short unquoted literals, so they
 * rest on the reading rules that the first tests fix.
 */
#include <nlohmann/json.hpp>

#include <locale>

#include "core/json/json_extensions.h"
#include "engine/math/random.h"
#include "tests/core/core_test.h"

namespace core {
namespace {

JSONObjectPtr ObjectOf(std::string_view text) { return JSON::Parse(text)->AsObject(); }

TEST(JSONReading, FollowsTheLenientRules) {
    // Nulls vanish everywhere, but an empty text vanishes only from an object and stays in an
    // array. A value is stored when a comma or closing bracket follows it, so an unclosed text
    // loses its last one: `{"a":[1,2` yields the innermost open container, with just the 1. A
    // repeated key keeps its first place and takes the last value. A number out of range, such as
    // 1e999, stays a text.
    const std::pair<const char*, const char*> cases[] = {
        {R"({a : tRUe, b : null, c : "", d : "x y"})", R"({"a":true,"d":"x y"})"},
        {R"([1,"",null,true])", R"([1,"",true])"},
        {"[\"l1\nl2\"]", R"(["l1l2"])"},
        {R"("{\"a\":1}")", R"({"a":1})"},
        {R"({"a":1)", "{}"},
        {R"({"a":[1,2)", "[1]"},
        {R"(["ab"cd, x y, "1"])", R"(["abcd","xy","1"])"},
        {R"({"a":1,"b":2,"a":3,"":4])", R"({"a":3,"b":2})"},
        {"[+1, .5, 1e3, -0, 1e999, 0x10, inf, --1]", R"([1,0.5,1000,0,"1e999","0x10","inf","--1"])"},
        {"[1e14, 1e15, 0.0001, 0.00001, 0.30000000000000004]", "[100000000000000,1E+15,0.0001,1E-05,0.3]"},
        {R"(["\"\\\/\t\q\u00e9"])", R"(["\"\\/\tqé"])"},
        {R"(["\ud83d\ude00", "\ud83d\u0041", "\ude00"])", "[\"\U0001F600\",\"\uFFFDA\",\"\uFFFD\"]"},
    };
    for (const auto& [text, printed] : cases) EXPECT_EQ(JSON::Parse(text)->ToString(), printed) << text;
    // With no bracket outside quotes there is no container to return, so the result is an empty
    // node and not an error.
    for (const char* bare : {"", "12", "\"word\"", "\"\"", "a,b"}) EXPECT_FALSE(JSON::Parse(bare)) << bare;
}

TEST(JSONReading, SaysWhyItRefusesAText) {
    // The first member is a std::string because the nesting case is built at run time. The two
    // hexadecimal cases differ: one has a wrong digit, the other ends inside the escape.
    const std::pair<std::string, const char*> cases[] = {
        {"]", "JSON Parse: Too many closing brackets"},
        {"{\"a", "JSON Parse: Quotation marks seems to be messed up."},
        {"[\"a\\", "JSON Parse: Quotation marks seems to be messed up."},
        {R"(["\u12g4"])", "hexadecimal"},
        {R"(["\u12)", "hexadecimal"},
        {std::string(513, '['), "too deep"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { JSON::Parse(refused.first); },
                    testing::ThrowsMessage<FormatError>(HasSubstr(refused.second)));
    }
    // 512 levels are the deepest accepted and 513, in the table above, the first refused, so the
    // two together fix the limit.
    const std::string deepest = std::string(512, '[') + std::string(512, ']');
    EXPECT_EQ(JSON::Parse(deepest)->ToString(), deepest);
}

/// Without the nulls and empty texts that the lenient reader drops.
nlohmann::ordered_json OrdinaryValue(RandomGenerator& random, int depth) {
    const char* const texts[] = {"axe", "a \"b\" \\ c", "línea\n\t2", "{[:,]}", "\U0001F3F0", "true"};
    // Range leaves out its upper bound. Depth 0 draws 4 or 5, so a document is always an array or
    // an object; from depth 4 on only 0 to 3 can come, which are scalars, and so the recursion
    // ends.
    switch (depth == 0 ? random.Range(4, 6) : random.Range(0, depth < 4 ? 6 : 4)) {
        case 0: return random.Range(-1'000'000, 1'000'000);
        // A 64th is exact in binary and needs at most six decimals, as 1/64 = 0.015625, so the
        // printer's rounding, which turns 0.30000000000000004 into 0.3, cannot change it.
        case 1: return random.Range(-99'999, 99'999) / 64.0;
        case 2: return random.Range(0, 2) == 0;
        case 3: return texts[random.Range(0, 6)];
        case 4: {
            auto items = nlohmann::ordered_json::array();
            for (int n = random.Range(0, 5); n > 0; --n) items.push_back(OrdinaryValue(random, depth + 1));
            return items;
        }
        default: {
            auto members = nlohmann::ordered_json::object();
            // Keys come from the same six texts, so a repeated one overwrites its member and the
            // object may end up with fewer than n.
            for (int n = random.Range(0, 5); n > 0; --n)
                members[texts[random.Range(0, 6)]] = OrdinaryValue(random, depth + 1);
            return members;
        }
    }
}

TEST(JSONReading, AgreesWithAStrictParserOnOrdinaryDocuments) {
    RandomGenerator random(1);
    for (int i = 0; i < 1000; ++i) {
        const nlohmann::ordered_json document = OrdinaryValue(random, 0);
        // The two remainders give all four mixes of compact or indented with escaped or raw
        // characters. Escaping turns the castle emoji into a surrogate pair, which the reader must
        // join again.
        const std::string text = document.dump(i % 2 == 0 ? -1 : 2, ' ', i % 3 == 0);
        // The strict parser reads what was printed, so this also proves the output is standard
        // JSON. Member order counts in an ordered_json, while 2.0 coming back as 2 still compares
        // equal.
        ASSERT_EQ(nlohmann::ordered_json::parse(JSON::Parse(text)->ToString()), document) << text;
    }
}

TEST(JSONReading, AnswersAnyDamagedDocumentWithAResultOrAParseError) {
    RandomGenerator random(2);
    std::vector<std::string> sound;
    for (int i = 0; i < 200; ++i) sound.push_back(OrdinaryValue(random, 0).dump(-1, ' ', true));

    // The long run of brackets is there for the depth limit: one run of 300 stays below 512, two
    // nested ones reach 600.
    const std::string pieces[] = {
        "{", "}", "[", "]", "\"", "\\", ":", ",", "\\u", "\\ud83d", "e999", "-", std::string(300, '[')};
    int read = 0, refused = 0;
    for (int i = 0; i < 100'000; ++i) {
        std::string text = sound[i % sound.size()];
        for (int n = random.Range(1, 5); n > 0; --n) {
            // The position may equal the size, where erase does nothing and replace or insert
            // appends. It is drawn anew for each damage because the text changes length, even down
            // to empty.
            const int at = random.Range(0, static_cast<int>(text.size()) + 1);
            switch (random.Range(0, 4)) {
                case 0: text.erase(at, random.Range(1, 8)); break;
                case 1: text.replace(at, 1, 1, static_cast<char>(random.Range(0, 256))); break;
                case 2: text.resize(at); break;
                default: text.insert(at, pieces[random.Range(0, std::ssize(pieces))]);
            }
        }
        // Without a zero at the end, so that a sanitizer sees any read beyond it.
        const std::vector<char> exact(text.begin(), text.end());
        // Only FormatError is caught, so an exception of another type fails the test. An empty
        // node counts neither as read nor as refused.
        try {
            if (const JSON node = JSON::Parse({exact.data(), exact.size()})) read += !node->ToString().empty();
        } catch (const FormatError&) {
            ++refused;
        }
    }
    // Both outcomes must be common, or a reader that refused everything, or returned nothing,
    // would pass.
    EXPECT_GT(read, 10'000);
    EXPECT_GT(refused, 10'000);
}

TEST(JSONPrinting, IndentsUnlessAContainerIsInline) {
    const JSON document = JSON::Parse("{a:[1,2],b:{},c:[3]}");
    // The flag belongs to one container: "a" stays on its line while "c", an array too, is spread
    // out.
    document["a"]->AsArray()->isInline = true;
    std::string text;
    document->WriteToStringBuilder(text, 0, 2, JSON_TEXTMODE::Indent);
    EXPECT_EQ(text, "{\n  \"a\" : [1,2],\n  \"b\" : {\n  },\n  \"c\" : [\n    3\n  ]\n}");
}

TEST(JSONPrinting, KeepsTheDecimalPointInACommaLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet made with new. The former global locale is kept so
    // that it can be put back, or later tests would print under the comma.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    EXPECT_EQ(JSON::Parse("[1.5]")->ToString(), "[1.5]");
    std::locale::global(before);
}

TEST(JSONNodes, ConvertThroughTheirText) {
    // Zero counts as true, as a number or a text; neither case nor surrounding spaces matter.
    for (const JSON& truthy : {JSON(0), JSON("0"), JSON(" TRUE ")}) EXPECT_TRUE(truthy->AsBool());
    for (const JSON& falsy : {JSON(""), JSON("False"), JSON(false)}) EXPECT_FALSE(falsy->AsBool());
    EXPECT_EQ(JSON("-2.9")->AsInt(), -2);
    // Too large a value stops at the limit of int instead of wrapping, and -2.9 is cut towards
    // zero, not rounded down.
    EXPECT_EQ(JSON(1e30)->AsInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(JSON::Parse("[1750000000123]")[0].ToLong(), 1'750'000'000'123);
    EXPECT_THROW(JSON(1)["a"]->AsInt(), Error);
}

// Numbers are equal across int and double, but a bool or a text never equals a number here. Two
// empty objects differ because they are separate nodes, and a missing member equals null.
TEST(JSONNodes, CompareScalarsByValueAndContainersByIdentity) {
    const JSONObjectPtr object = JSONObject::Create();
    EXPECT_TRUE(JSON(1.0) == 1 && JSON(1) == JSON(1.0) && JSON("a") == "a" && JSON(true) == true);
    EXPECT_TRUE(object == JSON(object) && object["missing"] == nullptr && JSON() == object["missing"]);
    EXPECT_FALSE(JSON(true) == 1 || JSON("1") == 1 || object == JSONObject::Create() || JSON() == object);
}

// Value and ToInt leave a missing member missing, so "text" and "quiet" are not printed. AsInt and
// AsBool store their default, so "n" and "flag" are.
TEST(JSONNodes, PlaceholdersAttachWhenWrittenOrReadAsMoreThanText) {
    const JSONObjectPtr object = JSONObject::Create();
    EXPECT_EQ(object["text"]->Value(), "");
    EXPECT_EQ(object["quiet"].ToInt(), 0);
    EXPECT_EQ(object["n"]->AsInt(), 0);
    EXPECT_FALSE(object["flag"]->AsBool());
    object["a"]["b"]->Set("c", 5);
    // One handle is used for both writes: the first, by index, makes it an attached array, and the
    // second must land in that same array.
    const JSON list = object["list"];
    list->Set(0, "x");
    list->Add("y");
    EXPECT_EQ(object->ToString(), R"({"n":0,"flag":false,"a":{"b":{"c":5}},"list":["x","y"]})");
}

// With k0 removed, index 1 means k2, the second of those left, and k3 then moves up to it. The
// empty "ignored" is not added, whereas Set keeps an empty text. So "first" fills k2's place,
// vacated last, and "second" takes k0's.
TEST(JSONNodes, AnObjectOfAnySizeReusesThePlaceLastVacated) {
    for (const int size : {4, 40}) {
        const JSONObjectPtr object = JSONObject::Create();
        for (int i = 0; i < size; ++i) object->Add("k" + std::to_string(i), i);
        EXPECT_TRUE(object->Remove("k0") == 0);
        EXPECT_TRUE(object->Remove(1) == 2);
        EXPECT_TRUE(object[1] == 3);
        EXPECT_FALSE(object->Has("k2"));

        object->Add("ignored", "");
        object->Set("first", "");
        object->Add("second", 1);
        const std::vector<std::string> keys = object->Keys();
        EXPECT_THAT(std::vector(keys.begin(), keys.begin() + 4), ElementsAre("second", "k1", "first", "k3"));
        EXPECT_EQ(object->Count(), size);
        EXPECT_TRUE(object["second"] == 1);
    }
}

// A price of -1 shows that Init did not run, since a missing price would read as 0. ToJSON writes
// the price alone, so other members and the id are lost on the way back.
struct Tool : JSONBasedClass {
    void Init(const JSONObjectPtr& json) override { price = json["price"].ToInt(); }
    void InitWithId(const JSONObjectPtr& json, const std::string& key) override {
        Init(json);
        id = key;
    }
    JSONObjectPtr ToJSON() const override { return JSONObject::Create({{"price", price}}); }

    std::string id;
    int price = -1;
};

TEST(JSONRecords, TakeThePlaceOfTheObjectsTheyAreMadeFrom) {
    const JSONArrayPtr array = JSON::Parse("[{price:1,extra:2},7]")->AsArray();
    const auto tools = JSONExtensions::ConvertIntoList<Tool>(array);
    // The 7 is no object, yet it still becomes a Tool, one left at its default price.
    EXPECT_EQ(array->ToString(), R"([{"price":1},{"price":-1}])");
    EXPECT_EQ(JSONExtensions::SetIntoList<Tool>(array), tools);
    EXPECT_THROW(tools->front()->GetPageIndex(), InvalidOperationError);

    // A null array gives a null list, but a null list gives an empty array.
    const auto none = JSONExtensions::ConvertIntoList<Tool>(nullptr);
    EXPECT_FALSE(none);
    EXPECT_EQ(JSONExtensions::ConvertIntoJSONArray(none)->ToString(), "[]");
}

TEST(JSONRecords, GoToDictionariesAndBack) {
    const auto tools = JSONExtensions::ConvertIntoDictionary<Tool>(ObjectOf("{pick:{price:3},axe:{price:2}}"));
    EXPECT_EQ(tools.ValueOr("axe")->id, "axe");
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(tools)->ToString(), R"({"pick":{"price":3},"axe":{"price":2}})");

    const JSONObjectPtr shelves = ObjectOf("{a:[{price:1}],b:[],c:{price:2}}");
    // Only members that are arrays with something in them are taken: "b" is empty and "c" is an
    // object. SetIntoDictionary, below, does accept the empty array.
    const auto lists = JSONExtensions::ConvertIntoListedDictionary<Tool>(shelves);
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(lists)->ToString(), R"({"a":[{"price":1}]})");
    EXPECT_EQ(JSONExtensions::SetIntoListedDictionary<JSONObject>(shelves).size(), 1u);
    EXPECT_EQ(JSONExtensions::SetIntoDictionary<JSONArray>(shelves).size(), 2u);

    // The empty text is dropped as in the reader, and so is the Vec2; the 64-bit integer is
    // written.
    const Dictionary<std::string, std::any> mixed{
        {"empty", std::string()}, {"flag", true}, {"big", std::int64_t{5}}, {"odd", Vec2()}};
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(mixed)->ToString(), R"({"flag":true,"big":5})");
}

TEST(JSONRecords, MergeAndFuse) {
    // Both sides are parsed anew for each call, so one merge cannot affect the other.
    const auto merged = [](bool replace) {
        return JSONExtensions::Merge(ObjectOf("{a:{x:1},l:[{p:1},1],k:1}"), ObjectOf("{a:{y:2},l:[{q:2},2],b:3,k:2}"),
                                     replace)
            ->ToString();
    };
    // Without replacing, a scalar already there wins, objects at the same index merge, and the
    // remaining items of both lists are kept. With it, the second list and scalar win, but objects
    // still merge member by member.
    EXPECT_EQ(merged(false), R"({"a":{"x":1,"y":2},"l":[{"p":1,"q":2},1,2],"k":1,"b":3})");
    EXPECT_EQ(merged(true), R"({"a":{"x":1,"y":2},"l":[{"q":2},2],"k":2,"b":3})");
    EXPECT_EQ(JSONExtensions::Fuse({ObjectOf("{k:1}"), ObjectOf("{k:2}")})->ToString(), R"({"k":2})");

    using Counts = Dictionary<std::string, int>;
    const Counts fused = DictionnaryExtensions::Fuse<Counts>({Counts{{"k", 1}}, Counts{{"k", 2}}});
    EXPECT_EQ(DictionnaryExtensions::GetString(fused), "Directory<string, int> :\nKey : k - Value : 1");
}

}  // namespace
}  // namespace core
