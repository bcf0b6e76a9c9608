/*
 * Checks the small toolkit helpers: logging, easing curves, parsing, templates, colours, lists,
 * random pickers and type lookup. The tests do not depend on one another. Those that log, draw
 * random numbers, write files or register types use the CoreTest fixture, while pure functions are
 * tested without it. Many topics also try bad input, because refusing it, clamping it and
 * returning a default are different promises that callers rely on.
 */
#include <thread>

#include "core/toolkit/base64.h"
#include "core/toolkit/enum_utils.h"
#include "core/toolkit/interpolation.h"
#include "core/toolkit/random_pickers.h"
#include "core/toolkit/reflection.h"
#include "core/toolkit/template_string.h"
#include "core/toolkit/value_extension.h"
#include "core/toolkit/vessor_log.h"
#include "tests/core/core_test.h"

namespace core {
namespace {

using HelpersTest = CoreTest;

TEST_F(HelpersTest, OrdinaryLinesNeedTheirTagSwitchedOn) {
    using enum VessorLog::LogSource;
    // Lines logged before this point are cut off below, so the exact comparison covers just this
    // test.
    const auto before = std::ssize(Logged());
    VessorLog::GetConsoleTagEnablerObject()->EnableTag(Web, true);
    // Ordinary lines are dropped for a tag that is off, no tag or an empty one; warnings and
    // errors pass regardless. The text tag "net" gets through although nothing here switches it
    // on, and its line from another thread is looked for after a Step.
    VessorLog::Log(Ads, "silent");
    VessorLog::Log("silent");
    VessorLog::Log(VessorLog::Tag(""), "silent");
    VessorLog::Log(Web, "done", 3, true, 1.5f);
    VessorLog::LogWarning(Ads, "no fill");
    VessorLog::LogError(Error("broken"));
    std::jthread([] { VessorLog::Log(VessorLog::Tag("net"), "from afar"); }).join();
    Step();

    const std::vector<std::string> logged = Logged();
    EXPECT_THAT(std::vector(logged.begin() + before, logged.end()),
                ElementsAre("[web]: done 3 True 1.5", "[ads]: no fill", "[vessor]: broken", "[net]: from afar"));
    EXPECT_EQ(TakeProblems().size(), 2u);

    ConsoleTagEnablerObject fresh;
    EXPECT_EQ(fresh.GetTags().size(), 14u);
    // An entry pushed straight into TagsEnabled is seen by GetTags but not by IsTagEnabled, which
    // is asked first.
    fresh.TagsEnabled->push_back({Web, true});
    EXPECT_FALSE(fresh.IsTagEnabled(Web));
    EXPECT_TRUE(fresh.GetTags()[Web]);
}

TEST(Curves, EveryEasingRunsFromZeroToOneWithoutAJump) {
    for (const auto curve : EnumUtils::GetValues<Easings::EasingFunctions>()) {
        SCOPED_TRACE(EnumName(curve));
        EXPECT_NEAR(Easings::Interpolate(0, curve), 0, 1e-5);
        EXPECT_NEAR(Easings::Interpolate(1, curve), 1, 1e-5);
        // A thousandth of progress may move the curve by at most 0.05, which reveals a gap between
        // the pieces of a curve.
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Easings::Interpolate(i / 1000.0f, curve), Easings::Interpolate((i + 1) / 1000.0f, curve), 0.05);
        }
    }
}

