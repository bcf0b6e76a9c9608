// What placing the world's labels and boards costs in a frame, with 20, 300 and 600 of them piled where the camera
// looks, as around a battle at a tower. It refuses to report unless they really lay on each other before they were
// placed and none lies on another once they were.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "core/layer.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/types/type_registry.h"
#include "engine/ui/canvas.h"
#include "gameplay/layer.h"
#include "gameplay/widgets/drawn_parts.h"

using namespace engine;

namespace {

/// A board that slides, every tenth; the rest are bars and names that stand or give way, and badges that rise.
constexpr const char* BOARD = R"({"scale": 0.02, "components": {
    "RectTransform": {"size": [200, 100], "pivot": [0.5, 0]}, "StayOnScreen": {}, "Image": {},
    "ClearOfHud": {"_standing": 2}, "Canvas": {"renderMode": "WORLD", "faceCamera": true}}})";
constexpr const char* BAR = R"({"scale": 0.02, "components": {
    "RectTransform": {"size": [30, 12], "pivot": [0.5, 0]}, "Image": {},
    "ClearOfHud": {"_standing": 3}, "Canvas": {"renderMode": "WORLD", "faceCamera": true}}})";
constexpr const char* BADGE = R"({"scale": 0.02, "components": {
    "RectTransform": {"size": [30, 14], "pivot": [0.5, 0]}, "ClearOfHud": {"_standing": 1, "_rises": "@Plate"},
    "Canvas": {"renderMode": "WORLD", "faceCamera": true}},
    "children": {"Plate": {"components": {"RectTransform": {"size": [0, 12]}, "Image": {}}}}})";

struct Pile {
    std::vector<Ref<SceneObject>> labels;

    /// Pairs of shown labels that lie on each other, counting only those drawn at all.
    int Overlaps(int& shown) const {
        std::vector<Rect> at;
        for (const Ref<SceneObject>& label : labels) {
            if (label->GetComponent<Canvas>()->Alpha() <= 0.05f) continue;
            if (const auto drawn = gameplay::DrawnRectOf(RectTransform::Of(*label), false)) at.push_back(*drawn);
        }
        shown = static_cast<int>(at.size());
        int pairs = 0;
        for (std::size_t i = 0; i < at.size(); ++i)
            for (std::size_t j = i + 1; j < at.size(); ++j) {
                const Rect both = at[i].Intersection(at[j]);
                pairs += both.width > 1 && both.height > 1;
            }
        return pairs;
    }
};

}  // namespace

int main() {
    Engine engine({.seed = 1, .virtualClock = WallTime(), .logToStandardError = false});
    core::RegisterCoreTypes(engine.Types());
    gameplay::RegisterGameplayTypes(engine.Types());
    Screen::Resize(1080, 1920);
    Content::Define("Camera", R"({"tag": "MainCamera", "position": [0, 20, -14], "rotation": [55, 0, 0],
        "components": {"Camera": {}}})");
    Content::Define("Board", BOARD);
    Content::Define("Bar", BAR);
    Content::Define("Badge", BADGE);
    Instantiate(Content::Load<SceneObject>("Camera"));

    bool sound = true;
    for (const int count : {20, 300, 600}) {
        Pile pile;
        // Bars and badges in rows 0.8 m apart across a field before the camera, with the boards among them, so
        // that each board has a few hundred in its way.
        for (int i = 0; i < count; ++i) {
            const char* kind = i % 10 == 0 ? "Board" : i % 10 == 5 ? "Badge" : "Bar";
            const float x = static_cast<float>(i % 30) * 0.8f - 12, z = static_cast<float>(i / 30) * 0.8f - 8;
            pile.labels.push_back(
                Instantiate(Content::Load<SceneObject>(kind), {.position = Vec3(x, 1 + 0.001f * i, z)}));
        }
        // Where they hang before anything is placed.
        int restPairs = 0;
        {
            std::vector<Rect> rest;
            for (const Ref<SceneObject>& label : pile.labels)
                if (const auto drawn = gameplay::DrawnRectOf(RectTransform::Of(*label), false)) rest.push_back(*drawn);
            for (std::size_t i = 0; i < rest.size(); ++i)
                for (std::size_t j = i + 1; j < rest.size(); ++j) {
                    const Rect both = rest[i].Intersection(rest[j]);
                    restPairs += both.width > 1 && both.height > 1;
                }
        }
        // The first frames start them and let the fades settle.
        for (int frame = 0; frame < 30; ++frame) engine.RunFrame(1.0 / 60);
        std::vector<double> times;
        for (int frame = 0; frame < 61; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            engine.RunFrame(1.0 / 60);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(times);
        int shown = 0;
        const int after = pile.Overlaps(shown);
        fmt::print(
            "{} labels, {} pairs on each other before: a frame {:.2f} ms (median of 61); {} shown, {} gave way, "
            "{} pairs on each other after\n",
            count, restPairs, times[times.size() / 2], shown, count - shown, after);
        if (restPairs < count / 10 || after > 0 || shown < count / 4) {
            fmt::print("  the premise does not hold: they did not lie on each other, or placing them failed\n");
            sound = false;
        }
        for (const Ref<SceneObject>& label : pile.labels) Destroy(label);
        engine.RunFrame(1.0 / 60);
    }
    return sound ? 0 : 1;
}
