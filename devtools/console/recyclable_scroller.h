#pragma once

#include "devtools/console/cell_script.h"
#include "engine/ui/recycling_list.h"

namespace devtools {

class LogTemplate;

/// Feeds the console's shown entries to its recycling list. The console owns the shown rows and their records; this
/// reads them as the list asks, so the two cannot disagree.
class RecyclableScroller : public UIComponent, public IRecyclingListSource {
public:
    static void Describe(Type<RecyclableScroller>& type);

    void UpdateRecyclableScroller();
    int GetItemCount() const override;
    void SetCell(SceneObject& row, int index) override;

    Ref<RecyclingList> scrollList;
    Ref<LogTemplate> logTemplate;
    /// The number of shown entries at the last reload.
    int dataLength = 0;

protected:
    void OnCreated() override;
};

}  // namespace devtools
