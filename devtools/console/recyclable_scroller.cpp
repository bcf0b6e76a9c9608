/*
 * Answers a recycling list's requests for a row count and row contents from the console's shown
 * entries, looked up afresh on each request.
 */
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
    if (scrollList) {
        scrollList->SetDataSource(this);
        scrollList->Initialize();
    }
}

void RecyclableScroller::UpdateRecyclableScroller() {
    // A snapshot for this reload; SetCell checks against the live count instead.
    dataLength = GetItemCount();
    if (scrollList) {
        scrollList->SetDataSource(this);
        scrollList->ReloadData();
    }
}

int RecyclableScroller::GetItemCount() const {
    const Ref<LogSystem> console = LogSystem::GetInstance();
    return console ? console->GetDisplayedLogsIntCount() : 0;
}

void RecyclableScroller::SetCell(SceneObject& row, int index) {
    // ShownRecord does no range check of its own. Without a console the count is 0, so this also
    // keeps the lookup below from dereferencing null.
    if (index < 0 || index >= GetItemCount()) return;
    const Ref<CellScript> cell = row.GetComponent<CellScript>();
    if (!cell) return;
    // The index is a position among shown entries: with displayedLogsInts {2, 5, 9}, index 1 reads
    // record 5.
    const LogTemplateContainer& record = LogSystem::GetInstance()->ShownRecord(index);
    cell->ConfigureLogCell({logTemplate ? logTemplate->background : nullptr, logTemplate ? logTemplate->type : nullptr,
                            record.logType, record.shortDescription, std::to_string(record.id),
                            record.isBackgroundActive});
}

}  // namespace devtools
