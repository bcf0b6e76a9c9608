#include <fmt/format.h>

#include <limits>

#include "engine/math/rect.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/buildings/tower_defense.h"
#include "game/ui/player_name_ui.h"
#include "game/ui/tuto_ui.h"
#include "game/ui/units_counter_ui.h"
#include "gameplay/input/stick_ui.h"
#include "gameplay/widgets/clear_of_hud.h"
#include "gameplay/widgets/drawn_parts.h"
#include "gameplay/widgets/hud_area.h"
#include "gameplay/widgets/in_sight.h"
#include "gameplay/widgets/keep_clear.h"
#include "tests/app/whole_game_test.h"
#include "tools/playtest/match_view.h"

namespace playtest {
namespace {

/// A piece of the world's UI as the player sees it this frame.
struct Seen {
    std::string name;
    Rect at;
    /// To know it again in the next frame.
    const Transform* piece;
    float alpha;
    /// Of the HUD, a part that what the player needs may lie on where there is no other room for it.
    bool yields = false;
};

/// How opaque it is drawn: its canvases and groups, and nothing when it or a parent is shrunk away.
float DrawnAlpha(const Transform& piece) {
    float alpha = 1;
    for (const Transform* node = &piece; node; node = node->Parent().Get()) {
        if (node->LocalScale().x <= 0 || !node->GetSceneObject().IsActiveSelf()) return 0;
        if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
        if (const Ref<Canvas> canvas = node->GetComponent<Canvas>()) alpha *= canvas->Alpha();
    }
    return alpha;
}

void AddIfSeen(std::vector<Seen>& seen, std::string name, const Transform& piece, std::optional<Rect> at = {}) {
    const float alpha = DrawnAlpha(piece);
    if (alpha <= 0.05f) return;
    // A line of text, such as a figure flying up from a blow, takes the room of its letters.
    const RectTransform& rect = RectTransform::Of(piece.GetSceneObject());
    if (!at) at = piece.GetComponent<Text>() ? DrawnRectOf(rect, false) : ScreenRectOf(rect);
    if (at && at->width > 0 && at->height > 0) seen.push_back({std::move(name), *at, &piece, alpha});
}

/// A figure that flies up from a blow.
bool IsFigure(const Seen& piece) { return piece.name.find("/Damage/") != std::string::npos; }

/// The bars, recipes and boards of the buildings, the figures of the blows, and the name plate and army badge of each
/// hero.
std::vector<Seen> WorldPanels() {
    std::vector<Seen> seen;
    for (const Ref<KeepClear>& mark : KeepClear::All()) {
        if (!mark->Shown()) continue;
        const Transform& piece = mark->GetTransform();
        const Transform& root = Canvas::RootOf(*mark)->GetTransform();
        const std::string owner = root.Parent() ? root.Parent()->GetSceneObject().Name() : "";
        AddIfSeen(seen, owner + "/" + root.GetSceneObject().Name() + "/" + piece.GetSceneObject().Name(), piece);
    }
    for (const Ref<ArmyData>& army : Armies()) {
        const Ref<ArmyController> hero = HeroOf(army);
        if (!hero) continue;
        const Transform& plate = PartOf<PlayerNameUI>(hero)->GetTransform();
        // The name takes the room of its letters, not of the whole line it may fill.
        const Ref<Text> name = plate.Find("Name")->GetComponent<Text>();
        std::optional<Rect> at = ScreenRectOf(RectTransform::Of(name->GetSceneObject()));
        const std::optional<Rect> bar = ScreenRectOf(RectTransform::Of(plate.Find("Bar")->GetSceneObject()));
        if (at && bar) {
            const RectTransform& line = name->GetRectTransform();
            const float share = std::min(1.0f, name->PreferredSize(HORIZONTAL) / std::max(line.Size().x, 1.0f));
            const float middle = at->x + at->width / 2, half = at->width * share / 2;
            at = Rect::FromMinMax({std::min(middle - half, bar->x), bar->y},
                                  {std::max(middle + half, bar->Max().x), at->Max().y});
        }
        AddIfSeen(seen, army->armyName + "'s plate", plate, at);
        const Transform& badge = PartOf<UnitsCounterUI>(hero)->GetTransform();
        AddIfSeen(seen, army->armyName + "'s badge", *badge.Find("Plate"));
    }
    return seen;
}

/// In pixels, of an element of the screen's canvas; a line of text takes the width of its letters.
Rect OnScreen(const Transform& element) {
    const RectTransform& rect = RectTransform::Of(element.GetSceneObject());
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : rect.WorldCorners()) {
        low = glm::min(low, Vec2(corner));
        high = glm::max(high, Vec2(corner));
    }
    if (const Ref<Text> text = element.GetComponent<Text>(); text && rect.Size().x > 0) {
        const float middle = (low.x + high.x) / 2;
        const float half = (high.x - low.x) * std::min(1.0f, text->DrawnWidth() / rect.Size().x) / 2;
        low.x = middle - half;
        high.x = middle + half;
    }
    return Rect::FromMinMax(low, high);
}

/// The parts of the HUD that are no `HudArea` of their own, found once: looking the scene through every frame would
/// take longer than the match.
struct HudParts {
    std::vector<Ref<StickUI>> sticks;
    std::vector<Ref<TutoUI>> tutorials;
    int framesSinceLook = 0;

