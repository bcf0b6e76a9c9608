#pragma once

#include <string>
#include <vector>

#include "core/layer.h"
#include "core/services/tarvexer_checker.h"
#include "devtools/editor/in_game_editor.h"
#include "devtools/editor/in_game_editor_cell.h"
#include "devtools/editor/in_game_editor_ui.h"
#include "devtools/layer.h"
#include "devtools/widgets/decimal.h"
#include "engine/content/data_asset.h"
#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "engine/types/expose.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scripted_finger.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace devtools {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

enum class Mood { CALM, ANGRY = 4, SLEEPY = 2 };
void Describe(EnumType<Mood>& type);

/// A component that offers one member of every kind to the editor.
class Tunable : public Component {
public:
    static void Describe(Type<Tunable>& type);

    void Reset() { ++resets; }
    void Boom() { throw InvalidOperationError("the reset lever is stuck"); }
    void Scale(int) {}
    int Doubled() const { return level * 2; }
    void SetDoubled(int value) { level = value / 2; }

    int level = 3;
    std::uint32_t coins = 10;
    std::uint8_t charge = 250;
    float speed = 1.5f;
    double weight = 2.25;
    Decimal price = Decimal::FromParts(1999, 2, false);
    bool flying = false;
    std::string title = "Scout";
    Mood mood = Mood::CALM;
    Vec2 offset{1, 2};
    Vec3 target{1, 2, 3};
    std::vector<int> path{1, 2};
    int resets = 0;
    static inline int spawned = 0;
};

/// A data asset that offers a value to the editor.
class Tuning : public DataAsset {
public:
    static void Describe(Type<Tuning>& type);

    float gravity = 1;
};

/// The editor and console on their shipped templates, at 540 x 960, for a tester.
class DevtoolsTest : public EngineTest {
protected:
    void SetUp() override;
    void RegisterTypes(TypeRegistry& types) override;

    /// Says yes to the tester switch and runs the editor's start-up, as the testers' program does.
    void StartTools();
    Ref<InGameEditorUI> Panel() const { return InGameEditor::Get()->EditorCanvas(); }

    static Ref<SceneObject> Named(std::string_view path) { return FindSceneObject(path, Inactive::INCLUDE); }
    /// The row of the tree or the favourites strip whose label reads so.
    static Ref<InGameEditorCell> Cell(std::string_view label, bool favorite = false);
    /// Its own line, without the rows below it.
    static Ref<SceneObject> Row(std::string_view label, bool favorite = false);
    static std::vector<std::string> RowLabels(const Ref<RectTransform>& holder);

    void Tap(const Ref<SceneObject>& element);
    void Tap(std::string_view path) { Tap(Named(path)); }
    /// Taps a text box, types into it and presses Enter.
    void Type(const Ref<SceneObject>& input, const std::string& text);
    /// Presses the element's middle, moves by that many pixels over ten frames and lifts.
    void Drag(const Ref<SceneObject>& element, const Vec2& pixels);
    /// Scrolls the tree until the element can be reached.
    void ScrollTo(const Ref<SceneObject>& element);

    ScriptedFinger finger;
};

}  // namespace devtools
