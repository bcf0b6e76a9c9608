#include "gameplay/widgets/world_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <queue>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen_projector.h"
#include "engine/system/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/widgets/clear_of_hud.h"
#include "gameplay/widgets/hud_area.h"
#include "gameplay/widgets/in_sight.h"
#include "gameplay/widgets/stay_on_screen.h"

namespace gameplay {
namespace {

/// Pixels by which a piece may still lie on another, on the HUD or past the screen's edge, as rounding has it: half of
/// the pixel by which the eye lets two touch, so that a piece placed just within it, as one that moved clear of
/// something to lie by a hair on the next, is not taken over it by the rounding of its move into the world.
constexpr float TOUCH = 0.5f;
/// Pixels left between a piece and what it moved clear of, so that rounding never lays one over the other.
constexpr float GAP = 2;
/// Moves a piece tries before it gives way: enough to get out from among a few dozen.
constexpr int MOST_TRIES = 48;
/// A board the player can press now stands above all but his own name and badge.
constexpr float USABLE = 6;
/// A board under his finger holds still above everything.
constexpr float HELD = 1000;
/// How near a finger down must be to a board, as a share of the screen's longer side, for it to hold still.
constexpr float NEAR = 0.05f;

bool Over(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.width > TOUCH && both.height > TOUCH;
}

bool Near(const Rect& rect, const Vec2& point, float margin) {
    return point.x >= rect.x - margin && point.x <= rect.Max().x + margin && point.y >= rect.y - margin &&
           point.y <= rect.Max().y + margin;
}

Rect Moved(const Rect& rect, const Vec2& by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }

bool Inside(const Rect& room, const Rect& rect) {
    return rect.x >= room.x && rect.y >= room.y && rect.Max().x <= room.Max().x && rect.Max().y <= room.Max().y;
}

/// What the pieces placed so far take, in cells of the screen. Placed pieces lie on no other, so a cell holds a few
/// and finding what a rectangle would lie on looks at its neighbours only, however many there are.
class Occupied {
public:
    void Reset(const Vec2& screen) {
        // A border of cells beyond each edge gathers what stands past it.
        _columns = static_cast<int>(std::ceil(std::max(screen.x, 1.0f) / CELL)) + 2;
        _rows = static_cast<int>(std::ceil(std::max(screen.y, 1.0f) / CELL)) + 2;
        _cells.resize(static_cast<std::size_t>(_columns * _rows));
        for (std::vector<int>& cell : _cells) cell.clear();
        _rects.clear();
    }

    void Add(const Rect& at) {
        const int index = static_cast<int>(_rects.size());
        _rects.push_back(at);
        ForCells(at, [&](std::vector<int>& cell) {
            cell.push_back(index);
            return false;
        });
    }

    std::optional<Rect> FirstUnder(const Rect& at) {
        std::optional<Rect> under;
        ForCells(at, [&](const std::vector<int>& cell) {
            for (const int index : cell) {
                if (!Over(_rects[static_cast<std::size_t>(index)], at)) continue;
                under = _rects[static_cast<std::size_t>(index)];
                return true;
            }
            return false;
        });
        return under;
    }

private:
    static constexpr float CELL = 64;

    /// Stops when `visit` says so.
    template <class Visit>
    void ForCells(const Rect& at, Visit visit) {
        const auto column = [&](float x) {
            return std::clamp(static_cast<int>(std::floor(x / CELL)) + 1, 0, _columns - 1);
        };
        const auto row = [&](float y) { return std::clamp(static_cast<int>(std::floor(y / CELL)) + 1, 0, _rows - 1); };
        for (int y = row(at.y); y <= row(at.Max().y); ++y)
            for (int x = column(at.x); x <= column(at.Max().x); ++x)
                if (visit(_cells[static_cast<std::size_t>(y * _columns + x)])) return;
    }

