/*
 * Exercises the numeric widgets with no member behind them: a widget is set up from an attribute,
 * given a value or a starting text, and then stepped, typed into or slid, and the result is read
 * back from its own text box. The cases cover wrapping, clamping, rounding of bounds and refused
 * input. Bounds and steps arrive as floats whatever the widget's type, which is behind many of the
 * edge cases. The last test checks the Decimal arithmetic by itself.
 */
#include "devtools/widgets/decimal.h"
#include "devtools/widgets/numerics_serialization.h"
#include "engine/content/content.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "tests/devtools/devtools_test.h"

namespace devtools {
namespace {

/// A numeric widget of the shipped templates, alone on a canvas: what it would write shows in its box.
class NumericsTest : public DevtoolsTest {
protected:
    // The template named by type has to be the one for T, since the instance is cast to the widget
    // of T. The attribute is applied before the value, so bounds and step are in place when the
    // value is shown.
    template <class T>
    Ref<NumericsSerialization<T>> Make(std::string_view type, const ParentEditableExposeAttribute& attribute,
                                       const T& value) {
        const Ref<SceneObject> canvas = Spawn(R"({"components": {"RectTransform": {"size": [500, 100]},
            "Canvas": {}, "CanvasScaler": {}}})");
        const auto widget =
            Instantiate(Content::Load<TypeSerialization>("devtools/widgets/numeric/" + std::string(type)),
                        {.parent = &canvas->GetTransform()})
                .template As<NumericsSerialization<T>>();
        widget->SetupNumerics(attribute);
        widget->DisplayValue(value);
        return widget;
    }
    template <class T>
    static std::string Shown(const Ref<NumericsSerialization<T>>& widget) {
        return widget->Vars().inputField->GetText();
    }
    // The default limits are the extremes of float and stand for no bound at all; with them an int
    // steps past its own end and wraps.
    static ParentEditableExposeAttribute Steps(float step, float min = std::numeric_limits<float>::lowest(),
                                               float max = std::numeric_limits<float>::max()) {
        ParentEditableExposeAttribute attribute;
        attribute.Shifter = true;
        attribute.ShifterValue = step;
        attribute.Min = min;
        attribute.Max = max;
        return attribute;
    }
};

