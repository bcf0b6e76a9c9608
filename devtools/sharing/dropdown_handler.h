#pragma once

#include <string>

#include "devtools/layer.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Dropdown;
class InputField;
}  // namespace engine

/// The destination list of the share dialog: the application's channel when one is selected, a named user, or the
/// shared log channel. It remembers the choice for the share flows.
class DropdownHandler : public engine::UIComponent {
public:
    static constexpr const char* CUSTOM_USER = "custom user";
    static constexpr const char* SHARE_LOGS_CHANNEL = "#share-logs";

    static void Describe(engine::Type<DropdownHandler>& type);

    static engine::Ref<DropdownHandler> GetInstance();
    const std::string& GetDropdownResult() const { return result; }
    const std::string& GetAppChannel() const { return appChannel; }
    /// Its list is open.
    bool IsDropDownOpened() const;
    void DropdownItemSelected();

    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<engine::InputField> inputField;
    std::string appChannel;
    /// The text of the chosen option.
    std::string result;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
};