    int _columns = 0, _rows = 0;
    std::vector<std::vector<int>> _cells;
    std::vector<Rect> _rects;
};

enum class Moves { NONE, RISE, ASIDE, SLIDE };

/// The shortest move of those its kind allows, no longer than `reach`, that takes `body` to where nothing is in its way
/// and leaves it whole in `room`. The moves are tried shortest first: each that is in the way of something gives the
/// moves that take it just past that thing's edges, so a way out between and around several is found without trying
/// every pair of edges.
template <class InTheWay>
std::optional<Vec2> ShortestClearMove(const Rect& body, const Vec2& start, Moves moves, float reach, const Rect& room,
                                      InTheWay inTheWay) {
    struct Try {
        float length;
        Vec2 move;
        bool operator>(const Try& other) const { return length > other.length; }
    };
    std::priority_queue<Try, std::vector<Try>, std::greater<>> tries;
    std::vector<Vec2> tried;
    const auto add = [&](const Vec2& move) {
        if (std::ranges::any_of(tried, [&](const Vec2& other) { return Distance(other, move) < 0.5f; })) return;
        tried.push_back(move);
        tries.push({Distance(move, start), move});
    };
    add(start);
    for (int count = 0; count < MOST_TRIES && !tries.empty(); ++count) {
        const Vec2 move = tries.top().move;
        tries.pop();
        const Rect at = Moved(body, move);
        if (!Inside(room, at) || Distance(move, start) > reach) continue;
        const std::optional<Rect> under = inTheWay(at);
        if (!under) return move;
        if (moves == Moves::NONE) return std::nullopt;
        if (moves != Moves::ASIDE) add(move + Vec2(0, under->Max().y + GAP - at.y));
        if (moves == Moves::RISE) continue;
        add(move + Vec2(0, under->y - GAP - at.Max().y));
        add(move + Vec2(under->Max().x + GAP - at.x, 0));
        add(move + Vec2(under->x - GAP - at.Max().x, 0));
    }
    return std::nullopt;
}

}  // namespace

WorldLayout::WorldLayout() { Engine::Current().At(FrameStep::PLACEMENT, {this, &WorldLayout::PlaceAll}); }

void WorldLayout::Add(Ref<ClearOfHud> piece) { _pieces.push_back(std::move(piece)); }

void WorldLayout::Remove(const Ref<ClearOfHud>& piece) { std::erase(_pieces, piece); }

void WorldLayout::PlaceAll() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 screen = camera->PixelSize();
    const Rect whole{-TOUCH, -TOUCH, screen.x + 2 * TOUCH, screen.y + 2 * TOUCH};
    const std::vector<Rect> hud = HudArea::Taken(), hudSliding = HudArea::Taken(true),
                            hudFirm = HudArea::Taken(false, true), inSight = InSight::Taken();
    const float near = NEAR * std::max(screen.x, screen.y);

    struct Turn {
        ClearOfHud* piece;
        Canvas* canvas;
        float need;
        /// Its inner pieces, which move with it, follow it at once.
        std::vector<Turn> inner;
    };
    std::vector<Turn> turns;
    std::vector<Turn> inner;
    for (const Ref<ClearOfHud>& ref : std::vector(_pieces)) {
        ClearOfHud* piece = ref.Get();
        Canvas* canvas = piece ? piece->GetComponent<Canvas>().Get() : nullptr;
        if (!canvas) continue;
        const float step = piece->_fadeTime > 0 ? Time::UnscaledDelta() / piece->_fadeTime : 1;
        if (piece->_standing <= 0 && !piece->_within) {
            // Drawn under the others and gone in a moment: it only fades under the HUD.
            const std::optional<Rect> at = ScreenRectOf(piece->GetRectTransform());
            const auto over = [&](const Rect& area) { return at && Over(area, *at); };
            const bool under =
                std::ranges::any_of(hud, over) || (piece->_clearOfInSight && std::ranges::any_of(inSight, over));
            canvas->SetAlpha(canvas->Alpha() + (under ? -step : step));
            continue;
        }
        float need = piece->_standing;
        const Ref<CanvasGroup> group = piece->GetComponent<CanvasGroup>();
        if (piece->_pressable && group && group->Alpha() > FADED_OUT && group->Interactable() &&
            group->BlocksRaycasts()) {
            need = std::max(need, USABLE);
            // A finger went down on it, or it came up under one: moved now, it would leave from under the tap.
            const std::optional<Rect> was = piece->_lastAt;
            const std::vector<int>& cameUpUnder = piece->_cameUpUnder;
            if (was && std::ranges::any_of(Input::Fingers(), [&](const Finger& finger) {
                    return Near(*was, finger.position, near) &&
                           (Near(*was, finger.startPosition, near) ||
                            std::ranges::find(cameUpUnder, finger.index) != cameUpUnder.end());
                }))
                need = HELD;
        }
        (piece->_within ? inner : turns).push_back({piece, canvas, need, {}});
    }
    std::ranges::stable_sort(turns, std::ranges::greater{}, &Turn::need);
    {
        std::unordered_map<const ClearOfHud*, Turn*> byPiece;
        for (Turn& turn : turns) byPiece.emplace(turn.piece, &turn);
        std::vector<Turn> alone;
        for (Turn& piece : inner) {
            const auto outer = byPiece.find(piece.piece->_within.Get());
            // One inside a piece that takes no part stands on its own, last.
            (outer != byPiece.end() ? outer->second->inner : alone).push_back(std::move(piece));
        }
        std::ranges::move(alone, std::back_inserter(turns));
    }

