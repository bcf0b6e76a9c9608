/*
 * Fills one row of the console's list from a display record, and gives any image the icon and
 * colour of a severity. Rows are reused, so each part that is set gets written anew, or it would
 * still show the previous entry. The icons come from the current console.
 */
#include "devtools/console/cell_script.h"

#include "devtools/console/log_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace devtools {

void CellScript::Describe(Type<CellScript>& type) {
    type.Name("Tarvex.InGame.Editor.CellScript")
        .Field("background", &CellScript::background)
        .Field("typeLabel", &CellScript::typeLabel)
        .Field("descriptionLabel", &CellScript::descriptionLabel)
        .Field("idLabel", &CellScript::idLabel);
}

void CellScript::ConfigureLogCell(const LogTemplateInfo& info) {
    // The row paints its own background: the template's image would shade every row alike.
    if (background) {
        background->SetColor(info.backgroundActive ? Color::FromBytes(33, 34, 37) : Color::FromBytes(20, 21, 23));
    }
    // A name that is none of the severities is shown as an ordinary line.
    if (typeLabel) UpdateLogType(*typeLabel, LogTypeOf(info.logType).value_or(LogType::Log));
    // A row has room for one line: the rest shows in the detail view.
    const std::size_t lineEnd = info.description.find_first_of("\r\n");
    // "a\r\nb" becomes "a …", cut at the first break of either kind.
    if (descriptionLabel) {
        descriptionLabel->SetText(lineEnd == std::string::npos ? info.description
                                                               : info.description.substr(0, lineEnd) + " \u2026");
    }
    if (idLabel) idLabel->SetText(info.id);
}

void CellScript::UpdateLogType(Image& image, LogType type) {
    const Ref<LogSystem> console = LogSystem::GetInstance();
    // The sprites belong to the console, so without one the image keeps its look.
    if (!console) return;
    const LogSystem::TemplatesRefs& refs = console->templatesRefs;
    switch (type) {
        case LogType::Warning:
            image.SetSprite(refs.warningLogsAsset);
            image.SetColor(LogTypeColor(type));
            break;
        case LogType::Log:
            image.SetSprite(refs.infoLogsAsset);
            image.SetColor(LogTypeColor(type));
            break;
        // These three share the error icon, as they share a colour and a filter button.
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception:
            image.SetSprite(refs.errorLogsAsset);
            image.SetColor(LogTypeColor(type));
            break;
    }
}

}  // namespace devtools
