#include "core/services/tarvexer_checker.h"

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "platform/installation.h"

namespace core {
namespace {

struct TesterState {
    std::atomic<bool> isTester = false;
    Ref<IsTarvexerDataAsset> settings;
};

}  // namespace

void IsTarvexerDataAsset::Describe(Type<IsTarvexerDataAsset>& type) {
    type.Name("Tarvex.Services.ExternalServices.TarvexerChecker.IsTarvexerDataAsset")
        .Field("EnforceAndroid", &IsTarvexerDataAsset::EnforceAndroid);
}

bool TarvexerChecker::IsTarvexer(std::string_view) { return Engine::Slot<TesterState>().isTester; }
void TarvexerChecker::SetAnswer(bool isTester) { Engine::Slot<TesterState>().isTester = isTester; }

Ref<IsTarvexerDataAsset> TarvexerChecker::Settings() {
    Ref<IsTarvexerDataAsset>& settings = Engine::Slot<TesterState>().settings;
    if (!settings) settings = Content::TryLoad<IsTarvexerDataAsset>("IsTarvexer/IsTarvexerSettings");
    if (!settings) settings = Content::Create<IsTarvexerDataAsset>();
    return settings;
}

TarvexerChecker::InstallSource TarvexerChecker::GetInstallSource() {
    return IsEnforcedOnAndroid() ? InstallSource::Debug : GetSourceFromLudex();
}

TarvexerChecker::InstallSource TarvexerChecker::GetSourceFromLudex() {
    using platform::InstallMode;
    switch (platform::Installation::Mode()) {
        case InstallMode::STORE: return InstallSource::Store;
        case InstallMode::DEVELOPER_BUILD: return InstallSource::Debug;
        case InstallMode::AD_HOC: return InstallSource::Test;
        case InstallMode::EDITOR: return InstallSource::Editor;
        default: return InstallSource::Unknown;
    }
}

void TarvexerChecker::OnStartUp() {
    if (!IsEnforcedOnAndroid()) return;
    Scenes::KeepAcrossLoads(*Instantiate(Content::Load<SceneObject>("IsTarvexer/IsTarvexerAndroidWarning")));
}

}  // namespace core
