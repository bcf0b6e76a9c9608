// What one frame costs, laid out and drawn at 540 x 960, with a long text in a label made as the tutorial's title is,
// as a translation from outside might bring.
//
//     long_text_benchmark BYTES
//
// Run it under `/usr/bin/time -f %M` for the memory. It refuses to report unless the label holds the whole text and was
// laid out in many lines and drawn, and gives a short text's frame for comparison.

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/types.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/render/offscreen_display.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/system/temporary_folder.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

constexpr const char* LABEL = R"({"components": {"RectTransform": {}, "Canvas": {}, "CanvasScaler": {}},
    "children": {"Title": {"components": {
        "RectTransform": {"anchor": "TOP", "at": [0, -480], "size": [900, 90]},
        "Text": {"text": "", "fontSize": 64, "color": "#FFD447", "outline": 0.1, "shadow": 0.06}}}}})";

/// A frame and its picture; the triangles drawn in `triangles`.
double FrameMilliseconds(Engine& engine, OffscreenDisplay& display, int& triangles) {
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrame(1.0 / 60);
    triangles = display.Draw().triangles;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t bytes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1 << 20;
    const TemporaryFolder folder;
    const std::filesystem::path content = Content::DefaultFolder();
    Engine engine({folder.Path(), {content.parent_path() / "test_content", content}, 1, WallTime()});
    app::RegisterAllTypes(engine.Types());
    Screen::Resize(540, 960);
    OffscreenDisplay display;
    Content::Define("LongText", LABEL);
    const Ref<Text> label = Instantiate(Content::Load<SceneObject>("LongText"))->GetComponentInChildren<Text>();

    label->SetText("Topple the rival towers!");
    int triangles = 0, shortTriangles = 0;
    for (int frame = 0; frame < 10; ++frame) FrameMilliseconds(engine, display, shortTriangles);
    const double shortText = FrameMilliseconds(engine, display, shortTriangles);

    const std::string unit = "Topple the rival towers! ";
    std::string text;
    while (text.size() < bytes) text += unit;
    text.resize(bytes);
    label->SetText(text);
    const double first = FrameMilliseconds(engine, display, triangles);
    const double next = FrameMilliseconds(engine, display, triangles);
    if (label->GetText().size() != bytes || label->LineCount() < static_cast<int>(bytes / 100) ||
        triangles <= shortTriangles) {
        fmt::print("the premise does not hold: the label holds {} bytes in {} lines\n", label->GetText().size(),
                   label->LineCount());
        return 1;
    }
    fmt::print(
        "{} bytes in {} lines: the first frame {:.1f} ms, the next {:.1f} ms, {} triangles (a short text: {:.1f} "
        "ms, {} triangles)\n",
        bytes, label->LineCount(), first, next, triangles, shortText, shortTriangles);
}