    void Find() {
        if (!sticks.empty() && !tutorials.empty() && ++framesSinceLook % 600 != 0) return;
        sticks = FindComponents<StickUI>();
        tutorials = FindComponents<TutoUI>(Inactive::INCLUDE);
    }
};

/// Where each piece of the HUD lies, by its name, while it shows: those marked for the world's UI to keep out of, the
/// ring of the stick where it rests, and each part of the tutorial's card while it is up.
std::vector<Seen> HudPieces(const HudParts& parts) {
    std::vector<Seen> pieces;
    const auto add = [&](std::string name, const Transform& piece, const std::optional<Rect>& at, bool yields = false) {
        if (at && at->width > 0 && at->height > 0) pieces.push_back({std::move(name), *at, &piece, 1, yields});
    };
    for (const Ref<HudArea>& area : HudArea::All())
        if (area->Shown()) {
            const Transform& piece = area->GetTransform();
            const Transform* parent = piece.Parent().Get();
            const std::string name =
                (parent ? parent->GetSceneObject().Name() + "/" : "") + piece.GetSceneObject().Name();
            add("the HUD's " + name, piece, area->PixelRect(), area->Yields());
        }
    for (const Ref<StickUI>& stick : parts.sticks)
        if (stick && DrawnAlpha(stick->GetTransform()) > 0.05f)
            add("the stick's ring", stick->GetTransform(), stick->RestingRect(), true);
    for (const Ref<TutoUI>& tutorial : parts.tutorials) {
        if (!tutorial) continue;
        const Transform& card = tutorial->GetTransform();
        if (DrawnAlpha(card) <= 0.05f) continue;
        for (int child = 0; child < card.ChildCount(); ++child) {
            const Transform& part = card.Child(child);
            if (DrawnAlpha(part) > 0.05f) add("the tutorial's " + part.GetSceneObject().Name(), part, OnScreen(part));
        }
    }
    return pieces;
}

/// What the player would see wrong in this frame: two panels on each other, one cut by the screen's edge, or one that
/// lies on a piece of the HUD and is not fading out under it (`wasAlpha`: how opaque each was in the frame before).
std::vector<std::string> Faults(const HudParts& parts, const std::map<const Transform*, float>& wasAlpha) {
    const std::vector<Seen> seen = WorldPanels();
    const Rect screen = Rect::FromMinMax({0, 0}, Vec2(Screen::Size()));
    std::vector<std::string> faults;
    // Rounding may let two that have made way for each other touch.
    constexpr float TOUCH = 1;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Rect& at = seen[i].at;
        if (!at.Overlaps(screen)) continue;  // out of sight
        if (at.x < screen.x - TOUCH || at.y < screen.y - TOUCH || at.Max().x > screen.Max().x + TOUCH ||
            at.Max().y > screen.Max().y + TOUCH)
            faults.push_back(seen[i].name + " is cut by the edge");
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            if (!seen[j].at.Overlaps(screen)) continue;
            const Rect both = at.Intersection(seen[j].at);
            if (both.width > TOUCH && both.height > TOUCH) faults.push_back(seen[i].name + " lies on " + seen[j].name);
        }
        const auto was = wasAlpha.find(seen[i].piece);
        const bool fadingOut = was != wasAlpha.end() && seen[i].alpha < was->second;
        // The board of his tower, which he needs, may lie on the faint ring where the stick rests, when the screen has
        // no other room for it.
        const bool needed = seen[i].name.ends_with("/Upgrades/Board");
        for (const Seen& area : HudPieces(parts)) {
            const Rect both = at.Intersection(area.at);
            if (!fadingOut && !(needed && area.yields) && both.width > TOUCH && both.height > TOUCH)
                faults.push_back(seen[i].name + " lies on " + area.name);
        }
    }
    // The player's own hero is always seen, and his name stays just over his head: what would lie under it gives way.
    const std::vector<Rect> hero = InSight::Taken();
    if (hero.size() == 1 && hero[0].Overlaps(screen)) {
        for (const Seen& piece : seen) {
            const Rect both = piece.at.Intersection(hero[0]);
            if (piece.name.find('/') != std::string::npos && !IsFigure(piece) && both.width > TOUCH &&
                both.height > TOUCH)
                faults.push_back("the player's hero lies under " + piece.name);
        }
        const auto plate = std::ranges::find(seen, PlayerArmy()->armyName + "'s plate", &Seen::name);
        // Where it would stand at his head, were the screen's edge and the HUD not in the way: only they may lift it.
        const auto headRoomTaken = [&](const Rect& at) {
            const Rect overHead(at.x, hero[0].Max().y, at.width, at.height);
            return !screen.Contains(overHead.Min()) || !screen.Contains(overHead.Max()) ||
                   std::ranges::any_of(HudArea::Taken(), [&](const Rect& area) { return area.Overlaps(overHead); });
        };
        if (plate != seen.end() && plate->at.y - hero[0].Max().y > plate->at.height && !headRoomTaken(plate->at))
            faults.push_back("the player's plate stands more than its height over his head");
    }
    return faults;
}

