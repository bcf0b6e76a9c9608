// Draws a piece of content into a PNG, for those who make it.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "app/types.h"
#include "engine/content/content.h"
#include "engine/render/baked_animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/offscreen_display.h"
#include "engine/render/sprite.h"
#include "engine/render/sun.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "engine/system/screen.h"
#include "engine/system/temporary_folder.h"

namespace {

using namespace engine;

constexpr Color BACKDROP = Color::FromBytes(0x8C, 0xB8, 0x78);

struct Request {
    std::string path;
    std::filesystem::path output;
    std::vector<std::filesystem::path> extraContent;
    double seconds = 0.1;
    int clip = 0;
    float yaw = 30;
    float pitch = 30;
};

/// The assets of a type at the path, or below it if it ends in a slash.
template <class T>
std::vector<Ref<T>> AssetsAt(const std::string& path) {
    std::vector<Ref<T>> assets;
    for (const Content::Entry& entry : Content::List()) {
        const bool wanted = path.ends_with('/') ? entry.path.starts_with(path) : entry.path == path;
        if (!wanted || entry.kind != Content::Kind::ASSET) continue;
        // What does not load as a T is left out, so a folder of mixed assets gives its meshes to
        // one call and its sprites to another.
        if (const Ref<T> asset = Content::TryLoad<T>(entry.path)) assets.push_back(asset);
    }
    return assets;
}

void ShowSprites(const std::vector<Ref<Sprite>>& sprites) {
    // The listener holds its own copy of the list, as it outlives this call and the caller's
    // vector.
    Graphics::CollectingCanvases().AddListener([sprites](CanvasQueue& canvases) {
        constexpr float GAP = 12;
        DrawList& list = canvases.OnScreen(0);
        Vec2 corner(GAP, Screen::Size().y - GAP);
        float rowHeight = 0;
        for (const Ref<Sprite>& sprite : sprites) {
            const Vec2 size = sprite->Size();
            // `corner` is the top left of the next sprite, and rows go downwards. A new row drops
            // by the tallest sprite of the last one, whose height is reset in the same step. On a
            // screen 900 wide, sprites 200 wide start at 12, 224, 436 and 648; a fifth would end
            // at 1060, so it wraps.
            if (corner.x + size.x > Screen::Size().x) corner = {GAP, corner.y - std::exchange(rowHeight, 0) - GAP};
            list.AddRect({corner.x, corner.y - size.y, size.x, size.y}, {sprite->GetTexture(), sprite->Uv()});
            corner.x += size.x + GAP;
            rowHeight = std::max(rowHeight, size.y);
        }
    });
}

/// Several meshes stand in a grid that faces the camera, each scaled to its cell.
void ShowMeshes(const std::vector<Ref<Mesh>>& meshes, const Quat& view) {
    // As near to a square as it gets: 5 meshes take 3 columns and 2 rows.
    const int columns = CeilToInt(std::sqrt(meshes.size()));
    for (int i = 0; i < std::ssize(meshes); ++i) {
        const Ref<SceneObject> object = SceneObject::Create(meshes[i]->Name());
        object->AddComponent<MeshRenderer>()->SetMesh(meshes[i]);
        const Bounds& bounds = meshes[i]->GetBounds();
        // Cells are one unit apart, and the box's diagonal becomes 1.1 of them. The lower limit
        // keeps a mesh without extent from dividing by zero.
        const float scale = 1.1f / std::max(Length(bounds.size), MIN_LENGTH);
        object->GetTransform().SetLocalScale(Vec3(scale));
        // Turning the cell's offset by the view keeps rows level in the picture. Taking off the
        // scaled centre puts the middle of the box in the cell, wherever the mesh has its origin.
        // With 3 columns, mesh 4 goes to (1, -1).
        object->GetTransform().SetPosition(view * Vec3(i % columns, -(i / columns), 0) - bounds.center * scale);
        fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f}\n", meshes[i]->Path(), meshes[i]->TriangleCount(),
                   bounds.size.x, bounds.size.y, bounds.size.z);
    }
}

// The first match wins: a scene or a template by its exact path, then meshes, sprites and a baked
// animation. A folder with both meshes and sprites therefore shows only the meshes.
void Stage(const Request& request, const Quat& view) {
    const std::vector<Content::Entry> entries = Content::List();
    const auto entry = std::ranges::find(entries, request.path, &Content::Entry::path);
    if (entry != entries.end() && entry->kind == Content::Kind::SCENE) {
        Scenes::LoadMain(request.path);
    } else if (entry != entries.end() && entry->kind == Content::Kind::TEMPLATE) {
        Instantiate(Content::Load<SceneObject>(request.path));
    } else if (const auto meshes = AssetsAt<Mesh>(request.path); !meshes.empty()) {
        ShowMeshes(meshes, view);
    } else if (const auto sprites = AssetsAt<Sprite>(request.path); !sprites.empty()) {
        ShowSprites(sprites);
    } else if (!AssetsAt<BakedAnimation>(request.path).empty()) {
        const std::string animation = JsonValue(request.path).Dump();
        // An animation needs an object to play on, so a template is defined around it here. `Dump`
        // has already quoted and escaped the path for the JSON.
        Content::Define("preview/figure", R"({"components": {"BakedAnimator": {"animation": )" + animation + "}}}");
        Instantiate(Content::Load<BakedAnimator>("preview/figure"))->CrossFade(request.clip, 0);
    } else {
        throw ContentError("There is nothing to show at " + request.path);
    }
}

