// Times whole frames at 540 x 960: a crowd of running figures, the ground and a HUD.
//
//     drawing_benchmark [figures] [screenshot.png]

#include <fmt/format.h>

#include "app/types.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/render/baked_animator.h"
#include "engine/render/mesh_slicer.h"
#include "engine/render/offscreen_display.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/system/temporary_folder.h"

namespace {

using namespace engine;

// These frames are numbered from -30 to -1 and run like the rest, but their times are not kept.
constexpr int WARM_UP_FRAMES = 30;
constexpr int TIMED_FRAMES = 300;

/// Fills the view, however many there are.
std::vector<Ref<BakedAnimator>> Muster(int count) {
    const auto original = Content::Load<BakedAnimator>("showcase/figure");
    // Twice as many rows as columns, spaced to fill the same area: 200 figures make 10 columns and
    // 20 rows a unit apart, from -4.5 to 4.5 across and from -9 to 10 in depth, and 800 stand half
    // a unit apart. With no figures the loop does not run, so nothing is divided by zero columns.
    const int columns = CeilToInt(std::sqrt(count / 2.0));
    std::vector<Ref<BakedAnimator>> figures;
    for (int i = 0; i < count; ++i) {
        const Vec3 place = Vec3(i % columns, 0, i / columns) * (10.0f / columns) + Vec3(-4.5f, 0, -9);
        figures.push_back(Instantiate(original, {.position = place, .rotation = AngleAxis(i * 37.0f, UP)}));
        if (i % 2) figures.back()->SetMaterial(Content::Load<Material>("showcase/soldier/red"));
    }
    return figures;
}

/// Cuts the top off in wedges, and moves them apart.
void FellTree() {
    // The slicer is searched for in the loaded scene, so the scene must be loaded before this is
    // called.
    const Ref<MeshSlicer> tree = FindComponent<MeshSlicer>();
    const Vec3 cut = tree->GetTransform().Position() + UP * 1.3f;
    const Ref<SceneObject> top = tree->Split(std::array{SlicePlane{cut, {0.1f, 1, -0.2f}}}).front();
    // Two upright planes at right angles through the cut point, which part the top into quarters.
    const std::array cross{SlicePlane{cut, {1, 0, 1}}, SlicePlane{cut, {1, 0, -1}}};
    for (const Ref<SceneObject>& wedge : top->GetComponent<MeshSlicer>()->Split(cross)) {
        // The offset from the cut to the wedge's centre gives the direction, so the wedges part
        // from one another. A centre 0.4 away moves by a further 0.6.
        const Vec3 outwards = Flat(wedge->GetComponent<MeshRenderer>()->GetBounds().center - cut);
        wedge->GetTransform().SetPosition(wedge->GetTransform().Position() + outwards * 1.5f + UP * 1.5f);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const TemporaryFolder folder;
    const std::filesystem::path content = Content::DefaultFolder();
    Engine engine({folder.Path(), {content.parent_path() / "test_content", content}, 1, WallTime()});
    app::RegisterAllTypes(engine.Types());
    Screen::Resize(540, 960);
    OffscreenDisplay display;
    Scenes::LoadMain("showcase/world");
    FellTree();
    Instantiate(Content::Load<SceneObject>("showcase/hud"));
    const auto figures = Muster(argc > 1 ? std::stoi(argv[1]) : 200);

    FrameStatistics statistics;
    std::vector<double> milliseconds;
    for (int frame = -WARM_UP_FRAMES; frame < TIMED_FRAMES; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        // Each figure changes its clip once a second, so that some are always fading.
        const int tick = frame + WARM_UP_FRAMES;
        // Figures 60 apart change together, which spreads the work over the second: of 200
        // figures, 4 change in each of the first 20 frames and 3 in each of the others. The clip
        // alternates between 1 and 2, and neighbours hold different ones.
        for (std::size_t i = tick % 60; i < figures.size(); i += 60)
            figures[i]->CrossFade(1 + (tick / 60 + i) % 2, 0.1f);
        engine.RunFrame(1.0 / 60);
        // Overwritten each frame, so the counts reported are those of the last one.
        statistics = display.Draw();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (frame >= 0) milliseconds.push_back(took.count());
    }

    // The indexes below need sorted times: of 300, the median is element 150 and the 99th
    // percentile element 297, with two slower ones after it.
    std::ranges::sort(milliseconds);
    fmt::print("{} figures: best {:.1f} ms, median {:.1f} ms, p99 {:.1f} ms; {} draw calls, {} triangles\n",
               figures.size(), milliseconds.front(), milliseconds[TIMED_FRAMES / 2],
               milliseconds[TIMED_FRAMES * 99 / 100], statistics.drawCalls, statistics.triangles);
    // Saved before the check below, so a run that fails it still leaves its picture.
    if (argc > 2) display.SaveScreenshot(argv[2]);
    // Each figure is more than a hundred triangles, so a picture with fewer has lost them.
    if (statistics.triangles < static_cast<int>(figures.size()) * 100) {
        fmt::print(stderr, "the figures were not drawn: {} triangles for {} figures\n", statistics.triangles,
                   figures.size());
        return 1;
    }
}
