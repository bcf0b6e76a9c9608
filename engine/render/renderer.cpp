/*
 * Keeps the active renderers in one engine-wide list and settles the first material and colour of
 * each. Activation notes a renderer's place in the list, so that deactivation can remove it
 * without a search.
 */
#include "engine/render/renderer.h"

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/render/render_queue.h"

namespace engine {
namespace {

struct ActiveRenderers {
    std::vector<Ref<Renderer>> list;
};

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Name("Renderer")
        .Field("materials", &Renderer::materials)
        .Field("properties", &Renderer::properties)
        .Property("color", &Renderer::GetColor, &Renderer::SetColor);
}

std::span<const Ref<Renderer>> Renderer::All() { return Engine::Slot<ActiveRenderers>().list; }

void Renderer::SetMaterial(const Ref<Material>& material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = material;
}

Ref<Material> Renderer::OwnMaterial() {
    const Ref<Material> shared = SharedMaterial();
    // The copy is reused only while it is still the first material. Once another has been set,
    // that one is cloned anew.
    if (_ownMaterial && shared == _ownMaterial) return _ownMaterial;
    _ownMaterial = shared ? shared->Clone() : Material::Create();
    // Not before then: an effect may have put an earlier copy aside, to restore it later.
    AtDestruction([copy = _ownMaterial] { Content::Release(copy); });
    SetMaterial(_ownMaterial);
    return _ownMaterial;
}

Color Renderer::GetColor() const {
    const Ref<Material> material = SharedMaterial();
    return material && !properties.HasProperty(COLOR_PROPERTY) ? material->GetColor() : properties.GetColor();
}

void Renderer::OnActivated() {
    auto& list = Engine::Slot<ActiveRenderers>().list;
    _listIndex = list.size();
    list.emplace_back(this);
}

void Renderer::OnDeactivated() {
    auto& list = Engine::Slot<ActiveRenderers>().list;
    // The last renderer fills the gap, so its index must change with it: in a list of five, when
    // index 1 leaves, the one at index 4 becomes index 1. If this is the last, it overwrites
    // itself before the pop.
    list.back()->_listIndex = _listIndex;
    list[_listIndex] = list.back();
    list.pop_back();
}

}  // namespace engine