/// Adds a camera that takes in every mesh, and dresses those without a material in the player's colour.
void Frame(const Quat& view) {
    const Ref<Material> army = Material::Create();
    army->SetColor(TINT_PROPERTY, MeshPicture().tint);
    std::optional<Bounds> seen;
    for (const Ref<MeshRenderer>& renderer : FindComponents<MeshRenderer>()) {
        if (!renderer->GetMesh()) continue;
        if (!renderer->SharedMaterial()) renderer->SetMaterial(army);
        // Measured along the camera's axes, so that the width and height of the box are those of
        // the picture.
        const Mat4 toView = glm::mat4_cast(Inverse(view)) * renderer->GetTransform().LocalToWorld();
        for (const Vec3& point : renderer->GetMesh()->Points()) {
            const Vec3 inView = toView * Vec4(point, 1);
            // Starts at the first point; a box started at the origin would take that in too,
            // however far away the meshes stand.
            if (!seen) seen = Bounds{inView, {}};
            seen->Encapsulate(inView);
        }
    }
    // Without a mesh, as when only sprites are shown, it frames a box of 8 units around the
    // origin.
    const Bounds bounds = seen.value_or(Bounds{{}, Vec3(8)});
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // The sun stands over the viewer's shoulder, as it does in a match.
    camera->GetSceneObject().AddComponent<Sun>()->direction = LookRotation(Flat(view * FORWARD)) * Lighting().direction;
    camera->backgroundColor = BACKDROP;
    camera->orthographic = true;
    // The width counts as the height that would show it at this screen's proportions, and the
    // larger one decides. On a screen of 800 x 400, a box 4 wide and 1 high counts as 2 high,
    // which gives 1.16.
    camera->orthographicSize = 0.58f * std::max(bounds.size.y, bounds.size.x * Screen::Size().y / Screen::Size().x);
    // Far enough to keep the whole box in front of the camera and within twice the distance. With
    // a diagonal of 5, the camera stands 6 from the centre, and the box lies between 3.5 and 8.5,
    // short of the far plane at 12.
    const float distance = Length(bounds.size) + 1;
    camera->farClip = distance * 2;
    camera->GetTransform().SetRotation(view);
    // `bounds` is in the view's axes, so the step back is taken there, before the turn into the
    // world.
    camera->GetTransform().SetPosition(view * (bounds.center - FORWARD * distance));
}

void Preview(const app::Options& options, const Request& request) {
    // Declared before the engine, and so destroyed after it: the options refer to this folder.
    const TemporaryFolder folder;
    EngineOptions engineOptions = options.ForEngine([&] { return folder.Path(); });
    auto& contentDirs = engineOptions.contentDirs;
    contentDirs.insert(contentDirs.begin(), request.extraContent.begin(), request.extraContent.end());
    engineOptions.virtualClock = WallTime();
    Engine engine(std::move(engineOptions));
    app::RegisterAllTypes(engine.Types());
    const glm::ivec2 size = options.size.value_or(glm::ivec2(900));
    // Has to come before `Frame`, which fits the camera to the screen's proportions.
    Screen::Resize(size.x, size.y);

    OffscreenDisplay display;
    const Quat view = FromEuler({request.pitch, 180 + request.yaw, 0});
    Stage(request, view);
    // A scene that brings its own main camera is drawn through that one, and its materials stay as
    // they are.
    if (!Camera::Main()) Frame(view);
    constexpr double FRAME = 1.0 / 60;
    // The default of 0.1 seconds makes 6 frames; 0 runs none, and the content is drawn as it was
    // staged.
    for (int frame = RoundToInt(request.seconds / FRAME); frame > 0; --frame) engine.RunFrame(FRAME);
    const FrameStatistics statistics = display.Draw();
    display.SaveScreenshot(request.output);
    fmt::print("{} draw calls, {} triangles\n", statistics.drawCalls, statistics.triangles);
    // Checked after saving, so the picture is there to look at even when the run fails.
    if (Log::ErrorCount() > 0) throw Error("Errors were logged");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Draws a piece of content into a PNG.", "preview");
    app::Options options;
    options.AddTo(commandLine);
    Request request;
    commandLine.add_option("path", request.path, "What to draw; with a final slash, the meshes or sprites below it")
        ->required();
    commandLine.add_option("output", request.output, "The PNG to write")->required();
    // Each `--overlay` takes a single folder, so it cannot swallow the path and output that
    // follow; for more folders, the option is repeated.
    commandLine.add_option("--overlay", request.extraContent, "A content folder to look in first")
        ->allow_extra_args(false);
    commandLine.add_option("--seconds", request.seconds, "How long to play first");
    commandLine.add_option("--clip", request.clip, "Which clip of a baked animation to play");
    commandLine.add_option("--yaw", request.yaw, "Degrees around the model, from its front");
    commandLine.add_option("--pitch", request.pitch, "Degrees above the model");
    if (const std::optional<int> status = app::ParseCommandLine(commandLine, argc, argv)) return *status;

    // Whatever `Preview` throws ends as one line on stderr and a failing status, which a calling
    // script can test.
    try {
        Preview(options, request);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "preview: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