TEST_F(NumericsTest, StepsWrapAtTheWidthOfTheTypeOrStopAtItsBounds) {
    // Start and result are text, so one table can hold 64-bit and decimal values that a float or
    // double would round.
    struct Case {
        std::string type;
        std::string start;
        ParentEditableExposeAttribute attribute;
        bool up;
        std::string expected;
    };
    // Without bounds a step up wraps: 250 + 10 is 260, which leaves 4 in a byte. An unsigned step
    // down stops instead, so 3 - 5 gives 0. Fractional bounds round inwards, 0.5 to 9.5 allowing 1
    // to 9. The long case computes 10000000099 and is cut to 1e10, which a float holds exactly.
    // The decimal step must be read as 0.2 and not as the float's nearest binary value, or the sum
    // would not be 0.3.
    const std::vector<Case> cases{
        {"int", "2147483647", Steps(1), true, "-2147483648"},
        {"int", "-2147483648", Steps(1), false, "2147483647"},
        {"byte", "250", Steps(10), true, "4"},
        {"sbyte", "127", Steps(1), true, "-128"},
        {"long", "9223372036854775807", Steps(1), true, "-9223372036854775808"},
        {"ulong", "18446744073709551615", Steps(1), true, "0"},
        {"uint", "3", Steps(5), false, "0"},
        {"ushort", "20", Steps(5), false, "15"},
        {"int", "0", Steps(1, 0, 10), false, "0"},
        {"int", "5", Steps(1, 0, 10), false, "4"},
        {"int", "10", Steps(1, 0, 10), true, "10"},
        {"int", "1", Steps(1, 0.5f, 9.5f), false, "1"},
        {"int", "9", Steps(1, 0.5f, 9.5f), true, "9"},
        {"long", "5", Steps(1, -1e10f, 1e10f), true, "6"},
        {"long", "9999999999", Steps(100, -1e10f, 1e10f), true, "10000000000"},
        {"float", "1.5", Steps(0.25f), true, "1.75"},
        {"decimal", "0.1", Steps(0.2f), true, "0.3"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type + " from " + each.start);
        const Ref<BaseNumericsSerialization> widget =
            Instantiate(Content::Load<BaseNumericsSerialization>("devtools/widgets/numeric/" + each.type));
        widget->SetupNumerics(each.attribute);
        // The text is set without raising a change, and DisplayValue isn't called, so the step has
        // to take its starting value from the box.
        widget->Vars().inputField->SetText(each.start, Raise::NO);
        each.up ? widget->IncreaseShifter() : widget->DecreaseShifter();
        EXPECT_EQ(widget->Vars().inputField->GetText(), each.expected);
    }
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

TEST_F(NumericsTest, TypedTextIsClampedToTheTypeAndTheBounds) {
    ParentEditableExposeAttribute bounded;
    bounded.Min = 5;
    const auto atLeastFive = Make<int>("int", bounded, 7);
    atLeastFive->OnInputChanged("");
    EXPECT_EQ(Shown(atLeastFive), "5") << "an emptied box is 0, and then the bound";
    atLeastFive->OnInputChanged("-");
    atLeastFive->OnInputChanged("12.");
    EXPECT_EQ(Shown(atLeastFive), "5") << "an entry still being typed writes nothing";

    const auto unsignedWidget = Make<std::uint32_t>("uint", {}, 7u);
    // Clamped to 0; a wrapped -5 would show as 4294967291.
    unsignedWidget->OnInputChanged("-5");
    EXPECT_EQ(Shown(unsignedWidget), "0");

    ParentEditableExposeAttribute slider;
    slider.Slider = true;
    const auto wide = Make<std::int32_t>("int", slider, 0);
    // The top of int, 2147483647, has no exact float; the nearest is one higher. The slider's end
    // therefore lies just outside the type, and a value from it has to be brought back in before
    // it is written.
    EXPECT_EQ(wide->Vars().slider->MinValue(), -2147483648.0f);
    EXPECT_EQ(wide->Vars().slider->MaxValue(), 2147483648.0f);
    wide->OnSliderInputChanged(3e9f);
    EXPECT_EQ(Shown(wide), "2147483647") << "the float image of the top bound, rounded inwards";

    const auto huge = Make<double>("double", slider, -1e300);
    huge->OnInputChanged("-1e300");
    // The limits are floats, so even a double is held to the range of float, about -3.4e38 at the
    // bottom.
    EXPECT_EQ(huge->ClampValue(-1e300), static_cast<double>(std::numeric_limits<float>::lowest()));
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

TEST_F(NumericsTest, AFractionalStepOnAWholeNumberIsRefused) {
    const auto widget = Make<int>("int", Steps(0.5f), 3);
    // Setup parses the step and its negative once each, hence two reports before a button is
    // pressed. The press afterwards changes nothing.
    EXPECT_THAT(TakeProblems(), ElementsAre("Couldn't parse '0.5' to int", "Couldn't parse '-0.5' to int"));
    widget->IncreaseShifter();
    EXPECT_EQ(Shown(widget), "3");
}

TEST_F(NumericsTest, AValueOfAnotherTypeIsNotShown) {
    const auto widget = Make<int>("int", {}, 3);
    // DisplayValue accepts a value of any type, so a mismatch shows up at run time: it is reported
    // and the box keeps its last text.
    widget->DisplayValue(std::string("three"));
    EXPECT_THAT(TakeProblems(), ElementsAre("Unable to cast `three` to int"));
    EXPECT_EQ(Shown(widget), "3");
}

TEST(DecimalTest, HoldsTwentyEightDigitsWithoutRounding) {
    EXPECT_EQ(Decimal::Parse("0.1")->ToString(), "0.1");
    EXPECT_EQ((*Decimal::Parse("0.1") + *Decimal::Parse("0.2")).ToString(), "0.3");
    // The number of decimals is kept through a sum, so the trailing zero of 1.50 survives in
    // -0.50.
    EXPECT_EQ((*Decimal::Parse("1.50") + Decimal(-2)).ToString(), "-0.50");
    // This is 2^96 - 1, the largest whole number 96 bits can hold.
    EXPECT_EQ(Decimal::Max().ToString(), "79228162514264337593543950335");
    EXPECT_EQ(Decimal::Parse("-7.5e3")->ToString(), "-7500");
    // The second argument asks for clamping; without it the same text yields no value, as the next
    // line shows.
    EXPECT_EQ(Decimal::Parse("1e40", true), Decimal::Max());
    EXPECT_FALSE(Decimal::Parse("1e40"));
    EXPECT_FALSE(Decimal::Parse("1.2.3"));
    EXPECT_FALSE(Decimal::Parse("-"));
    // Equality compares the value and ignores trailing zeros.
    EXPECT_EQ(*Decimal::Parse("1.5"), *Decimal::Parse("1.500"));
    EXPECT_LT(*Decimal::Parse("-2"), *Decimal::Parse("-1.99"));
    // Overflow throws here, where the integer widgets wrap.
    EXPECT_THROW(Decimal::Max() + Decimal(1), core::OverflowError);
    EXPECT_EQ((Decimal::Max() + Decimal(-1)).ToString(), "79228162514264337593543950334");
    // The sum needs 29 digits, 28 of them decimals, and still fits because 10^28 + 1 is below
    // 2^96.
    EXPECT_EQ((*Decimal::Parse("0.0000000000000000000000000001") + Decimal(1)).ToString(),
              "1.0000000000000000000000000001");
    EXPECT_NEAR(Decimal::FromDouble(3.25).ToDouble(), 3.25, 1e-12);
}

}  // namespace
}  // namespace devtools
