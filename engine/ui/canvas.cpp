/*
 * Fits canvases to the screen or turns them to a camera, and converts points between the screen
 * and an element. Root, render mode and scale are found by walking up the tree at each call, so
 * they stay right when an object gets another parent. An active canvas enters itself in its
 * rectangle's roles and in `CanvasSystem`, which draws it, casts rays into it and refits it when
 * the screen size changes.
 */
#include "engine/ui/canvas.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/pointer_router.h"

namespace engine {

void Describe(EnumType<RenderMode>& type) {
    type.Name("RenderMode").Value("SCREEN", RenderMode::SCREEN).Value("WORLD", RenderMode::WORLD);
}

void Canvas::Describe(Type<Canvas>& type) {
    // Before the rectangles, which take their sizes from it.
    type.Name("Canvas")
        .ExecutionOrder(-30000)
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("faceCamera", &Canvas::faceCamera)
        .Field("camera", &Canvas::camera);
}

Ref<Canvas> Canvas::RootOf(const Component& element) {
    Ref<Canvas> outermost;
    for (Transform* node = &element.GetTransform(); node; node = node->Parent().Get()) {
        const RectTransform* rect = RectTransform::From(*node);
        if (!rect) continue;
        const Ref<Canvas>& active = rect->GetRoles().canvas;
        // The role is filled only on activation, so the component search finds a canvas that is
        // still being created, as when `OnCreated` calls `Fit`. A later find, higher up, replaces
        // an earlier one.
        if (const Ref<Canvas> canvas = active ? active : node->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

bool Canvas::IsRoot() const { return RootOf(*this) == this; }

RenderMode Canvas::GetRenderMode() const {
    const Ref<Canvas> root = RootOf(*this);
    return root ? root->renderMode : renderMode;
}

float Canvas::ScaleFactor() const {
    const Ref<Canvas> root = RootOf(*this);
    const Ref<CanvasScaler> scaler = root ? root->GetComponent<CanvasScaler>() : nullptr;
    return scaler ? scaler->ScaleFactor() : 1;
}

Rect Canvas::PixelRect() const { return Rect::FromMinMax(Vec2(0), Screen::Size()); }

Ref<Camera> Canvas::GetCamera() const { return camera ? camera : Camera::Main(); }

void Canvas::Fit() {
    RectTransform& rect = GetRectTransform();
    if (!IsRoot()) return;
    if (renderMode == RenderMode::SCREEN) {
        // With a factor of 0.5 on a screen of 540 by 1200, the canvas is 1080 by 2400 units, which
        // its local scale brings back to 540 by 1200 pixels.
        const float scale = ScaleFactor();
        rect.SetLocalScale(Vec3(scale));
        rect.SetPosition(Vec3(Screen::Size() * rect.Pivot(), 0));
        rect.SetSize(Screen::Size() / scale);
    } else if (const Ref<Camera> viewer = faceCamera ? GetCamera() : nullptr) {
        const Quat facing = viewer->GetTransform().Rotation();
        if (rect.Rotation() != facing) rect.SetRotation(facing);
    }
}

void Canvas::OnCreated() { Fit(); }

void Canvas::OnActivated() {
    GetRectTransform().GetRoles().canvas = this;
    Fit();
    Engine::Slot<CanvasSystem>().Add(*this);
    Engine::Slot<PointerRouter>();
}

void Canvas::OnDeactivated() {
    // With the role empty, a canvas above treats this object as a plain element and walks its
    // children itself, if the object is still active.
    GetRectTransform().GetRoles().canvas = nullptr;
    Engine::Slot<CanvasSystem>().Remove(*this);
}

Vec2 LocalToScreenPoint(const RectTransform& element, const Vec2& local) {
    const Ref<Canvas> root = Canvas::RootOf(element);
    const Ref<Camera> camera = root && root->GetRenderMode() == RenderMode::WORLD ? root->GetCamera() : nullptr;
    if (!camera) return element.TransformPoint(Vec3(local, 0));
    // Fitting may turn the canvas and so move the element, hence it comes before the element's
    // transform is read.
    root->Fit();
    return camera->WorldToScreenPoint(element.TransformPoint(Vec3(local, 0)));
}

std::optional<Vec2> ScreenToLocalPoint(const RectTransform& element, const Vec2& screen) {
    const Ref<Canvas> root = Canvas::RootOf(element);
    const std::optional<Ray> ray = root ? SightLine(*root, screen) : std::nullopt;
    if (!ray) return std::nullopt;
    root->Fit();
    return Intersect(*ray, element);
}

}  // namespace engine
