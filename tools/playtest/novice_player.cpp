#include "tools/playtest/novice_player.h"

#include "engine/content/content.h"
#include "game/buildings/barracks_controller.h"
#include "game/economy/market_controller.h"
#include "game/match/in_game_state.h"

// How a learner plays. It sees what the screen shows, remembers what it has seen, and moves its hero with one finger.
namespace playtest {

namespace {

/// Before each decision, it reads the screen for about a second.
constexpr float THINKING_MIN = 0.6f;
constexpr float THINKING_MAX = 1.2f;
/// Every 20 s or so it looks away from the game, and its hero stands still for about 3 s.
constexpr float BETWEEN_LOOKS_MIN = 15;
constexpr float BETWEEN_LOOKS_MAX = 25;
constexpr float LOOKING_UP_MIN = 2.5f;
constexpr float LOOKING_UP_MAX = 3.5f;
/// It sets out once the count over its soldiers reads this, and goes back to harvesting below that. Once it has
/// looked for trees and rocks in vain, it sets out with whatever it has.
constexpr int WAVE = 8;
constexpr int REMNANT = 3;
/// Swordsmen mostly: it taps the first card for as long as it is lit, and now and then one other.
constexpr float CHANCE_OF_ANOTHER_CARD = 0.25f;
/// Taps that missed the shop, as when it has not opened or the hero was pushed away from the barracks.
constexpr int MISSES_BEFORE_GIVING_UP = 3;
/// A pickup that lies further from the hero than this is not worth leaving a tree for; with no tree in sight, three
/// times as far.
constexpr float PICKUP_RADIUS = 6;

// Its finger: it drags straight at what it wants. When the hero has come no nearer for about a second, it drags off
// to one side for a moment, and then straight on again; when that side got the hero nowhere, it tries the other side
// next. After about 8 s without coming nearer, it gives up.
constexpr float COMING_NEARER = 0.3f;
constexpr double NO_PROGRESS = 1;
constexpr float ASIDE_MIN = 0.5f;
constexpr float ASIDE_MAX = 0.9f;
constexpr float ASIDE_ANGLE_MIN = 50;
constexpr float ASIDE_ANGLE_MAX = 80;
/// A drag aside that moved the hero less than this got it nowhere.
constexpr float ASIDE_GOT_NOWHERE = 0.5f;
constexpr double GIVING_UP = 8;
/// The middle of every level, where the intro showed the richest ground.
constexpr Vec3 MIDDLE{};
/// Where it goes looking once it stands where it last saw a tree or a rock.
constexpr float THERE = 3;
/// It watches the counters and the boards for about this long before it decides that nothing more comes of it.
constexpr float WATCHING = 2.5f;
constexpr float WATCHING_A_SIEGE = 1.5f;

Vec2 Turned(const Vec2& way, float degrees) {
    const float radians = glm::radians(degrees);
    return {way.x * std::cos(radians) - way.y * std::sin(radians),
            way.x * std::sin(radians) + way.y * std::cos(radians)};
}

int Sum(const std::map<ScreenView::Kind, int>& amounts) {
    int sum = 0;
    for (const auto& [kind, amount] : amounts) sum += amount;
    return sum;
}

}  // namespace

void NovicePlayer::Update() {
    if (Content::Injected<InGameState>()->State() == InGameState::StateEnum::MATCHMAKING) _view.Forget();
    _view.Look();
    const bool canPlay = CanPlay();
    const bool looksUp = canPlay && Time::Now() >= _nextLookUp;
    if (std::exchange(_playing, canPlay) == canPlay && !looksUp) return;
    StopAllRoutines();
    GetThumb().Lift();
    if (!canPlay) return;
    if (_nextLookUp == 0) _nextLookUp = Time::Now() + _whims.Range(BETWEEN_LOOKS_MIN, BETWEEN_LOOKS_MAX);
    StartRoutine(looksUp ? LookUpThenPlay() : Play());
}

bool NovicePlayer::CanPlay() const {
    return Content::Injected<InGameState>()->IsPlaying() && Hero() && Hero()->GetHealth()->IsAlive();
}

Routine NovicePlayer::LookUpThenPlay() {
    const float away = _whims.Range(LOOKING_UP_MIN, LOOKING_UP_MAX);
    _nextLookUp = Time::Now() + away + _whims.Range(BETWEEN_LOOKS_MIN, BETWEEN_LOOKS_MAX);
    co_await WaitForSeconds(away);
    co_await Play();
}

Routine NovicePlayer::Play() {
    for (;;) {
        GetThumb().Lift();
        co_await WaitForSeconds(_whims.Range(THINKING_MIN, THINKING_MAX));
        co_await NextDeed();
    }
}

// Its own buildings it knows from the intro's look over the level, and from passing them since.
Routine NovicePlayer::NextDeed() {
    if (_view.SinceNodesSeen() < THINKING_MAX) _nothingLeft = false;
    _attacking = _nothingLeft || _view.ArmyCount() >= (_attacking ? REMNANT : WAVE);
    if (_attacking) co_return co_await Attack();

    const Ref<BuildingController> barracks = BuildingOf<BarracksController>(PlayerArmy());
    const Ref<BuildingController> market = BuildingOf<MarketController>(PlayerArmy());
    const ScreenView::Building* barracksSeen = _view.Remembered(barracks);
    const ScreenView::Building* marketSeen = _view.Remembered(market);
    const std::vector<ScreenView::Card> cards = _view.Cards();
    std::vector<ScreenView::Kind> wanted;
    if (!barracksSeen || !barracksSeen->completed) {
        if (CarriesPriceOf(barracks)) co_return co_await Raise(barracks);
        AddLacking(barracks, wanted);
    } else if (marketSeen && !marketSeen->completed && CarriesPriceOf(market)) {
        co_return co_await Raise(market);
    } else if (!cards.empty() && _view.Counter(cards.front().kind) >= cards.front().price) {
        co_return co_await Recruit(barracks);
    } else {
        AddLacking(market, wanted);
        if (!cards.empty()) wanted.push_back(cards.front().kind);
    }
    co_await Harvest(wanted);
}

void NovicePlayer::AddLacking(const Ref<BuildingController>& building, std::vector<ScreenView::Kind>& lacking) const {
    const ScreenView::Building* seen = _view.Remembered(building);
    if (!seen || seen->completed) return;
    for (const auto& [kind, needed] : seen->needs) {
        if (_view.Counter(kind) < needed) lacking.push_back(kind);
    }
}

int NovicePlayer::Carried() const {
    int carried = 0;
    for (const ScreenView::Kind& kind : Content::Injected<ResourceRewardDataSet>()->List())
        carried += _view.Counter(kind);
    return carried;
}

bool NovicePlayer::CarriesPriceOf(const Ref<BuildingController>& site) const {
    const ScreenView::Building* seen = _view.Remembered(site);
    return seen && !seen->needs.empty() &&
           std::ranges::all_of(seen->needs, [&](const auto& need) { return _view.Counter(need.first) >= need.second; });
}

// The nearest tree or rock in sight of a kind that it lacks, else of any kind, or what lies about close by; it stops
// once the counters have risen, and watches them rise for as long as they do.
Routine NovicePlayer::Harvest(std::vector<ScreenView::Kind> wanted) {
    const Ref<ResourceController> node = _view.NearestNode(wanted) ? _view.NearestNode(wanted) : _view.NearestNode();
    const int before = Carried();
    const auto rose = [&] { return Carried() > before; };
    if (const Ref<ResourceReward> pickup = _view.NearestPickup(node ? PICKUP_RADIUS : 3 * PICKUP_RADIUS)) {
        const auto where = [this, pickup]() -> std::optional<Vec3> {
            return _view.Shows(pickup) ? std::optional(Flat(pickup->GetTransform().Position())) : std::nullopt;
        };
        co_await DragAt(where, rose);
    } else if (node) {
        const Vec3 place = Flat(node->GetTransform().Position());
        co_await DragAt([place] { return std::optional(place); }, [&] { return rose() || !_view.Shows(node); });
        if (!_done || !_view.Shows(node)) co_return;
        GetThumb().Lift();
        for (int carried = Carried(); _view.Shows(node); carried = Carried()) {
            co_await WaitForSeconds(WATCHING);
            if (Carried() <= carried) break;
        }
        co_await Pause();
    } else {
        co_await LookForNodes();
    }
}

// Where it last saw some, or else the middle of the level, until a tree or a rock comes into sight.
Routine NovicePlayer::LookForNodes() {
    const std::optional<Vec3> hero = _view.Hero();
    const std::optional<Vec3> seen = _view.WhereNodesWere();
    const Vec3 goal = seen && hero && Distance(*seen, *hero) > THERE ? *seen : MIDDLE;
    co_await DragAt([goal] { return std::optional(goal); }, [this] { return _view.NearestNode() != nullptr; });
    _nothingLeft = !_done;
}

// It walks over with the price in its pack, and stands there while the board counts down.
Routine NovicePlayer::Raise(Ref<BuildingController> site) {
    const ScreenView::Building* seen = _view.Remembered(site);
    const int needed = Sum(seen->needs);
    const Vec3 place = seen->place;
    const auto changed = [&] {
        const ScreenView::Building* now = _view.Remembered(site);
        return now->completed || Sum(now->needs) < needed;
    };
    co_await DragAt([place] { return std::optional(place); }, changed);
    if (!_done) co_return;
    GetThumb().Lift();
    for (int left = -1; !_view.Remembered(site)->completed && Sum(_view.Remembered(site)->needs) != left;) {
        left = Sum(_view.Remembered(site)->needs);
        co_await WaitForSeconds(0.6f);
    }
}

// It walks to the barracks until the shop's cards light up, and taps the first for as long as it stays lit.
Routine NovicePlayer::Recruit(Ref<BuildingController> barracks) {
    const Vec3 place = _view.Remembered(barracks)->place;
    const auto lit = [this] { return std::ranges::any_of(_view.Cards(), &ScreenView::Card::lit); };
    co_await DragAt([place] { return std::optional(place); }, lit);
    if (!_done) co_return;
    GetThumb().Lift();

    for (int misses = 0, others = 0; misses < MISSES_BEFORE_GIVING_UP;) {
        const std::vector<ScreenView::Card> cards = _view.Cards();
        std::vector<Ref<SceneObject>> buttons;
        if (cards.front().lit) {
            buttons.push_back(cards.front().button);
        } else if (others++ == 0 && _whims.Value() < CHANCE_OF_ANOTHER_CARD) {
            for (std::size_t i = 1; i < cards.size(); ++i) {
                if (cards[i].lit) buttons.push_back(cards[i].button);
            }
        }
        if (buttons.empty()) co_return;
        co_await WaitForSeconds(_whims.Range(THINKING_MIN, THINKING_MAX));
        if (!GetThumb().Tap(buttons[_whims.Range(0, static_cast<int>(buttons.size()))])) ++misses;
        co_await WaitForSeconds(0.1f);
    }
}

// At the nearest rival tower that it last saw standing, until its bar falls; it watches the bar fall, and drags at
// the tower again when it stops. Fewer than a few soldiers left, it goes home to harvest, unless there is nothing to.
Routine NovicePlayer::Attack() {
    while (_nothingLeft || _view.ArmyCount() >= REMNANT) {
        const std::optional<Vec3> hero = _view.Hero();
        const std::vector<Ref<BuildingController>> towers = _view.RivalTowersStanding();
        if (!hero || towers.empty()) co_return;
        const Ref<BuildingController> tower = *std::ranges::min_element(
            towers, {}, [&](const auto& tower) { return Distance(*hero, _view.Remembered(tower)->place); });
        const int hp = _view.Remembered(tower)->hp;
        const auto struck = [&] {
            const ScreenView::Building* seen = _view.Remembered(tower);
            return seen->hp < hp || !seen->completed;
        };
        const Vec3 place = _view.Remembered(tower)->place;
        co_await DragAt([place] { return std::optional(place); }, struck);
        GetThumb().Lift();
        for (int left = _view.Remembered(tower)->hp; _done && _view.Remembered(tower)->completed;) {
            co_await WaitForSeconds(WATCHING_A_SIEGE);
            if (std::exchange(left, _view.Remembered(tower)->hp) <= _view.Remembered(tower)->hp) break;
        }
        co_await Pause();
    }
}

Routine NovicePlayer::DragTo(Vec3 place, float near) {
    const auto there = [this, place, near] {
        const std::optional<Vec3> hero = _view.Hero();
        return hero && Distance(*hero, place) < near;
    };
    co_await DragAt([place] { return std::optional(place); }, there);
    GetThumb().Lift();
}

Routine NovicePlayer::DragAt(Where where, std::function<bool()> done) {
    float nearest = INFINITE;
    double cameNearer = Time::Now();
    double triedAgain = Time::Now();
    double asideUntil = 0;
    float aside = 0;
    std::optional<Vec3> asideFrom;
    for (_done = false; !(_done = done()); co_await NextFrame()) {
        const std::optional<Vec3> place = where();
        const std::optional<Vec3> hero = _view.Hero();
        if (!place) break;
        if (!hero) continue;
        if (Distance(*hero, *place) < nearest - COMING_NEARER) {
            nearest = Distance(*hero, *place);
            cameNearer = Time::Now();
        }
        if (Time::Now() - cameNearer > GIVING_UP) break;
        if (Time::Now() > asideUntil && Time::Now() - std::max(cameNearer, triedAgain) > NO_PROGRESS) {
            const bool nowhere = asideFrom && Distance(*hero, *asideFrom) < ASIDE_GOT_NOWHERE;
            const float side = nowhere ? -std::copysign(1.0f, aside) : _whims.Value() < 0.5f ? -1.0f : 1.0f;
            aside = _whims.Range(ASIDE_ANGLE_MIN, ASIDE_ANGLE_MAX) * side;
            asideFrom = hero;
            asideUntil = Time::Now() + _whims.Range(ASIDE_MIN, ASIDE_MAX);
            triedAgain = asideUntil;
        }
        if (const std::optional<Vec2> way = _view.DragTowards(*place)) {
            GetThumb().Drag(Time::Now() < asideUntil ? Turned(*way, aside) : *way);
        }
    }
}

}  // namespace playtest
