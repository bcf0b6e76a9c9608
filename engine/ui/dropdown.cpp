/*
 * Keeps one choice out of several texts and builds its list afresh each time it opens. A click
 * leads to Show, which hangs a canvas under the dropdown's own rectangle, holding a backdrop and a
 * scrolling panel with one button per option. A press on a row runs Hide and then SetValue, one on
 * the backdrop only Hide. `_list` alone tells whether it is open, and SetOptions closes the list
 * first because its rows refer to options by index.
 */
#include "engine/ui/dropdown.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr int LIST_SORTING_ORDER = 30000;
constexpr float PADDING = 12;
/// Enough to cover any screen.
constexpr float BACKDROP_SIZE = 1e5f;

template <class T>
T& Add(RectTransform& rect) {
    return *rect.GetSceneObject().AddComponent<T>();
}

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Name("Dropdown")
        .Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("captionText", &Dropdown::captionText)
        .Field("listSprite", &Dropdown::listSprite)
        .Field("listColor", &Dropdown::listColor)
        .Field("chosenColor", &Dropdown::chosenColor)
        .Field("itemTextColor", &Dropdown::itemTextColor)
        .Field("itemHeight", &Dropdown::itemHeight, AtLeast{0, "a size cannot be negative"})
        .Field("visibleItems", &Dropdown::visibleItems, AtLeast{0, "a count cannot be negative"})
        .Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    Hide();
    options = std::move(texts);
    // The signed size matters: -1 stays -1 here, while against an unsigned size it would count as
    // too large and turn into 0.
    if (value >= std::ssize(options)) value = 0;
    ShowCaption();
}

void Dropdown::SetValue(int index, Raise raise) {
    if (options.empty()) return;
    index = Clamp(index, -1, static_cast<int>(options.size()) - 1);
    if (index == value) return;
    value = index;
    ShowCaption();
    // Going to -1 empties the caption but raises nothing, so listeners only ever receive a valid
    // index.
    if (raise == Raise::YES && index >= 0) onValueChanged.Invoke(index);
}

void Dropdown::ShowCaption() {
    if (captionText) captionText->SetText(value >= 0 && value < std::ssize(options) ? options[value] : "");
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) Show();
}

void Dropdown::OnDeactivated() {
    Selectable::OnDeactivated();
    Hide();
}

void Dropdown::Show() {
    if (IsOpen() || options.empty() || !IsActiveAndEnabled() || !Canvas::RootOf(*this)) return;
    const int count = static_cast<int>(options.size());
    // With 10 options, 6 visible and rows of 96, the height is 6 * 96 + 2 * 12 = 600. A
    // `visibleItems` of 0 counts as 1.
    const float height = std::min(count, std::max(visibleItems, 1)) * itemHeight + 2 * PADDING;
    RectTransform& own = GetRectTransform();
    const bool fitsBelow = LocalToScreenPoint(own, own.GetRect().Min() - Vec2(0, height)).y >= 0;

    // Below, the list's top (pivot 1) hangs from the bottom edge (0); otherwise its bottom (pivot
    // 0) stands on the top edge (1).
    const float edge = fitsBelow ? 0 : 1;
    RectTransform& list = RectTransform::Create("Dropdown List", own, {{0, edge}, {1, edge}});
    _list = list.GetSceneObject();
    list.SetPivot({0.5f, 1 - edge});
    list.SetSizeDelta({0, height});
    Add<Canvas>(list).SetSortingOrder(LIST_SORTING_ORDER);

    RectTransform& backdrop = RectTransform::Create("Backdrop", list);
    backdrop.SetSizeDelta(Vec2(BACKDROP_SIZE));
    Add<Button>(backdrop).onClick.AddListener({this, &Dropdown::Hide});
    // Or a drag beside the list would scroll whatever view the dropdown is in.
    Add<ScrollView>(backdrop);

    RectTransform& panel = RectTransform::Create("Panel", list, Anchors::Stretch());
    Image& background = Add<Image>(panel);
    background.SetSprite(listSprite);
    background.SetColor(listColor);

    RectTransform& viewport = RectTransform::Create("Viewport", panel, Anchors::Stretch());
    viewport.SetSizeDelta(Vec2(-2 * PADDING));
    Add<Mask>(viewport);
    RectTransform& items = RectTransform::Create("Items", viewport, {{0, 1}, {1, 1}});
    items.SetSizeDelta({0, count * itemHeight});
    for (int index = 0; index < count; ++index) AddItem(items, index);

    ScrollView& scroll = Add<ScrollView>(panel);
    scroll.SetContent(items);
    // Aims the middle of the chosen row at the middle of the viewport: row 4 of 96 in a viewport
    // of 576 gives 4.5 * 96 - 288 = 144.
    scroll.SetOffset({0, (value + 0.5f) * itemHeight - viewport.Size().y / 2});
}

void Dropdown::AddItem(RectTransform& items, int index) {
    RectTransform& item = RectTransform::Create("Item " + std::to_string(index), items, {{0, 1}, {1, 1}});
    item.SetSizeDelta({0, itemHeight});
    item.SetAnchoredPosition({0, -index * itemHeight});
    if (index == value) {
        Image& highlight = Add<Image>(item);
        highlight.SetSprite(listSprite);
        highlight.SetColor(chosenColor);
    }
    Add<Button>(item).onClick.AddListener({this, [index](Dropdown& self) {
                                               // Closing comes first, so a listener of
                                               // `onValueChanged` finds the dropdown shut and may
                                               // open it or replace its options.
                                               self.Hide();
                                               self.SetValue(index);
                                           }});

    RectTransform& area = RectTransform::Create("Label", item, Anchors::Stretch());
    // Takes 2 * PADDING off each side, as the stretched area shrinks around its centre.
    area.SetSizeDelta({-4 * PADDING, 0});
    Text& label = Add<Text>(area);
    label.SetText(options[index]);
    label.SetColor(itemTextColor);
    label.SetAlignment(Alignment::LEFT);
    label.SetWrap(false);
    label.SetBestFit(true);
    if (captionText) label.SetFontSize(captionText->FontSize());
}

void Dropdown::Hide() {
    // Clears `_list` before the object is touched, so that IsOpen is already false during the
    // teardown and a nested or repeated Hide returns at once.
    const Ref<SceneObject> list = std::exchange(_list, {});
    if (!list) return;
    list->SetActive(false);
    Destroy(list);
}

}  // namespace engine