TEST(Curves, EachEasingFamilyHasItsShapeInThreeForms) {
    // Values at 0.5 for ten families. Each family takes three consecutive enum values, from 1 on:
    // in, out, in-out. Out mirrors in, so 0.25 becomes 1 - 0.25 = 0.75; in-out squeezes both into
    // halves, giving 0.125 at 0.25 and 0.875 at 0.75. The enum's order must therefore stay as it
    // is.
    const float easeInAtHalf[] = {0.25f,    0.125f,   0.0625f,   0.03125f, 0.29289f,
                                  0.13397f, 0.03125f, -0.02210f, -0.375f,  0.28125f};
    const auto at = [](float p, int curve) {
        return Easings::Interpolate(p, static_cast<Easings::EasingFunctions>(curve));
    };
    for (int in = 1; const float expected : easeInAtHalf) {
        EXPECT_NEAR(at(0.5f, in), expected, 1e-4) << in;
        EXPECT_NEAR(at(0.5f, in + 1), 1 - expected, 1e-4) << in;
        EXPECT_NEAR(at(0.25f, in + 2), expected / 2, 1e-4) << in;
        EXPECT_NEAR(at(0.75f, in + 2), 1 - expected / 2, 1e-4) << in;
        in += 3;
    }
    // The ten families use 1 to 30; the curve after them returns its input unchanged.
    EXPECT_EQ(at(0.3f, 31), 0.3f);
}

TEST(Curves, EveryInterpolationRunsFromZeroToOne) {
    using enum Interpolation::Type;
    for (const auto type : EnumUtils::GetValues<Interpolation::Type>()) {
        EXPECT_NEAR(Interpolation::Interpolate(type, 0), 0, 1e-5) << EnumName(type);
        EXPECT_NEAR(Interpolation::Interpolate(type, 1), 1, 1e-5) << EnumName(type);
    }
    // sqrt(1 - 0.8 * 0.8) = 0.6. Swing8Out below passes 1 on its way and still has to end there.
    EXPECT_NEAR(Interpolation::Interpolate(CircleOut, 0.2f), 0.6, 1e-5);
    EXPECT_NEAR(Interpolation::Interpolate(BounceOut, 0.34f), 0.74, 1e-5);
    EXPECT_NEAR(Interpolation::Interpolate(Swing8Out, 0.5f), 1.875, 1e-5);
    EXPECT_EQ(Interpolation::Lerp(1, 10, 20, {2, Swing8Out}), 20);
}

// Turns TryParse's flag and output argument into one value: empty means refused, while a clamped
// number still counts as parsed.
template <class T>
std::optional<T> Lenient(std::string_view text) {
    T value{};
    return StringExtensions::TryParse(text, value) ? std::optional(value) : std::nullopt;
}

TEST(Text, NumbersBeyondTheirTypeAreClampedOrRefused) {
    EXPECT_EQ(Lenient<std::uint8_t>("300"), 255);
    EXPECT_EQ(Lenient<std::uint8_t>("-5"), 0);
    EXPECT_EQ(Lenient<int>("-99999999999"), std::numeric_limits<int>::min());
    EXPECT_EQ(Lenient<int>(" +12 "), 12);
    EXPECT_EQ(Lenient<float>("-1e60"), std::numeric_limits<float>::lowest());
    EXPECT_EQ(Lenient<float>("1e-60"), 0);
    for (const char* bad : {"", "abc", "1.5", "-", "1 2"}) EXPECT_FALSE(Lenient<int>(bad)) << bad;
    EXPECT_FALSE(Lenient<Vec2>("1"));
    EXPECT_EQ(StringExtensions::Parse<VessorLog::LogSource>("Web"), VessorLog::LogSource::Web);
    // Parse is strict where TryParse clamps: 40000 exceeds 32767 and throws.
    EXPECT_THROW(StringExtensions::Parse<std::int16_t>("40000"), OverflowError);
}

TEST(Text, ValuesHaveOneFormEverywhere) {
    using namespace std::chrono;
    // The first part is UTC: 00:05 on 1 June minus 210 minutes is 20:35 on 31 May, so the date
    // changes as well.
    const DateTimeOffset moment{sys_days(year(2025) / 6 / 1) + minutes(5), minutes(-210)};
    EXPECT_EQ(ObjectExtension::ToStringInvariantCulture(moment), "05/31/2025 20:35:00 -03:30");
    EXPECT_EQ(ObjectExtension::ToStringInvariantCulture(0.1f), "0.1");
    EXPECT_EQ(ObjectExtension::ToStringInvariantCulture(std::variant<int, bool>(false)), "False");
    EXPECT_FALSE(ObjectExtension::ToStringInvariantCulture(std::optional<int>()));
}

