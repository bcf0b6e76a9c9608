/*
 * Shows a long list with just enough rows to fill the viewport, and refills them as it scrolls.
 * `ReloadData` takes the item count, sizes the content for it and marks the rows stale.
 * `OnScrolled` then creates missing rows and asks the source to fill those whose item has changed.
 * Rows are added when more are needed but not removed, and those without an item are switched off.
 */
#include "engine/ui/recycling_list.h"

namespace engine {

void RecyclingList::Describe(Type<RecyclingList>& type) {
    type.Name("RecyclingList")
        .Base<ScrollView>()
        .Field("prototypeCell", &RecyclingList::prototypeCell)
        .Field("spacing", &RecyclingList::spacing);
}

void RecyclingList::OnCreated() {
    Require(content, "content");
    Require(prototypeCell, "prototypeCell");
    ScrollView::OnCreated();
    if (prototypeCell->GetSceneObject().GetScene()) prototypeCell->GetSceneObject().SetActive(false);
}

void RecyclingList::OnActivated() { ReloadData(); }

// At least 1, because offsets and heights are divided by it.
float RecyclingList::Pitch() const { return std::max(prototypeCell->Size().y + spacing, 1.0f); }

void RecyclingList::Initialize() {
    ReloadData();
    if (IsActiveAndEnabled()) SetOffset(Vec2(0));
}

void RecyclingList::ReloadData() {
    if (!IsActiveAndEnabled()) return;
    const int before = std::exchange(_count, _source ? std::max(_source->GetItemCount(), 0) : 0);
    for (Row& row : _rows) row.index = -1;

    const Vec2 offset = Offset();
    content->SetSize(VERTICAL, std::max(_count * Pitch() - spacing, 0.0f));
    // Resizing can shift the scroll offset; this moves the content back by the difference.
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, offset.y - Offset().y));
    // A list that only grows must not interrupt a fling.
    if (_count < before) SetOffset(offset);
    OnScrolled();
}

void RecyclingList::OnScrolled() {
    // The source may have lost items that it has not yet told of.
    const int count = _source ? Clamp(_source->GetItemCount(), 0, _count) : 0;
    const float pitch = Pitch();
    // One more than fits, as the top row may be partly scrolled out: a viewport of 300 with a
    // pitch of 45 needs 7 + 1.
    const int needed = std::min(count, CeilToInt(std::max(Viewport().Size().y, 0.0f) / pitch) + 1);
    while (RowCount() < needed) {
        const Ref<RectTransform> row = Instantiate(prototypeCell, {content, std::nullopt, std::nullopt});
        row->SetAnchors({{0, 1}, {1, 1}});
        row->SetPivot({0.5f, 1});
        row->SetSizeDelta({0, prototypeCell->Size().y});
        _rows.push_back({row});
    }

    // An item always takes the same row of the ring, so a scroll refills only the rows that come into view.
    const int rows = RowCount();
    const int first = Clamp(FloorToInt(Offset().y / pitch), 0, std::max(count - rows, 0));
    for (int index = first; index < first + rows; ++index) {
        // With 8 rows, scrolling from item 0 to item 3 leaves items 3 to 7 in rows 3 to 7, and
        // items 8 to 10 take rows 0 to 2.
        Row& row = _rows[index % rows];
        SceneObject& object = row.rect->GetSceneObject();
        object.SetActive(index < count);
        if (index >= count || row.index == index) continue;
        row.index = index;
        row.rect->SetAnchoredPosition({0, -index * pitch});
        _source->SetCell(object, index);
    }
}

}  // namespace engine
