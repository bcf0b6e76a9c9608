#include "devtools/console/recyclable_scroller.h"

#include "devtools/console/log_system.h"
#include "devtools/console/log_template.h"

namespace devtools {

void RecyclableScroller::Describe(Type<RecyclableScroller>& type) {
    type.Name("Tarvex.InGame.Editor.RecyclableScroller")
        .Base<IRecyclingListSource>()
        .Sibling("scrollList", &RecyclableScroller::scrollList)
        .Field("logTemplate", &RecyclableScroller::logTemplate);
}

void RecyclableScroller::OnCreated() {
    InitData();
    if (scrollList) {
        scrollList->SetDataSource(this);
        scrollList->Initialize();
    }
}

void RecyclableScroller::UpdateRecyclableScroller() {
    const Ref<LogSystem> console = LogSystem::GetInstance();
    dataLength = console ? console->GetDisplayedLogsIntCount() : 0;
    InitData();
    if (scrollList) {
        scrollList->SetDataSource(this);
        scrollList->ReloadData();
    }
}

void RecyclableScroller::InitData() {
    const Ref<LogSystem> console = LogSystem::GetInstance();
    if (!console) {
        _templateList.clear();
        return;
    }
    // While the console only adds entries, the records made before stay right.
    if (_builtForGeneration != console->ShownGeneration() || static_cast<int>(_templateList.size()) > dataLength) {
        _templateList.clear();
        _builtForGeneration = console->ShownGeneration();
    }
    const Ref<Image> background = logTemplate ? logTemplate->background : nullptr;
    const Ref<Image> icon = logTemplate ? logTemplate->type : nullptr;
    for (int i = static_cast<int>(_templateList.size()); i < dataLength; ++i) {
        const int k = console->displayedLogsInts[static_cast<std::size_t>(i)];
        const LogTemplateContainer& record = *console->logsList.GetLogList(k).GetLogTemplateContainer();
        _templateList.push_back({background, icon, record.logType, record.shortDescription, std::to_string(record.id),
                                 record.isBackgroundActive});
    }
}

void RecyclableScroller::SetCell(SceneObject& row, int index) {
    if (index < 0 || index >= GetItemCount()) return;
    if (const Ref<CellScript> cell = row.GetComponent<CellScript>()) {
        cell->ConfigureLogCell(_templateList[static_cast<std::size_t>(index)]);
    }
}

}  // namespace devtools
