/*
 * Keeps the text in an engine slot, and asks a provider instead while one is set.
 */
#include "engine/system/clipboard.h"

#include "engine/engine.h"

namespace engine {
namespace {

struct ClipboardState {
    Ref<Clipboard::Provider> provider;
    std::string text;
};

}  // namespace

std::string Clipboard::Text() {
    const auto& state = Engine::Slot<ClipboardState>();
    return state.provider ? state.provider->ClipboardText() : state.text;
}

void Clipboard::SetText(const std::string& text) {
    auto& state = Engine::Slot<ClipboardState>();
    // Stored even with a provider, so `Text` can fall back on it once the provider is gone.
    state.text = text;
    if (state.provider) state.provider->SetClipboardText(text);
}

void Clipboard::SetProvider(const Ref<Provider>& provider) { Engine::Slot<ClipboardState>().provider = provider; }

}  // namespace engine