/// What the player needs and does not see this frame: the upgrade board of the tower he stands at, once it has come up,
/// and his own army's badge while he is in sight. Giving way to something else would pass the faults above by
/// vanishing.
std::vector<std::string> NeededOutOfSight() {
    const Rect screen = Rect::FromMinMax({0, 0}, Vec2(Screen::Size()));
    const std::vector<Rect> hero = InSight::Taken();
    const Ref<ArmyController> own = HeroOf(PlayerArmy());
    if (!own || hero.size() != 1 || !hero[0].Overlaps(screen)) return {};
    const auto inSight = [&](const Transform& piece) {
        if (DrawnAlpha(piece) <= 0.5f) return false;
        const std::optional<Rect> at = DrawnRectOf(RectTransform::Of(piece.GetSceneObject()), false);
        return at && at->x >= -1 && at->y >= -1 && at->Max().x <= screen.Max().x + 1 &&
               at->Max().y <= screen.Max().y + 1;
    };
    std::vector<std::string> missing;
    if (const Ref<BuildingController> tower = BuildingOf<TowerDefense>(PlayerArmy())) {
        const Transform& board = *tower->GetTransform().Find("Upgrades");
        const Ref<CanvasGroup> group = board.GetComponent<CanvasGroup>();
        // Usable, and faded in wholly.
        if (group->Interactable() && group->BlocksRaycasts() && group->Alpha() >= 0.99f && !inSight(board))
            missing.push_back("the upgrade board of the player's tower");
    }
    const Transform& badge = PartOf<UnitsCounterUI>(own)->GetTransform();
    if (badge.GetSceneObject().IsActiveInHierarchy() && !inSight(*badge.Find("Plate")))
        missing.push_back("the player's badge");
    return missing;
}

/// Looks at the world's panels at the end of every frame, once they have been laid out.
class PanelWatch : public Object {
public:
    PanelWatch() { Engine::Current().At(FrameStep::DRAW, {this, &PanelWatch::Look}); }

    int frames = 0;
    int badFrames = 0;
    /// The first of each kind.
    std::map<std::string, int> faults;

private:
    void Look() {
        ++frames;
        _parts.Find();
        std::vector<std::string> now = Faults(_parts, _alpha);
        _alpha.clear();
        for (const Seen& piece : WorldPanels()) _alpha[piece.piece] = piece.alpha;
        // What the player needs may be out of sight for a moment, while it fades in or its hero turns.
        constexpr int GRACE = 12;
        const std::vector<std::string> missing = NeededOutOfSight();
        for (auto& [name, count] : _missing) count = std::ranges::find(missing, name) != missing.end() ? count : 0;
        for (const std::string& name : missing)
            if (++_missing[name] > GRACE) now.push_back(name + " is needed and out of sight");
        if (!now.empty()) ++badFrames;
        for (const std::string& fault : now) ++faults[fault];
    }

    /// Frames in a row for which each has been out of sight.
    std::map<std::string, int> _missing;
    /// How opaque each piece was drawn in the frame before.
    std::map<const Transform*, float> _alpha;
    HudParts _parts;
};

class WorldPanelsTest : public WholeGameTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(WorldPanelsTest, NoPanelInTheWorldLiesOnAnotherOrIsCutByTheEdgeInAWholeMatch) {
    const auto [width, height] = GetParam();
    Launch(static_cast<std::uint64_t>(width + height), PlayerKind::ACTIVE, app::Audience::PLAYERS,
           glm::ivec2(width, height));
    const PanelWatch& watch = Engine::Slot<PanelWatch>();
    series->Begin();
    const JsonValue report = series->Play();
    ASSERT_NE(report["result"].AsText(), "UNDECIDED");
    EXPECT_GT(watch.frames, 60 * 60);
    std::string seen;
    for (const auto& [fault, count] : watch.faults) seen += fmt::format("\n  {} ({} frames)", fault, count);
    EXPECT_EQ(watch.badFrames, 0) << "of " << watch.frames << " frames at " << width << " x " << height << ":" << seen;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, WorldPanelsTest,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2340}, std::pair{1280, 720},
                                         std::pair{360, 640}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.first, size.param.second); });

}  // namespace
}  // namespace playtest