    Occupied occupied;
    occupied.Reset(screen);
    const auto place = [&](const Turn& turn, bool moves) {
        ClearOfHud& piece = *turn.piece;
        Canvas& canvas = *turn.canvas;
        // One that has not started yet has never moved.
        moves = moves && piece._started;
        if (moves) piece.Rest();
        if (const Ref<Canvas> root = Canvas::RootOf(piece)) root->Fit();
        const float step = piece._fadeTime > 0 ? Time::UnscaledDelta() / piece._fadeTime : 1;
        const std::optional<Rect> drawn = piece.Drawn();
        if (!drawn) {
            piece._lastAt.reset();
            return canvas.SetAlpha(canvas.Alpha() + step);
        }

        const Ref<StayOnScreen> slides = moves ? piece.GetComponent<StayOnScreen>() : nullptr;
        Moves kind = !moves                         ? Moves::NONE
                     : slides                       ? Moves::SLIDE
                     : piece._rises && piece._aside ? Moves::ASIDE
                     : piece._rises                 ? Moves::RISE
                                                    : Moves::NONE;
        Rect room = whole;
        Vec2 start(0);
        // What it moves with it, its inner pieces, makes way along with it.
        Rect body = *drawn;
        const auto slide = [](float from, float to, float min, float max) {
            if (to - from > max - min) return min - from;  // wider than the room: keep its start in view
            return from < min ? min - from : to > max ? max - to : 0.0f;
        };
        // What it stands over is off the screen: pulled in, it would only hang over something else.
        const Vec3 anchor = ScreenProjector(*camera)(piece.GetTransform().Position());
        // What the player needs is pulled in all the same.
        const bool needed = turn.need >= USABLE;
        const bool anchored =
            needed || (anchor.x >= 0 && anchor.x <= screen.x && anchor.y >= 0 && anchor.y <= screen.y);
        if (kind == Moves::SLIDE && !anchored) {
            kind = Moves::NONE;
        } else if (kind == Moves::SLIDE) {
            for (const Turn& part : turn.inner)
                if (const std::optional<Rect> at = part.piece->Drawn())
                    body = Rect::FromMinMax(glm::min(body.Min(), at->Min()), glm::max(body.Max(), at->Max()));
            const Rect inner = slides->Room(screen);
            start = {slide(body.x, body.Max().x, inner.x, inner.Max().x),
                     slide(body.y, body.Max().y, inner.y, inner.Max().y)};
            // Half a pixel of rounding either way, and room for one too big for it where it was slid to.
            const Rect at = Moved(body, start);
            room = Rect::FromMinMax(glm::max(glm::min(inner.Min() - 0.5f, at.Min()), whole.Min()),
                                    glm::min(glm::max(inner.Max() + 0.5f, at.Max()), whole.Max()));
        } else if (kind == Moves::RISE && anchored) {
            // Into the picture, as far as it sticks out of it.
            start = {slide(body.x, body.Max().x, 0, screen.x), slide(body.y, body.Max().y, 0, screen.y)};
        }
        // A board slides clear of the HUD, but for what shows only for moments; what the player needs keeps clear of
        // all of it, rather than fade under it.
        const std::vector<Rect>* keepOff = needed ? &hud : kind == Moves::SLIDE ? &hudSliding : nullptr;
        const float mostRise = kind == Moves::RISE || kind == Moves::ASIDE ? piece._mostRise * drawn->height : INFINITY;
        const auto inTheWay = [&](const Rect& at) -> std::optional<Rect> {
            if (std::optional<Rect> under = occupied.FirstUnder(at)) return under;
            const auto over = [&](const Rect& other) { return Over(other, at); };
            if (piece._clearOfInSight)
                if (const auto seen = std::ranges::find_if(inSight, over); seen != inSight.end()) return *seen;
            if (keepOff)
                if (const auto area = std::ranges::find_if(*keepOff, over); area != keepOff->end()) return *area;
            return std::nullopt;
        };
        std::optional<Vec2> move;
        if (turn.need == HELD) {
            // It holds still under the finger, but for the player's hero walking under it: it moves off him as little
            // as it can, wherever the screen's edge and the HUD are, rather than hide him.
            const auto onHero = [&](const Rect& at) -> std::optional<Rect> {
                if (!piece._clearOfInSight) return std::nullopt;
                const auto seen = std::ranges::find_if(inSight, [&](const Rect& other) { return Over(other, at); });
                return seen != inSight.end() ? std::optional(*seen) : std::nullopt;
            };
            const Rect held = Moved(body, piece._lastMove);
            const Rect around = Rect::FromMinMax(glm::min(whole.Min(), held.Min()), glm::max(whole.Max(), held.Max()));
            move = ShortestClearMove(body, piece._lastMove, Moves::SLIDE, INFINITY, around, onHero);
            if (!move) move = piece._lastMove;
        } else {
            move = ShortestClearMove(body, start, kind, mostRise, room, inTheWay);
        }
        // What the player needs and cannot rise clear, as a badge under the top of the screen, moves any way, and as
        // much further as the HUD over it is tall: the top bar alone is taller than a few badges.
        if (!move && needed && kind == Moves::RISE) {
            float over = 0;
            for (const Rect& area : hud)
                if (Over(area, Moved(body, start))) over = std::max(over, area.height);
            move = ShortestClearMove(body, start, Moves::SLIDE, mostRise + over, room, inTheWay);
        }
        // What the player needs and finds no room for clear of all the HUD lies over what yields to it.
        if (!move && needed && kind == Moves::SLIDE && hudFirm.size() < hud.size()) {
            keepOff = &hudFirm;
            move = ShortestClearMove(body, start, kind, mostRise, room, inTheWay);
        }
        if (!move) {
            // It gives way at once: one that faded out would lie on the other for as long as it takes.
            piece._lastAt.reset();
            return canvas.SetAlpha(0);
        }
        piece.Shift(*move);
        const Rect at = Moved(*drawn, *move);
        // One under a finger stays in sight, whatever comes up around the finger.
        const bool underHud = turn.need != HELD && std::ranges::any_of(needed ? hudFirm : hud, [&](const Rect& area) {
                                  return Over(area, at);
                              });
        // One that comes into view under the HUD stays hidden there: fading from whole, it would first lie on it.
        canvas.SetAlpha(underHud && !piece._lastAt ? 0 : canvas.Alpha() + (underHud ? -step : step));
        if (canvas.Alpha() <= 0) return piece._lastAt.reset();
        occupied.Add(at);
        if (!piece._lastAt) {
            piece._cameUpUnder.clear();
            for (const Finger& finger : Input::Fingers())
                if (Near(at, finger.position, near)) piece._cameUpUnder.push_back(finger.index);
        }
        piece._lastAt = at;
        piece._lastMove = *move;
    };
    for (const Turn& turn : turns) {
        place(turn, !turn.piece->_within);
        for (const Turn& part : turn.inner) place(part, false);
    }
}

}  // namespace gameplay