TEST(Text, EveryLetterChangesCaseByUnicodesSimpleMapping) {
    // The mapping takes one code point at a time, so the last sigma of a word becomes σ and not ς.
    // The titlecase ǅ changes in both directions.
    const struct {
        std::string text, lower, upper;
    } cases[] = {
        {"Niveau_É", "niveau_é", "NIVEAU_É"},
        {"Ça va, Δημήτρη?", "ça va, δημήτρη?", "ÇA VA, ΔΗΜΉΤΡΗ?"},
        {"ΣΟΦΟΣ", "σοφοσ", "ΣΟΦΟΣ"},
        {"Ärger 🦊 ǅ", "ärger 🦊 ǆ", "ÄRGER 🦊 Ǆ"},
        {"a\xFF\xC3z", "a\xFF\xC3z", "A\xFF\xC3Z"},  // what is not UTF-8 stays
    };
    for (const auto& [text, lower, upper] : cases) {
        EXPECT_EQ(ToLetterCase(text, LetterCase::LOWER), lower) << text;
        EXPECT_EQ(ToLetterCase(text, LetterCase::UPPER), upper) << text;
    }
}

TEST(Text, BytesComeFromHexAndBase64) {
    EXPECT_THAT(ValueExtension::ToByteArray("0A-FF"), ElementsAre(10, 255));
    // Hex refuses an empty text, which Base64 accepts. The others end in a hyphen, have a group of
    // three digits or a digit beyond F.
    for (const char* bad : {"", "0A-", "100", "0G"}) EXPECT_THROW(ValueExtension::ToByteArray(bad), FormatError) << bad;
    for (const char* text : {"", "AA==", "AP8=", "AP8Q"}) EXPECT_EQ(ToBase64(FromBase64(text)), text);
    // A line break is skipped, but misplaced or excess padding and foreign characters are refused.
    EXPECT_THAT(FromBase64("AP\n8="), ElementsAre(0, 255));
    for (const char* bad : {"A", "AA=A", "A===", "AA*A"}) EXPECT_THROW(FromBase64(bad), FormatError) << bad;
}

TEST_F(HelpersTest, PlaceholdersAreReplacedOneKeyAfterAnother) {
    // Keys are applied in order, so the {{2}} brought in by the first value is replaced too. $$
    // yields one dollar sign, and the dot in a.b matches literally, which leaves {{axb}} alone.
    EXPECT_EQ(TemplateString::replace("{{a.b}} {{axb}} {{2}}", {{"a.b", "<{{2}}>"}, {"2", "$$5"}}), "<$5> {{axb}} $5");
    // The function turns a key into a regular expression, here x(\d+), and $1 is the captured
    // number.
    EXPECT_EQ(TemplateString::replace("x1 x22", {{"x", "$1!"}}, [](const std::string& key) { return key + "(\\d+)"; }),
              "1! 22!");

    const auto output = DataDir() / "out.json";
    const char* const input = "VessorData/WorkspaceSettings.json";
    const std::string result = TemplateFile::replace(input, output, {{"PRODUCTION", "LOCAL"}}, std::identity());
    EXPECT_THAT(result, HasSubstr("LOCAL"));
    EXPECT_EQ(std::filesystem::file_size(output), result.size());
    // output is a file by now, so a path beneath it cannot be created.
    EXPECT_THROW(TemplateFile::replace(input, output / "nowhere", {}), Error);
}

TEST(Values, ATextAlwaysHasTheSameColour) {
    // 97 * 31 + 98 = 3105. The hash runs over UTF-16 units, so the emoji below counts as its two
    // surrogates.
    EXPECT_EQ(ColorExtensions::GetHashCode("ab"), 3105);
    EXPECT_EQ(ColorExtensions::GetHashCode("\U0001F600"), 0xD83D * 31 + 0xDE00);
    for (int i = 0; i < 200; ++i) {
        const float hue = ColorExtensions::GetUniqueColor(std::to_string(i) + " group", 1, 1).ToHsv().h;
        EXPECT_FALSE(hue > 0.612f && hue < 0.749f) << i;
    }
}

