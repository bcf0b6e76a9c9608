#include "tools/playtest/crowd.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/math/random.h"
#include "engine/system/log.h"
#include "game/ai/hero_ai.h"
#include "game/army/army_runtime_set.h"
#include "game/hero/character_mover.h"
#include "game/match/in_game_spawner_root.h"
#include "game/profile/player_profile.h"
#include "game/units/unit_controller.h"
#include "tools/playtest/match.h"
#include "tools/playtest/timing.h"

namespace playtest {

namespace {

constexpr int FRAMES = 900;
/// From the middle, along x and z: near enough for the smallest army to pick a fight.
constexpr float HERO_DISTANCE = 4;
/// Soldiers enter this far behind their hero, give or take `MUSTER_RADIUS`, which is well within their fighting radius.
constexpr float MUSTER_DISTANCE = 3;
constexpr float MUSTER_RADIUS = 5;

/// An army whose hero stands its ground unharmed, and whose soldiers never run out.
class EndlessArmy {
public:
    EndlessArmy(const Ref<ArmyData>& army, int strength) : _hero(HeroOf(army)), _strength(strength) {
        if (const Ref<HeroAI> mind = PartOf<HeroAI>(_hero)) mind->SetEnabled(false);
        PartOf<CharacterMover>(_hero)->SetDirection({});
        _hero->GetHealth()->SetInvincible(true);

        Transform& body = _hero->EntityTransform();
        const Vec3 corner = glm::sign(Flat(body.Position()));
        body.SetPosition(corner * HERO_DISTANCE);
        _muster = body.Position() + Normalized(corner) * MUSTER_DISTANCE;
    }

    int Standing() const {
        const auto& heroAndSoldiers = *_registry->GetArmy(_hero->GetArmyData());
        return static_cast<int>(heroAndSoldiers.size()) - 1;
    }
    int Fallen() const { return _recruited - Standing(); }

    /// The kinds take turns.
    void Refill() {
        while (Standing() < _strength) {
            const Vec2 scatter = Random().InsideUnitCircle() * MUSTER_RADIUS;
            const Placement placement{.parent = _root, .position = _muster + Vec3(scatter.x, 0, scatter.y)};
            const Ref<UnitData> kind = _kinds->GetAt(_recruited++ % _kinds->Count());
            Instantiate(kind->unitControllerTemplate, placement)->Init(_hero, _hero->RotateTransform());
        }
    }

private:
    Ref<ArmyRuntimeSet> _registry = Content::Injected<ArmyRuntimeSet>();
    Ref<UnitDataSet> _kinds = Content::Injected<UnitDataSet>();
    Ref<Transform> _root = Content::Injected<InGameSpawnerRoot>()->InGameRoot();
    Ref<ArmyController> _hero;
    Vec3 _muster;
    int _strength;
    int _recruited = 0;
};

/// Says what makes the figures meaningless, if anything does: a fight in which nobody fell, or one without soldiers,
/// measures an idle world, and a picture without triangles measures nothing drawn.
void CheckPremises(const JsonValue& report, int units, bool render) {
    if (report["units_mean"].AsInteger() < units / 2) {
        Log::Error(fmt::format("Only {} of {} soldiers stood on the field at a time", report["units_mean"].AsInteger(),
                               units));
    }
    if (report["deaths"].AsInteger() == 0)
        Log::Error(fmt::format("Nobody fell in {} frames: the armies never fought", FRAMES));
    if (render && report["triangles"].AsInteger() == 0) Log::Error("Nothing was drawn");
}

}  // namespace

JsonValue MeasureCrowd(GameRun& run, int units, bool render) {
    // The first match of a fresh profile stands still while its tutorial shows; this player has seen it.
    Content::Injected<PlayerProfile>()->CurrentProfile().tuto = false;
    MatchSeries(run, {.player = PlayerKind::IDLE}).Begin();

    const int seats = static_cast<int>(Armies().size());
    std::vector<EndlessArmy> armies;
    for (int seat = 0; seat < seats; ++seat) {
        armies.emplace_back(Armies()[seat], (units + seat) / seats).Refill();
    }

    std::vector<double> simMs, frameMs, drawCalls, triangles;
    double soldierFrames = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const Stopwatch::time_point start = Stopwatch::now();
        for (EndlessArmy& army : armies) army.Refill();
        run.Step();
        simMs.push_back(MillisecondsSince(start));
        if (render) {
            const FrameStatistics drawn = run.Display().Draw();
            frameMs.push_back(MillisecondsSince(start));
            drawCalls.push_back(drawn.drawCalls);
            triangles.push_back(drawn.triangles);
        }
        for (const EndlessArmy& army : armies) soldierFrames += army.Standing();
    }

    int deaths = 0;
    for (const EndlessArmy& army : armies) deaths += army.Fallen();
    JsonValue report = JsonValue::Members{{"units_mean", RoundToInt(soldierFrames / FRAMES)},
                                          {"deaths", deaths},
                                          {"sim_ms_p50", Rounded(Percentile(simMs, 0.5), 2)},
                                          {"sim_ms_p99", Rounded(Percentile(simMs, 0.99), 2)}};
    if (render) {
        report.Set("frame_ms_p50", Rounded(Percentile(frameMs, 0.5), 2));
        report.Set("draw_calls", RoundToInt(Percentile(drawCalls, 0.5)));
        report.Set("triangles", RoundToInt(Percentile(triangles, 0.5)));
    }
    CheckPremises(report, units, render);
    return report;
}

}  // namespace playtest
