#pragma once

#include <string>

#include "devtools/console/log_entry.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace devtools {

/// What one row of the console's list shows.
struct LogTemplateInfo {
    Ref<Image> background;
    Ref<Image> type;
    std::string logType;
    std::string description;
    std::string id;
    bool backgroundActive = false;
};

/// A row of the console's list, filled again whenever the list shows it for another entry.
class CellScript : public UIComponent {
public:
    static void Describe(Type<CellScript>& type);

    void ConfigureLogCell(const LogTemplateInfo& info);
    /// The icon and colour of the severity.
    static void UpdateLogType(Image& image, LogType type);

    Ref<Image> background;
    Ref<Image> typeLabel;
    Ref<Text> descriptionLabel;
    Ref<Text> idLabel;
};

}  // namespace devtools
