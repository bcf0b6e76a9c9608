#pragma once

#include <vector>

#include "devtools/console/cell_script.h"
#include "engine/ui/recycling_list.h"

namespace devtools {

class LogTemplate;

/// Feeds the console's shown entries to its recycling list.
class RecyclableScroller : public UIComponent, public IRecyclingListSource {
public:
    static void Describe(Type<RecyclableScroller>& type);

    void UpdateRecyclableScroller();
    /// Brings the records up to the console's shown entries: only the new ones, unless the shown set has changed.
    void InitData();
    int GetItemCount() const override { return static_cast<int>(_templateList.size()); }
    void SetCell(SceneObject& row, int index) override;

    Ref<RecyclingList> scrollList;
    Ref<LogTemplate> logTemplate;
    int dataLength = 0;

protected:
    void OnCreated() override;

private:
    std::vector<LogTemplateInfo> _templateList;
    /// The console's count of full rebuilds of its shown entries when the records were last made.
    int _builtForGeneration = -1;
};

}  // namespace devtools