TEST(Values, GeometryAndObservers) {
    EXPECT_THAT(ValueExtension::Rotate({2, 1}, 90), IsNear(Vec2(-1, 2), 1e-5f));
    // Scaling keeps the centre (2, 1): the size doubles to 8 by 4, so the corner moves to (2 - 4,
    // 1 - 2).
    EXPECT_EQ(ValueExtension::Rescaled({0, 0, 4, 2}, 2), (Rect{-2, -1, 8, 4}));
    for (const auto& [i, power] : {std::pair{0, 1}, {5, 8}, {8, 8}})
        EXPECT_EQ(ValueExtension::GetClosestPowerOf2(i), power);

    ObservableProperty<int> coins(1);
    std::vector<int> seen;
    // The callback runs before the new value is stored, so reading coins inside it still gives 1.
    coins.OnValueChanged = [&](int previous, int current) { seen = {previous, current, coins}; };
    coins.SetValue(2);
    EXPECT_THAT(seen, ElementsAre(1, 2, 1));
}

TEST_F(HelpersTest, ListsAreReadAtAnyIndex) {
    std::vector<char> list{'a', 'b', 'c'};
    std::string clamped, looped, bounced;
    for (int i = 0; i < 7; ++i) {
        clamped += ListExtension::ClampElement(list, i - 1);
        looped += ListExtension::LoopElement(list, i);
        bounced += ListExtension::PingPongElement(list, i);
    }
    EXPECT_EQ(clamped + " " + looped + " " + bounced, "aabcccc abcabca abccbaa");
    EXPECT_EQ(ListExtension::GetString(ListExtension::GetFirstXItem(list, 2)), "[2]:\n\ta,\n\tb");
    // A negative index is refused even where it is a multiple of the size.
    EXPECT_THROW(ListExtension::LoopElement(list, -3), RangeError);

    // Matching elements are taken out and as many 'n' appended, hence the c in front.
    EXPECT_THAT(IEnumerableExtensions::ReplaceFilter(list, 'n', [](char c) { return c != 'c'; }),
                ElementsAre('c', 'n', 'n'));
    // Empties the list itself, which the checks below rely on. ListExtension throws on an empty
    // list, while GetRandomElement returns a default.
    EXPECT_THAT(IEnumerableExtensions::RemoveFilter(list, [](char) { return true; }), IsEmpty());
    EXPECT_THROW(ListExtension::RandomElement(list), RangeError);
    EXPECT_THROW(ListExtension::PingPongElement(list, 0), RangeError);
    EXPECT_EQ(IEnumerableExtensions::GetRandomElement(list), 0);
    EXPECT_EQ(ArrayExtension::IndexOf(list, 'a'), -1);
}

TEST_F(HelpersTest, ChanceIsFair) {
    WeightedRandomizer<int> weighted(1, 0);
    weighted.Add(3, 1);
    weighted.Normalize();
    std::map<std::string, int> orders;
    int heavy = 0;
    for (int i = 0; i < 6000; ++i) {
        ++orders[ListExtension::Shuffled(std::string("abc"))];
        heavy += weighted.RandomElement();
    }
    // Weight 3 out of 4 gives 4500 of 6000 draws, and six orders give 1000 each. The margins
    // exceed four standard deviations (about 34 and 29), so chance alone rarely fails the test.
    EXPECT_NEAR(heavy, 4500, 150);
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 120) << order;
    EXPECT_THROW(WeightedRandomizer<int>().RandomElement(), InvalidOperationError);
}

