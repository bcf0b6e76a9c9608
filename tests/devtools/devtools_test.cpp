/*
 * Lets the devtools tests work the editor the way a tester's finger and keyboard would. The
 * Describe functions give the type registry sample types, and StartTools brings the panel up on
 * them. Cell finds a row by its label and Row narrows that to the row's own line, which Tap, Type,
 * Drag and ScrollTo then act on. These helpers run frames themselves, because the interface takes
 * in input and layout changes as frames pass. The cell look-ups need a panel, so StartTools has to
 * come before them.
 */
#include "tests/devtools/devtools_test.h"

#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"

namespace devtools {

void Describe(EnumType<Mood>& type) {
    type.Name("Test.Mood").Value("CALM", Mood::CALM).Value("SLEEPY", Mood::SLEEPY).Value("ANGRY", Mood::ANGRY);
}

// One member of each supported shape is registered under the label that tests look rows up by, so
// renaming a label here breaks them. The order matters too: the shading test expects level, coins
// and charge to be neighbours.
void Tunable::Describe(Type<Tunable>& type) {
    ExposeFieldAttribute slider;
    slider.Slider = true;
    slider.Min = 0;
    slider.Max = 10;
    ExposeFieldAttribute shifter;
    shifter.Shifter = true;
    shifter.ShifterValue = 5;
    ExposeFieldAttribute readOnly;
    readOnly.ReadOnly = true;
    type.Name("Test.Tunable")
        .Mark(ExposeClassAttribute{})
        .Field("level", &Tunable::level, slider)
        .Field("coins", &Tunable::coins, shifter)
        .Field("charge", &Tunable::charge, ExposeFieldAttribute{})
        .Field("speed", &Tunable::speed, ExposeFieldAttribute{})
        .Field("weight", &Tunable::weight, ExposeFieldAttribute{})
        .Field("price", &Tunable::price, ExposeFieldAttribute{})
        .Field("flying", &Tunable::flying, ExposeFieldAttribute{})
        .Field("title", &Tunable::title, ExposeFieldAttribute{})
        .Field("mood", &Tunable::mood, ExposeFieldAttribute{})
        .Field("offset", &Tunable::offset, ExposeFieldAttribute{})
        .Field("target", &Tunable::target, ExposeFieldAttribute{})
        .Field("path", &Tunable::path, readOnly)
        .StaticField("spawned", &Tunable::spawned, ExposeFieldAttribute{})
        .Property("doubled", &Tunable::Doubled, &Tunable::SetDoubled, ExposePropertyAttribute{})
        .Method("Reset", &Tunable::Reset, ExposeMethodAttribute{})
        .Method("Boom", &Tunable::Boom, ExposeMethodAttribute{})
        .Method("Scale", &Tunable::Scale, ExposeMethodAttribute{});
}

void Tuning::Describe(Type<Tuning>& type) {
    type.Name("Test.Tuning").Mark(ExposeClassAttribute{}).Field("gravity", &Tuning::gravity, ExposeFieldAttribute{});
}

void DevtoolsTest::SetUp() {
    // The base fixture goes first, so the screen is resized once its set-up is done.
    EngineTest::SetUp();
    Screen::Resize(540, 960);
}

void DevtoolsTest::RegisterTypes(TypeRegistry& types) {
    core::RegisterCoreTypes(types);
    RegisterDevtoolsTypes(types);
    types.Add<Tunable, Tuning>();
}

void DevtoolsTest::StartTools() {
    // The answer has to be in place before the start-up call, which gives no panel to anyone who
    // is not a tester.
    core::TarvexerChecker::SetAnswer(true);
    InGameEditor::OnGameStartStatic();
    Step(4);
}

Ref<SceneObject> DevtoolsTest::Row(std::string_view label, bool favorite) {
    const Ref<InGameEditorCell> cell = Cell(label, favorite);
    return cell ? &cell->refs.cellContent->GetSceneObject() : nullptr;
}

Ref<InGameEditorCell> DevtoolsTest::Cell(std::string_view label, bool favorite) {
    const Ref<InGameEditorUI> panel = InGameEditor::Get()->EditorCanvas();
    // A favourite has a second cell with the same label in the strip, so the holder decides which
    // of the two is found.
    const Ref<RectTransform>& holder = favorite ? panel->favCellsHolder : panel->cellsHolder;
    for (const Ref<InGameEditorCell>& cell :
         holder->GetSceneObject().GetComponentsInChildren<InGameEditorCell>(Inactive::INCLUDE)) {
        // A cell that is being destroyed can still hang in the hierarchy, so doomed ones are
        // passed over. Among equal labels the first live cell wins.
        if (cell->refs.text && cell->refs.text->GetText() == label && !cell->GetSceneObject().IsDoomed()) {
            return cell;
        }
    }
    return {};
}

std::vector<std::string> DevtoolsTest::RowLabels(const Ref<RectTransform>& holder) {
    std::vector<std::string> labels;
    for (const Ref<InGameEditorCell>& cell :
         holder->GetSceneObject().GetComponentsInChildren<InGameEditorCell>(Inactive::INCLUDE)) {
        if (cell->refs.text && !cell->GetSceneObject().IsDoomed()) labels.push_back(cell->refs.text->GetText());
    }
    return labels;
}

void DevtoolsTest::Tap(const Ref<SceneObject>& element) {
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(element) << "no such element";
    ASSERT_TRUE(finger.Tap(element)) << element->Path() << " cannot be reached";
    Step(2);
}

void DevtoolsTest::Type(const Ref<SceneObject>& input, const std::string& text) {
    Tap(input);
    // Old text is removed by at most 24 backspaces, so a longer value would keep some of its
    // characters.
    for (int i = 0; i < 24; ++i) InputDevice::TypeEditKey(EditKey::BACKSPACE);
    InputDevice::TypeText(text);
    Step();
    InputDevice::TypeEditKey(EditKey::SUBMIT);
    Step();
}

void DevtoolsTest::Drag(const Ref<SceneObject>& element, const Vec2& pixels) {
    const Vec2 start = ScriptedFinger::CenterOf(*element);
    ASSERT_TRUE(finger.Press(element)) << element->Path() << " cannot be reached";
    for (int frame = 1; frame <= 10; ++frame) {
        Step();
        // Each position is measured from the start, so rounding does not add up: a drag of 100
        // pixels goes to 10, 20 and so on up to 100.
        finger.MoveTo(start + pixels * (frame / 10.0f));
    }
    Step();
    finger.Lift();
    Step();
}

void DevtoolsTest::ScrollTo(const Ref<SceneObject>& element) {
    const Ref<ScrollView> tree = Named("MainView/Editor/Tree")->GetComponent<ScrollView>();
    // Gives up after 60 tries of 60 units, 3600 in all, without failing; a later Tap then reports
    // the element as out of reach.
    for (int attempt = 0; attempt < 60 && !ScriptedFinger::CanReach(*element); ++attempt) {
        tree->SetOffset(tree->Offset() + Vec2(0, 60));
        Step();
    }
}

}  // namespace devtools
