#pragma once

#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/scripted_finger.h"
#include "tests/support/engine_test.h"

namespace engine {

/// A 540 x 960 screen, on which two canvas units are one pixel.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Resize(540, 960);
    }

    /// A screen canvas with those children, laid out.
    Ref<SceneObject> ShowCanvas(const std::string& children) {
        const Ref<SceneObject> canvas =
            Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}, "CanvasScaler": {}}, "children": {)" +
                  children + "}}");
        Step();
        return canvas;
    }

    static Ref<SceneObject> Named(std::string_view path) { return FindSceneObject(path, Inactive::INCLUDE); }
    template <class T>
    static T& Get(std::string_view path) {
        return *Named(path)->GetComponent<T>();
    }
    /// In canvas units from the bottom left: x, y, width, height.
    static Vec4 Area(std::string_view path) {
        const std::array<Vec3, 4> corners = Get<RectTransform>(path).WorldCorners();
        return Vec4(Vec2(corners[0]), Vec2(corners[2] - corners[0])) /
               Canvas::RootOf(Get<Transform>(path))->ScaleFactor();
    }

    void Tap(std::string_view path) {
        ASSERT_TRUE(finger.Tap(Named(path))) << path;
        Step();
    }
    /// Presses the element's middle and moves by that many pixels over ten frames, without lifting.
    void Drag(std::string_view path, const Vec2& pixels) {
        const Vec2 start = ScriptedFinger::CenterOf(*Named(path));
        ASSERT_TRUE(finger.Press(Named(path))) << path;
        for (int frame = 1; frame <= 10; ++frame) {
            Step();
            finger.MoveTo(start + pixels * (frame / 10.0f));
        }
        Step();
    }
    void Lift() {
        finger.Lift();
        Step();
    }

    ScriptedFinger finger;
};

inline auto IsArea(float x, float y, float width, float height) { return IsNear(Vec4(x, y, width, height), 0.01f); }

}  // namespace engine