TEST_F(HelpersTest, AShufflerNeverRepeatsItselfIfItHasAChoice) {
    Shuffler<int> bag({1, 2, 3});
    const std::vector<int> cycle = bag.DrawCycle();
    EXPECT_THAT(cycle, testing::UnorderedElementsAre(1, 2, 3));
    // Starts from the last item of the drawn cycle, so the seam between two cycles is covered too.
    // The exchange compares with the old item and stores the new one in one go.
    for (int i = 0, last = cycle.back(); i < 100; ++i) {
        const int next = bag.GetNext();
        ASSERT_NE(std::exchange(last, next), next);
    }
    Shuffler<int> single(std::vector{7});
    EXPECT_EQ(single.GetNext() + single.GetNext(), 14);
    EXPECT_THROW(Shuffler<int>().GetNext(), ArgumentError);
}

template <class T>
struct IHolder {
    // One generic name for every T lets the lookups below match IHolder whatever its argument.
    static void Describe(Type<IHolder>& type) { type.Generic("IHolder"); }
    virtual ~IHolder() = default;
    virtual T Held() const = 0;
};
struct Sack : IHolder<int> {
    static void Describe(Type<Sack>& type) { type.Name("Test.Camp+Sack").Base<IHolder<int>>(); }
    int Held() const override { return 1; }
};
struct BigSack : Sack {
    static void Describe(Type<BigSack>& type) { type.Name("Test.BigSack").Base<Sack>(); }
    int Held() const override { return 2; }
};

TEST_F(HelpersTest, TypesAreFoundByWhatTheyDeriveFrom) {
    EXPECT_FALSE(IntrospectionExtensions::GetTypeFromString("Test.BigSack"));
    GetEngine().Types().Add<IHolder<int>, Sack, BigSack>();
    EXPECT_FALSE(IntrospectionExtensions::GetTypeFromString("Test.BigSack")) << "a failure is remembered";
    EXPECT_EQ(IntrospectionExtensions::GetTypeFromString("Test.Camp+Sack"), &TypeOf<Sack>());

    // No type here holds float; the generic lookups ignore the argument. The first of them lists
    // just Sack, which derives directly, while the second counts BigSack as well.
    const TypeInfo& generic = TypeOf<IHolder<float>>();
    EXPECT_THAT(TypesGetter::GetTypesThatImplementsInterface<IHolder<int>>(),
                ElementsAre(&TypeOf<Sack>(), &TypeOf<BigSack>()));
    EXPECT_EQ(TypesGetter::GetClassesThatInheritFrom<IHolder<int>>().back()->Held(), 2);
    EXPECT_THAT(TypesGetter::GetTypesThatImplementsGenericClass(generic), ElementsAre(&TypeOf<Sack>()));
    EXPECT_EQ(TypesGetter::GetAllTypesImplementingOpenGenericInterface(generic).size(), 2u);
    EXPECT_TRUE(TypesGetter::IsSubclassOfRawGeneric(TypeOf<BigSack>(), generic));
    EXPECT_FALSE(TypesGetter::IsSubclassOfRawGeneric(TypeOf<Transform>(), generic));
    EXPECT_EQ(TypesGetter::GetSimpleName(ValueTypeOf<std::vector<Sack>>()), "List<Sack>");
}

TEST_F(HelpersTest, AFieldSnapshotIsReadOnlyAsARelatedType) {
    const ClassFieldsData speed("speed", 1.5f, ValueTypeOf<float>());
    EXPECT_EQ(speed.ToString(), "float speed = 1.5");
    // A float is not converted to int: the request logs a problem and yields 0, not 1.
    EXPECT_EQ(speed.GetValue<int>(), 0);
    EXPECT_THAT(
        TakeProblems(),
        ElementsAre(R"([shop]: Data is of type "float" and the requested type is "int"... returning default(float))"));

    const Ref<Transform> hero = SceneObject::Create("Hero")->GetTransform();
    EXPECT_EQ(ClassFieldsData("target", Box(hero), ValueTypeOf<Ref<Transform>>()).GetValue<Ref<Component>>(), hero);
}

}  // namespace
}  // namespace core
