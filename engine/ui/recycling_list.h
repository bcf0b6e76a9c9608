#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace engine {

/// What a `RecyclingList` shows.
class IRecyclingListSource {
public:
    virtual ~IRecyclingListSource() = default;
    virtual int GetItemCount() const = 0;
    /// Fills a copy of the prototype row with that item.
    virtual void SetCell(SceneObject& row, int index) = 0;
};

/// A vertical list of any length that only has as many rows as its viewport shows.
class RecyclingList : public ScrollView {
public:
    static void Describe(Type<RecyclingList>& type);

    void SetDataSource(const Ref<IRecyclingListSource>& source) { _source = source; }
    /// `ReloadData`, from the top.
    void Initialize();
    /// Asks for the count again and refills the rows, staying where it is scrolled to. An inactive list does so once
    /// it is active.
    void ReloadData();
    /// How many row objects exist.
    int RowCount() const { return static_cast<int>(_rows.size()); }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnScrolled() override;

private:
    struct Row {
        Ref<RectTransform> rect;
        int index = -1;
    };

    float Pitch() const;

    /// A template, or an object in the scene, which is then hidden. Rows are as high as it is.
    Ref<RectTransform> prototypeCell;
    float spacing = 0;

    Ref<IRecyclingListSource> _source;
    std::vector<Row> _rows;
    int _count = 0;
};

}  // namespace engine
