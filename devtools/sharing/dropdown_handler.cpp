/*
 * Fills the share dialog's destination list and keeps the chosen text for the share flows, which
 * reach the handler through GetInstance. OnCreated puts it in an engine slot, and OnStarted builds
 * the options and selects the first. That first selection and each later one go through
 * DropdownItemSelected, which sets the result and shows the name field only for a custom user.
 */
#include "devtools/sharing/dropdown_handler.h"

#include "core/services/application_controller.h"
#include "engine/engine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"

using namespace engine;

namespace {

struct Dialog {
    Ref<DropdownHandler> instance;
};

}  // namespace

void DropdownHandler::Describe(Type<DropdownHandler>& type) {
    type.Name("DropdownHandler")
        .Field("dropdown", &DropdownHandler::dropdown)
        .Field("inputField", &DropdownHandler::inputField)
        .Method("DropdownItemSelected", &DropdownHandler::DropdownItemSelected);
}

Ref<DropdownHandler> DropdownHandler::GetInstance() { return Engine::Slot<Dialog>().instance; }

void DropdownHandler::OnCreated() { Engine::Slot<Dialog>().instance = this; }

void DropdownHandler::OnDestroyed() {
    // Another handler may have taken the slot since, so only the current holder clears it.
    if (GetInstance() == this) Engine::Slot<Dialog>().instance = nullptr;
}

void DropdownHandler::OnStarted() {
    appChannel.clear();
    result.clear();
    if (inputField) inputField->SetText("", Raise::NO);
    if (!dropdown) return;
    dropdown->ClearOptions();
    if (const auto application = core::ApplicationController::GetSelectedApplication()) {
        appChannel = "#app_" + application->Slug;
    }
    std::vector<std::string> options;
    if (!appChannel.empty()) options.push_back(appChannel);
    options.emplace_back(CUSTOM_USER);
    options.emplace_back(SHARE_LOGS_CHANNEL);
    dropdown->SetOptions(options);
    dropdown->SetValue(0, Raise::NO);
    // The value was set without raising an event and the listener is not added yet, so the first
    // result must be set by hand.
    DropdownItemSelected();
    dropdown->onValueChanged.AddListener({this, &DropdownHandler::DropdownItemSelected});
}

bool DropdownHandler::IsDropDownOpened() const { return dropdown && dropdown->IsOpen(); }

void DropdownHandler::DropdownItemSelected() {
    if (!dropdown) return;
    const int chosen = dropdown->Value();
    const auto& options = dropdown->Options();
    // An index outside the list, such as -1, gives an empty result, which the share flows replace
    // with the shared channel.
    result = chosen >= 0 && chosen < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(chosen)]
                                                                      : std::string();
    if (inputField) inputField->GetSceneObject().SetActive(result == CUSTOM_USER);
}
