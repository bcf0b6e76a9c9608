/*
 * Plays matches in the shipped scene and reads from the heads-up display what a player would see,
 * while the tests move heroes, fell towers and resize the screen by hand. HudTest starts with a
 * running match, and ShopTest goes on from there to a built barracks with the hero in front of it.
 * The layout tests share one path: place a hero, let time pass, then compare drawn rectangles and
 * opacity. That wait is needed, because labels slide and fade to their new state over several
 * frames. Counters and loops that could come up empty are guarded, so that a test cannot pass
 * without having looked.
 */
#include <cmath>
#include <map>
#include <numbers>
#include <ranges>

#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_layout.h"
#include "game/buildings/barracks_controller.h"
#include "game/buildings/tower_defense.h"
#include "game/economy/inventory_ui_item.h"
#include "game/economy/market_controller.h"
#include "game/economy/random_name_generator.h"
#include "game/match/cheats_manager.h"
#include "game/match/game_data.h"
#include "game/match/in_game_manager.h"
#include "game/match/time_manager.h"
#include "game/ui/barracks_ui.h"
#include "game/ui/barracks_ui_item.h"
#include "game/ui/info_log_ui.h"
#include "game/units/unit_controller.h"
#include "game/units/unit_data.h"
#include "gameplay/widgets/clear_of_hud.h"
#include "gameplay/widgets/drawn_parts.h"
#include "gameplay/widgets/hud_area.h"
#include "gameplay/widgets/in_sight.h"
#include "gameplay/widgets/keep_clear.h"
#include "tests/game/ui/ui_test.h"

namespace game {
namespace {

using testing::AllOf, testing::Each, testing::Ge, testing::Le, testing::StartsWith;
using ResourceAmounts = std::map<Ref<ResourceRewardData>, float>;

class HudTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        Profile().tuto = false;
        StartMatch();
        Advance(1);
    }

    // Places the soldier straight from its unit's template beside its army's hero and puts it
    // under his command. Barracks and price are passed over, so nothing is paid.
    static Ref<UnitController> Enlist(int army, const char* kind) {
        const Ref<ArmyController> hero = Hero(army);
        const auto soldier =
            Instantiate(Content::Load<UnitData>(kind)->unitControllerTemplate,
                        {.parent = hero->EntityTransform().Parent(), .position = hero->EntityTransform().Position()});
        soldier->Init(hero, hero->RotateTransform());
        return soldier;
    }

    /// As it is drawn: without the tags that are followed.
    static std::string News() {
        std::u32string drawn;
        // Parsing gives one item for each drawn character. A tag that is not followed comes
        // through as plain letters, which the test with a tag in a name relies on.
        for (const TextItem& item : ParseText(Reads("News/Text"), true, 0)) drawn += item.character;
        return EncodeUtf8(drawn);
    }
};

TEST_F(HudTest, TheBarsFollowTheTowersAndNoOtherBuilding) {
    const auto tower = [](int army) { return Building<TowerDefense>(army)->GetHealth(); };
    const auto less = [&](int army, int damage) { return std::to_string(tower(army)->StartHp() - damage); };
    // The barracks is raised and struck first, to show that damage to another of the player's
    // buildings leaves his bar alone.
    Raise(Building<BarracksController>(PLAYER));
    Building<BarracksController>(PLAYER)->GetHealth()->DecrementHp(7, {}, {});
    EXPECT_EQ(Reads("Mine/Bar/Points"), less(PLAYER, 0));

    tower(PLAYER)->DecrementHp(10, {}, {});
    // Army 3 is struck first and hardest, with 300, before 1 loses 100 and 2 loses 200. The bar
    // therefore has to follow the latest blow, as going by the weakest tower would keep it on 3.
    for (const int rival : {3, 1, 2}) {
        tower(rival)->DecrementHp(rival * 100, {}, {});
        EXPECT_EQ(Reads("Rivals/Bar/Points"), less(rival, rival * 100));
        EXPECT_EQ(Reads("Rivals/Name"), Army(rival)->armyName);
    }
    EXPECT_EQ(Reads("Mine/Bar/Points"), less(PLAYER, 10));
}

// Where content makes the player's tower sturdier than a rival's, his bar shows what it has beyond a rival's, and loses
// that first.
TEST_F(ShippedUiTest, ThePlayersBarShowsWhatHisTowerHasBeyondARivalsAndLosesItFirst) {
    // Content has to be changed before the match starts. That is why this test does not build on
    // HudTest, whose set-up already has a match running.
    Content::Load<HealthData>("data/buildings/tower/player_health")->startHp =
        Content::Load<HealthData>("data/buildings/tower/health")->startHp + 500;
    Profile().tuto = false;
    StartMatch();
    Advance(1);
    const auto x = [](std::string_view path, int corner) {
        // Of the four corners, 0 is taken for the left edge and 2 for the right one.
        return At(path)->GetComponent<RectTransform>()->WorldCorners()[corner].x;
    };
    const std::string fill = "Safe/Towers/Mine/Bar/Track/Fill";
    const std::string sturdier = fill + "/Sturdier";
    const Ref<Health> mine = Building<TowerDefense>(PLAYER)->GetHealth();
    const int rivals = Building<TowerDefense>(RIVAL)->GetHealth()->StartHp();
    ASSERT_GT(mine->StartHp(), rivals);
    ASSERT_TRUE(Shows(sturdier));
    const float left = x(fill, 0), right = x(fill, 2);
    // The whole bar stands for the player's hit points, so the light part begins where a rival's
    // would end. If a rival had 1000 and the player 1500, that would be two thirds of the way
    // along.
    EXPECT_NEAR(x(sturdier, 0), left + (right - left) * static_cast<float>(rivals) / mine->StartHp(), 0.5);
    EXPECT_NEAR(x(sturdier, 2), right, 0.5);

    // The light end is cut by the fill, so that what shows of it is what is left of the extra.
    mine->DecrementHp((mine->StartHp() - rivals) / 2, nullptr, {});
    Advance(1);
    // Half of the 500 extra hit points are gone, so the strip between the start of the light part
    // and the end of the fill has half its first width.
    EXPECT_NEAR(x(fill, 2) - x(sturdier, 0), (right - x(sturdier, 0)) / 2, 1);
    // Takes off more than is left. The fill then ends no further right than where the light part
    // begins, so nothing of it shows.
    mine->DecrementHp(mine->StartHp(), nullptr, {});
    Advance(1);
    EXPECT_LE(x(fill, 2), x(sturdier, 0));
}

TEST_F(ShippedUiTest, ATowerNoSturdierThanARivalsHasNoLightEnd) {
    Content::Load<HealthData>("data/buildings/tower/player_health")->startHp =
        Content::Load<HealthData>("data/buildings/tower/health")->startHp;
    Profile().tuto = false;
    StartMatch();
    Advance(1);
    EXPECT_FALSE(Shows("Safe/Towers/Mine/Bar/Track/Fill/Sturdier"));
}

TEST_F(HudTest, TheRivalsBarAndItsTowerWearTheColoursOfTheArmyShown) {
    std::set<const Sprite*> icons;
    for (const int rival : {3, 1, 2}) {
        Building<TowerDefense>(rival)->GetHealth()->DecrementHp(10, {}, {});
        EXPECT_EQ(At("Rivals/Bar/Track/Fill")->GetComponent<Image>()->GetColor(), Army(rival)->color) << rival;
        // The set holds a sprite shared by two rivals once, so a size of 3 proves that each has a
        // tower of its own colour.
        icons.insert(At("Rivals/Medal/Tower")->GetComponent<Image>()->GetSprite().Get());
    }
    EXPECT_EQ(icons.size(), 3u);
}

TEST_F(HudTest, AFallenRivalHandsTheBarToTheWeakestStandingAndTheBadgeCountsTheRest) {
    const auto badge = [] { return Shows("Rivals/Medal/Others") ? Reads("Rivals/Medal/Others/Text") : "none"; };
    const auto tower = [](int rival) { return Building<TowerDefense>(rival)->GetHealth(); };
    // The badge counts the rivals still standing besides the one on the bar: 2 at first, 1 after a
    // fall. With nobody left to count it goes away and does not read "+0".
    EXPECT_EQ(badge(), "+2");
    // Tower 3 is made the weakest, then the last blow goes to RIVAL so that the bar stands there
    // when that tower falls. Tower 2 is untouched, so passing the bar to the next army in the list
    // would show the wrong one.
    tower(3)->DecrementHp(200, {}, {});
    tower(RIVAL)->DecrementHp(100, {}, {});
    EXPECT_EQ(Reads("Rivals/Name"), Army(RIVAL)->armyName);

    tower(RIVAL)->DecrementHp(tower(RIVAL)->CurrentHp(), {}, {});
    EXPECT_EQ(Reads("Rivals/Name"), Army(3)->armyName);
    EXPECT_EQ(Reads("Rivals/Bar/Points"), std::to_string(tower(3)->CurrentHp()));
    EXPECT_EQ(badge(), "+1");
    tower(2)->DecrementHp(tower(2)->CurrentHp(), {}, {});
    EXPECT_EQ(Reads("Rivals/Name"), Army(3)->armyName);
    EXPECT_EQ(badge(), "none");
}

TEST_F(HudTest, OnALossTheRivalsBarShowsTheWinner) {
    // This blow brings the bar to army 3, so that only the result can move it to the winner.
    Building<TowerDefense>(3)->GetHealth()->DecrementHp(300, {}, {});
    const Ref<Health> winners = Building<TowerDefense>(RIVAL)->GetHealth();
    FindComponent<InGameManager>()->EndGame(InGameManager::EndGameState::LOST, Army(RIVAL), false,
                                            OutCause::TOWER_FELLED);
    EXPECT_EQ(Reads("Rivals/Name"), Army(RIVAL)->armyName);
    EXPECT_EQ(Reads("Rivals/Bar/Points"), std::to_string(winners->CurrentHp()));
}

TEST_F(HudTest, TheNewsAndTheCrownGoToTheArmyWhoseSoldierFelledThePlayersTower) {
    const Ref<BuildingController> tower = Building<TowerDefense>(PLAYER);
    Building<TowerDefense>(RIVAL)->GetHealth()->DecrementHp(100, {}, {});
    // RIVAL's hero takes all but one hit point and a soldier of army 2 the last. Going by the
    // damage done would credit RIVAL, and the bar stands on RIVAL as well until the fall, so both
    // have to change to army 2.
    tower->GetHealth()->DecrementHp(tower->GetHealth()->CurrentHp() - 1, Hero(RIVAL), {});
    tower->GetHealth()->DecrementHp(10, Enlist(2, "data/units/archer"), {});
    ASSERT_EQ(tower->FelledBy(), Army(2));
    Advance(tower->GetBuildingData()->destroyDelay + 0.1);
    // Nobody has won yet: two rivals still stand.
    EXPECT_EQ(News(), Army(2)->armyName + " felled your tower!");
    EXPECT_EQ(Reads("Rivals/Name"), Army(2)->armyName);
    EXPECT_EQ(Reads("Rivals/Bar/Points"), std::to_string(Building<TowerDefense>(2)->GetHealth()->CurrentHp()));
}

TEST_F(HudTest, WhenATowerFallsToBlowsTheNewsSaysWhoFelledWhoseTowerAndTheResultFollows) {
    const auto name = [](int army) { return Army(army)->armyName; };
    // The rows happen one after another in a single match, so their order counts: army 2 fells a
    // tower while its own still stands, and loses its own last. An empty feller is a blow that no
    // army dealt.
    const struct {
        int felled;
        std::optional<int> feller;
        std::string says;
    } falls[] = {
        {3, PLAYER, fmt::format("YOU felled {}'s tower!", name(3))},
        {RIVAL, 2, fmt::format("{} felled {}'s tower!", name(2), name(RIVAL))},
        {2, std::nullopt, "YOU won the game!"},
    };
    for (const auto& [felled, feller, says] : falls) {
        SCOPED_TRACE(says);
        const Ref<BuildingController> tower = Building<TowerDefense>(felled);
        tower->GetHealth()->DecrementHp(tower->GetHealth()->CurrentHp(), feller ? Hero(*feller) : nullptr, {});
        // A tower without hit points does not put its army out at once, so the test waits for the
        // army and not for the tower.
        ASSERT_TRUE(AdvanceUntil([&] { return Content::Injected<ArmyRuntimeSet>()->IsOut(Army(felled)); }));
        // The last rival's fall decides the match, and the result takes the line at once.
        EXPECT_EQ(News(), says);
    }
}

// The lines that name two armies, or an army and a building, are the widest; each name of the list is 14 letters at
// most.
TEST_F(HudTest, TheWidestLinesOfTheNewsStayClearOfTheCountersOnEveryScreen) {
    // The three widest names of the list, on the line as it is drawn.
    const Ref<Text> label = At("News/Text")->GetComponent<Text>();
    std::vector<std::pair<float, std::string_view>> names;
    for (const std::string_view name : RandomNameGenerator::DefaultNameList()) {
        label->SetText(std::string(name));
        names.emplace_back(label->PreferredSize(HORIZONTAL), name);
    }
    std::ranges::sort(names, std::ranges::greater{});
    // The names are sorted by drawn width, so RIVAL gets the widest, army 2 the second and army 3
    // the third. Counting letters would not do, since letters differ in width.
    for (const int army : {RIVAL, 2, 3}) Army(army)->armyName = names[static_cast<std::size_t>(army - 1)].second;
    const Ref<BuildingController> tower = Building<TowerDefense>(RIVAL);
    tower->GetHealth()->DecrementHp(tower->GetHealth()->CurrentHp(), Hero(2), {});
    ASSERT_TRUE(AdvanceUntil([&] { return Content::Injected<ArmyRuntimeSet>()->IsOut(Army(RIVAL)); }));
    // The lines are picked up with their tags and shown again on each screen. The first names the
    // two widest armies. The second names army 3 and the barracks it attacks.
    std::vector<std::string> lines{Reads("News/Text")};
    const Ref<BuildingController> barracks = Building<BarracksController>(PLAYER);
    Raise(barracks);
    Content::Injected<BuildingAttackedEvent>()->Trigger(barracks, Hero(3));
    lines.push_back(Reads("News/Text"));
    const Ref<InfoLogUI> news = At("News")->GetComponent<InfoLogUI>();
    const Ref<HudArea> counters = At("Purse")->GetComponent<HudArea>();
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2340}, {1280, 720}, {360, 640}}) {
        Screen::Resize(width, height);
        for (const std::string& line : lines) {
            news->InfoLogMessage(line, 0);
            Advance(0.3);
            // Overlap counts only when it has both width and height, since two boxes may share an
            // edge.
            const Rect both = At("News")->GetComponent<HudArea>()->PixelRect().Intersection(counters->PixelRect());
            EXPECT_FALSE(both.width > 0 && both.height > 0) << News() << " at " << width << " x " << height;
            // Nor does the line spill out of its box to get there.
            EXPECT_LE(label->DrawnWidth(), RectTransform::Of(label->GetSceneObject()).Size().x + 0.01f) << News();
        }
    }
}

TEST_F(HudTest, NothingInTheWorldThatIsDrawnLiesUnderTheHudOnAnyScreen) {
    // Every building raised, so that the shop shows and each building carries its panel.
    for (const Ref<BuildingController>& building : Content::Injected<BuildingControllerRuntimeSet>()->List())
        Raise(building);
    const Ref<BuildingController> tower = Building<TowerDefense>(PLAYER);
    // A label counts as drawn when its canvas is fully opaque and its group, if it has one, is not
    // nearly gone. One that is hidden may lie under the HUD without harm.
    const auto drawn = [](const ClearOfHud& label) {
        const Ref<CanvasGroup> group = label.GetComponent<CanvasGroup>();
        // One that has begun to fade this frame is on its way out.
        return label.GetComponent<Canvas>()->Alpha() == 1 && (!group || group->Alpha() > 0.05f);
    };
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2340}, {1280, 720}}) {
        Screen::Resize(width, height);
        for (const float x : {-14.0f, 0.0f, 14.0f}) {
            for (const float z : {-14.0f, -6.0f, 2.0f, 10.0f}) {
                Hero(PLAYER)->EntityTransform().SetPosition(tower->GetTransform().Position() + Vec3(x, 0, z));
                Advance(0.6);
                const std::vector<Rect> taken = HudArea::Taken();
                // Without any areas the loops below would have nothing to compare and would pass.
                ASSERT_GE(taken.size(), 5u);
                for (const Ref<ClearOfHud>& label : FindComponents<ClearOfHud>()) {
                    const std::optional<Rect> at = DrawnRectOf(label->GetRectTransform(), false);
                    if (!at || !drawn(*label)) continue;
                    // What slid or rose clear of an area may touch its edge, to a pixel.
                    const auto under = [&](const Rect& area) {
                        // An overlap of up to one pixel in either direction still counts as
                        // touching.
                        const Rect both = area.Intersection(*at);
                        return both.width > 1 && both.height > 1;
                    };
                    for (const Rect& area : taken)
                        EXPECT_FALSE(under(area)) << label->GetSceneObject().Name() << " at " << width << " x "
                                                  << height << ", hero at " << x << ", " << z;
                }
            }
        }
    }
}

TEST_F(HudTest, HeroesWhoMeetKeepTheirPlatesApartAndGetThemBackWhenTheyPart) {
    // "Blue" is the player's army in the scene and "Red" is RIVAL's. Local positions are used for
    // the place of rest, so that the walking of the heroes drops out of the comparison.
    const auto plate = [](const char* army) { return &At(std::string(army) + "/Hero/Plate")->GetTransform(); };
    const Vec3 rest = plate("Blue")->LocalPosition();
    const Vec3 up = Camera::Main()->GetTransform().Up();
    const auto meet = [&](Vec3 offset) {
        Hero(RIVAL)->EntityTransform().SetPosition(Hero(PLAYER)->EntityTransform().Position() + offset);
        Advance(0.6);
    };

    for (const Vec3& offset : {Vec3(1, 0, 0), Vec3(-0.5f, 0, 0.5f), Vec3(0, 0, -0.3f)}) {
        meet(offset);
        // The gap is measured along the camera's up axis. Plates that are apart only in depth
        // would still cover each other on the screen.
        const float apart = std::abs(Dot(plate("Blue")->Position() - plate("Red")->Position(), up));
        EXPECT_GE(apart, 1.4f) << offset.x << ", " << offset.z;
    }
    // At 30 away the heroes are no longer in each other's way, so both plates have to be back at
    // rest.
    meet({30, 0, 0});
    for (const char* army : {"Blue", "Red"}) EXPECT_LT(Distance(plate(army)->LocalPosition(), rest), 0.05f) << army;
}

TEST_F(HudTest, APlayersPlateStaysAtHisHeadAndTheBarsOfHisBuildingsGiveWayToIt) {
    const Transform& plate = At("Blue/Hero/Plate")->GetTransform();
    const Vec3 rest = plate.LocalPosition();
    // A plate may move, but by no more than its own height, or it would no longer seem to belong
    // to its hero.
    const float height = RectTransform::Of(plate.GetSceneObject()).Size().y * plate.LocalScale().y;
    // The two opacities multiply, so the bar is out of sight as soon as either of them has faded.
    const auto drawn = [](const SceneObject& bar) {
        return bar.GetComponent<Canvas>()->Alpha() * bar.GetComponent<CanvasGroup>()->Alpha() > 0.05f;
    };
    int covered = 0;
    for (const Ref<BuildingController>& building :
         {Building<TowerDefense>(PLAYER), Building<BarracksController>(PLAYER), Building<MarketController>(PLAYER)}) {
        Raise(building);
        const SceneObject& bar = building->GetTransform().Find("Panel/Health")->GetSceneObject();
        // From just behind the roof, where the plate would lie on the bar, to where it clears it by itself.
        for (const float behind : {1.5f, 2.2f, 2.8f, 3.6f, 4.6f}) {
            Hero(PLAYER)->EntityTransform().SetPosition(building->GetTransform().Position() + FORWARD * behind);
            Advance(0.8);
            const std::string where = building->GetSceneObject().Name() + ", " + std::to_string(behind) + " behind";
            EXPECT_LE(Distance(plate.LocalPosition(), rest), height) << where;
            const Rect name = *DrawnRectOf(RectTransform::Of(plate.GetSceneObject()), false);
            // The bar's place is measured even after it has faded, because a bar that would be
            // covered is expected to be out of sight by now.
            const Rect both = name.Intersection(*ScreenRectOf(RectTransform::Of(bar)));
            if (both.width <= 1 || both.height <= 1) continue;
            ++covered;
            EXPECT_FALSE(drawn(bar)) << where;
        }
    }
    // At least 3 of the 15 places must really put the plate on a bar. Otherwise the check in the
    // loop would hardly ever have run.
    EXPECT_GE(covered, 3);
}

TEST_F(HudTest, APlateAndTheRecipesBoardsAndBarsOfTheBuildingItsHeroStandsByKeepOffEachOther) {
    // The barracks shows its recipe, the market its prices and the tower its upgrades to the player in front of them.
    Raise(Building<MarketController>(PLAYER));
    const auto drawnAt = [](const SceneObject& object) { return DrawnRectOf(RectTransform::Of(object), false); };
    // Whichever gives way to the other is not drawn.
    const auto drawn = [](const Component& piece) { return Canvas::RootOf(piece)->Alpha() > 0.05f; };
    for (const Ref<BuildingController>& building :
         {Building<BarracksController>(PLAYER), Building<MarketController>(PLAYER), Building<TowerDefense>(PLAYER)}) {
        // A rival walks up behind it, where his plate would lie over its panels, and on until it clears them by itself.
        for (const float behind : {0.5f, 1.5f, 2.5f, 3.5f, 5.0f, 7.0f}) {
            const Vec3 at = building->GetTransform().Position();
            // The player stands 3 in front of his building so that it shows its panels. The rival
            // walks behind it, and his is the plate that meets them.
            Hero(PLAYER)->EntityTransform().SetPosition(at - FORWARD * 3.0f);
            Hero(RIVAL)->EntityTransform().SetPosition(at + FORWARD * behind);
            Advance(0.8);
            int panels = 0;
            for (const Ref<KeepClear>& mark : KeepClear::All()) {
                // Shown tells whether the panel is wanted, drawn whether it has given way. The
                // count is taken between the two, so that a panel hidden for a plate still proves
                // that the building offered one.
                if (!mark->Shown() || !mark->GetTransform().IsChildOf(building->GetTransform())) continue;
                ++panels;
                if (!drawn(*mark)) continue;
                const Rect covered = *drawnAt(mark->GetSceneObject());
                for (const char* army : {"Blue", "Red"}) {
                    const Ref<SceneObject> plateObject = At(std::string(army) + "/Hero/Plate");
                    if (!drawn(*plateObject->GetComponent<Canvas>())) continue;
                    const Rect plate = *drawnAt(*plateObject);
                    // A plate that passes beside the panel cannot cover it. One that shares its
                    // columns must lie wholly above or wholly below it, give or take a pixel.
                    if (plate.Intersection(covered).width <= 1) continue;
                    EXPECT_TRUE(plate.y >= covered.Max().y - 1 || plate.Max().y <= covered.y + 1)
                        << army << " over " << mark->GetSceneObject().Name() << " of "
                        << building->GetSceneObject().Name() << ", " << behind << " behind";
                }
            }
            EXPECT_GE(panels, 1) << building->GetSceneObject().Name();
        }
    }
}

TEST_F(HudTest, ABuildingsBarGivesWayToThePlayersHeroBehindItAndComesBackWhenHeLeaves) {
    const auto project = [](const Vec3& at) { return Vec2(Camera::Main()->WorldToScreenPoint(at)); };
    // The figure as it is drawn, at rest.
    const auto hero = [&] {
        const Bounds body = At("Blue/Hero/Model")->GetComponent<SkinnedMeshRenderer>()->GetBounds();
        Vec2 low = project(body.Min()), high = low;
        // The bits of the number pick a corner: 5 is 4 + 1, which gives the greatest x and z and
        // the lowest y. All eight are projected, because in a tilted view any of them may be the
        // outermost on the screen.
        for (const int corner : std::views::iota(0, 8)) {
            const Vec3 at(corner & 1 ? body.Max().x : body.Min().x, corner & 2 ? body.Max().y : body.Min().y,
                          corner & 4 ? body.Max().z : body.Min().z);
            low = glm::min(low, project(at));
            high = glm::max(high, project(at));
        }
        return Rect::FromMinMax(low, high);
    };
    const auto drawn = [](const SceneObject& bar) {
        return bar.GetComponent<Canvas>()->Alpha() * bar.GetComponent<CanvasGroup>()->Alpha() > 0.05f;
    };
    for (const Ref<BuildingController>& building :
         {Building<BarracksController>(PLAYER), Building<TowerDefense>(PLAYER)}) {
        Raise(building);
        const SceneObject& bar = building->GetTransform().Find("Panel/Health")->GetSceneObject();
        // From behind the roof, where the bar would stand over him, to well clear of it; then away in front.
        for (const float behind : {1.5f, 2.5f, 3.5f, 4.5f, 6.0f, -5.0f}) {
            Hero(PLAYER)->EntityTransform().SetPosition(building->GetTransform().Position() + FORWARD * behind);
            Advance(0.8);
            const Rect covered = *ScreenRectOf(RectTransform::Of(bar));
            // Both outcomes are checked, so a bar that hides once and stays hidden fails at the
            // next clear place. The last distance is negative and puts the hero in front of the
            // building.
            if (hero().Overlaps(covered)) {
                EXPECT_FALSE(drawn(bar)) << building->GetSceneObject().Name() << ", " << behind << " behind";
            } else {
                EXPECT_TRUE(drawn(bar)) << building->GetSceneObject().Name() << ", " << behind << " behind";
            }
        }
    }
}

TEST_F(HudTest, AtEachTimeUpTheNewsNamesTheWeakestArmyWhichIsOut) {
    const auto weaken = [](int army) {
        const Ref<Health> tower = Building<TowerDefense>(army)->GetHealth();
        // One hit point left makes the tower the weakest without felling it, so that the time-up
        // alone puts the army out.
        tower->DecrementHp(tower->CurrentHp() - 1, {}, {});
    };
    weaken(RIVAL);
    FindComponent<CheatsManager>()->FinishTimer();
    ASSERT_TRUE(AdvanceUntil([] { return Content::Injected<ArmyRuntimeSet>()->IsOut(Army(RIVAL)); }));
    Step();
    EXPECT_EQ(News(), Army(RIVAL)->armyName + ", the weakest, is out!");

    // RIVAL is out and no longer counts, so the player is now the weakest of those left. His going
    // out ends the match, which the first time-up did not.
    weaken(PLAYER);
    FindComponent<CheatsManager>()->FinishTimer();
    AwaitGameOver();
    EXPECT_EQ(News(), "You were the weakest: you are out!");
}

TEST_F(HudTest, TheFirstSuddenDeathOfAProfileSaysWhatItDecidesAndTheNextOnesDoNot) {
    // It says when: at the end of the sudden death, when its own clock reads 00:00, not at its start.
    const std::string says = "At 00:00, the weakest goes out!";
    const auto data = Content::Injected<GameData>();
    data->gameDuration = 1;
    for (const bool first : {true, false}) {
        // The match began with the shipped duration, so the timer is started again for the short
        // one to count. Half a second past it, sudden death has just begun.
        FindComponent<TimeManager>()->StartTimer();
        Advance(data->gameDuration + 0.5);
        EXPECT_EQ(News() == says, first);
        // The next round plays a new match in the same profile, so its sudden death is no longer
        // the first.
        FindComponent<InGameManager>()->EndGame(InGameManager::EndGameState::DRAW, Army(PLAYER), true,
                                                OutCause::TIME_UP);
        AwaitGameOver();
        StartMatch();
        Advance(1);
    }
}

TEST_F(HudTest, AFallenTowerOffersNoRebuildAndItsArmysSitesTakeTheirBoardsDown) {
    const auto offered = [](const Ref<BuildingController>& building) {
        // The scale tells whether a board is offered: it is 0 once the board has been taken down.
        return building->GetTransform().Find("Panel/Recipe")->LocalScale().x > 0;
    };
    // Sites of the rival that goes out, and of one that plays on.
    ASSERT_TRUE(offered(Building<BarracksController>(RIVAL)));
    ASSERT_TRUE(offered(Building<BarracksController>(2)));
    for (const int army : {RIVAL, PLAYER}) {
        const Ref<BuildingController> tower = Building<TowerDefense>(army);
        tower->DebugDoKill();
        Advance(0.5);
        EXPECT_FALSE(offered(tower)) << Army(army)->armyName;
        EXPECT_FALSE(offered(Building<BarracksController>(army))) << Army(army)->armyName;
    }
    // Army 2 has lost nothing, so the fall of other towers must leave the board of its site
    // standing.
    EXPECT_TRUE(offered(Building<BarracksController>(2)));
}

TEST_F(HudTest, TheCounterWeighsTheSoldiersOfItsOwnHero) {
    EXPECT_EQ(Reads("Blue/Hero/Plate/Name"), "YOU");
    EXPECT_EQ(Reads("Red/Hero/Plate/Name"), Army(RIVAL)->armyName);
    // With a brute weighing 3, an archer and a brute read "4" where a count of heads would give 2.
    // RIVAL's archer is enlisted first, to show that it does not bring up the player's counter.
    Content::Load<UnitData>("data/units/brute")->countWeight = 3;
    Enlist(RIVAL, "data/units/archer");
    EXPECT_FALSE(Shows("Blue/Hero/ArmyCount"));

    const std::array soldiers{Enlist(PLAYER, "data/units/archer"), Enlist(PLAYER, "data/units/brute")};
    Advance(0.5);
    EXPECT_TRUE(Shows("Blue/Hero/ArmyCount"));
    EXPECT_EQ(Reads("Blue/Hero/ArmyCount/Plate/Count"), "4");

    for (const auto& soldier : soldiers) soldier->DebugDoKill();
    // The counter takes a while to go, and the number under it has to be back at 0 even when
    // nobody sees it.
    Advance(3);
    EXPECT_FALSE(Shows("Blue/Hero/ArmyCount"));
    EXPECT_EQ(Reads("Blue/Hero/ArmyCount/Plate/Count"), "0");
}

TEST_F(HudTest, TheUpgradeBoardOfTheTowerThePlayerStandsAtNeverGivesWayToASitesRecipe) {
    const Ref<BuildingController> tower = Building<TowerDefense>(PLAYER);
    const SceneObject& board = tower->GetTransform().Find("Upgrades")->GetSceneObject();
    const auto shown = [](const Component& piece) { return Canvas::RootOf(piece)->Alpha() > 0.5f; };
    int seen = 0;
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2340}, {1280, 720}, {360, 640}}) {
        Screen::Resize(width, height);
        // All around it, near and a little further, where the recipes of the sites beside it stand in its way.
        for (int step = 0; step < 16; ++step) {
            // Sixteen steps of 22.5 degrees lead once around the tower, at 2.6 for even steps and
            // 1.8 for odd ones. Step 4, for example, stands at 90 degrees and 2.6 away.
            const float angle = static_cast<float>(step) * std::numbers::pi_v<float> / 8;
            const Vec3 offset = Vec3(std::cos(angle), 0, std::sin(angle)) * (step % 2 ? 1.8f : 2.6f);
            Hero(PLAYER)->EntityTransform().SetPosition(tower->GetTransform().Position() + offset);
            Advance(0.8);
            // The board has a rectangle here even when it has faded, which is what makes it
            // possible to tell what hides it.
            const std::optional<Rect> at = DrawnRectOf(RectTransform::Of(board), false);
            ASSERT_TRUE(at) << width << " x " << height;
            if (shown(*board.GetComponent<Canvas>())) ++seen;
            for (const Ref<KeepClear>& mark : KeepClear::All()) {
                if (mark->GetSceneObject().Name() != "Recipe" || !mark->Shown() || !shown(*mark)) continue;
                const Rect both = DrawnRectOf(mark->GetRectTransform(), false)->Intersection(*at);
                // A board that is dark for another reason is not held against it here. The check
                // fails when a recipe in sight lies on the place of a board that is not.
                EXPECT_FALSE(both.width > 1 && both.height > 1 && !shown(*board.GetComponent<Canvas>()))
                    << "a recipe hides the board at " << width << " x " << height << ", " << step;
            }
        }
    }
    // There are 64 places, 16 on each of four screens, and the board has to be in sight at more
    // than half of them.
    EXPECT_GT(seen, 32);
}

TEST_F(HudTest, ABadgeOverSoldiersAroundTheirHeroRisesOverHisNameAndStaysInSight) {
    for (int soldier = 0; soldier < 3; ++soldier) Enlist(PLAYER, "data/units/archer");
    Advance(1);
    const Ref<SceneObject> badge = At("Blue/Hero/ArmyCount");
    EXPECT_GT(badge->GetComponent<Canvas>()->Alpha(), 0.5f);
    const Rect over = *DrawnRectOf(RectTransform::Of(*badge), false);
    const Rect name = *DrawnRectOf(RectTransform::Of(*At("Blue/Hero/Plate")), false);
    ASSERT_GT(over.Intersection(name).width, 0);  // side by side, it would lie on the name
    // Screen heights grow upwards, so y is the lower edge of the badge and Max().y the upper edge
    // of the name.
    EXPECT_GE(over.y, name.Max().y - 1);
}

TEST_F(HudTest, TheNewsNamesRivalsPlainlyAndFades) {
    // A building that the player raises himself is no news to him, so the line stays hidden.
    Raise(Building<BarracksController>(PLAYER));
    Advance(0.5);
    EXPECT_FALSE(Shows("News"));

    // If this name were followed as a tag, it would end the colour of the line early and vanish
    // from it. It has to be drawn letter by letter.
    Army(RIVAL)->armyName = "</color>Bo";
    Raise(Building<BarracksController>(RIVAL));
    Advance(0.5);
    EXPECT_TRUE(Shows("News"));
    EXPECT_THAT(Reads("News/Text"), StartsWith("<color #EB5757>"));
    EXPECT_EQ(News(), "</color>Bo has built Barracks");
    Advance(4);
    EXPECT_FALSE(Shows("News"));
}

TEST_F(HudTest, ASoldierWithoutACommanderIsNamedByItsArmyUntilTheResultIsIn) {
    Army(RIVAL)->armyName = "Bo";
    const Ref<UnitController> orphan = Enlist(RIVAL, "data/units/archer");
    Hero(RIVAL)->DebugDoKill();
    // Without a commander the soldier can no longer lead to a hero, so the name has to come from
    // the army it belongs to.
    ASSERT_TRUE(AdvanceUntil([&] { return !orphan->Commander(); }));
    const auto attack = [&] {
        Content::Injected<BuildingAttackedEvent>()->Trigger(Building<TowerDefense>(PLAYER), orphan);
    };

    attack();
    EXPECT_EQ(News(), "Bo attacked your Tower!");
    FindComponent<InGameManager>()->EndGame(InGameManager::EndGameState::LOST, Army(RIVAL), false,
                                            OutCause::TOWER_FELLED);
    // The same attack as before, but the result holds the line now and must not be pushed aside by
    // it.
    attack();
    EXPECT_EQ(News(), "Bo felled your tower!");
}

/// The player stands at its barracks for the first time, with the price of many soldiers.
class ShopTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        item = FindComponent<BarracksUI>()->Items().at(0);
        card = item->GetTransform().Find("Card")->GetSceneObject();
        // The curve sets the pause between two purchases during a hold: half a second up to 0.9,
        // then falling to a tenth at 1. It replaces the shipped curve, because the counts in the
        // tests below hang on these times.
        item->GetUnitData()->GetBuyData()->buyCurve =
            FromJson<Curve>(JsonValue::Parse("[[0, 0.5], [0.9, 0.5], [1, 0.1]]"));
        Content::Injected<UnitBuyEvent>()->AddEventListener([&](auto, auto) { ++bought; });
        Raise(Building<BarracksController>(PLAYER));
        Afford(40);
        // While the hero is away the card is out of reach. This also shows that CanReach can say
        // no, which the closing tests rely on.
        ASSERT_FALSE(ScriptedFinger::CanReach(*card));
        StandFromBarracks(3);
        Advance(1);
    }

    void Afford(float soldiers) const {
        // Sets the amount and does not add to it. A fraction leaves a rest that buys nothing: 5.5
        // pays for five soldiers and half of a sixth.
        const UnitData& unit = *item->GetUnitData();
        inventory->SetAmount(Hero(PLAYER), unit.resourceRewardData, unit.amount * soldiers);
    }

    static void StandFromBarracks(float distance) {
        Hero(PLAYER)->EntityTransform().SetPosition(Building<BarracksController>(PLAYER)->GetTransform().Position() +
                                                    FORWARD * distance);
    }

    // The finger is not lifted here, so a test that goes on without Lift is still holding the
    // card.
    void Hold(double seconds) {
        ASSERT_TRUE(finger.Press(card));
        Advance(seconds);
    }

    /// With the finger still down.
    void ExpectClosed() {
        // The press itself has bought one soldier. Two more seconds of holding would buy many more
        // if closing the shop did not end the hold.
        Advance(2);
        EXPECT_EQ(bought, 1);
        EXPECT_EQ(item->State(), BarracksUIItem::ItemState::OUTRO);
        EXPECT_FALSE(ScriptedFinger::CanReach(*card));
    }

    Ref<BarracksUIItem> item;
    Ref<SceneObject> card;
    int bought = 0;
};

TEST_F(HudTest, TheShopShowsOnlyWhileThePlayersBarracksStands) {
    const auto row = [] { return std::pair{Shows("Shop/Cards"), Shows("Shop/Hint")}; };
    EXPECT_EQ(row(), std::pair(false, false));
    Raise(Building<BarracksController>(PLAYER));
    Advance(0.5);
    EXPECT_EQ(row(), std::pair(true, true));

    Building<BarracksController>(PLAYER)->ForceDestroyBuilding();
    Advance(0.5);
    EXPECT_EQ(row(), std::pair(false, false));
    // A rival's barracks stands now while the player's is gone, and the shop must not take it for
    // his.
    Raise(Building<BarracksController>(RIVAL));
    Advance(0.5);
    EXPECT_EQ(row(), std::pair(false, false));
}

TEST_F(ShopTest, ACardIsLitExactlyWhenTheHerosBackpackCoversItsPriceThoughHeCameBack) {
    const auto lit = [](const BarracksUIItem& each) {
        const Image& portrait = *each.GetTransform().Find("Card/Unit")->GetComponent<Image>();
        // The portrait's colour is held against CanBuy as well, so that a card cannot look
        // affordable and refuse, or the other way round.
        EXPECT_EQ(portrait.GrayscaleAmount() == 0, each.CanBuy()) << each.GetUnitData()->unitName;
        return portrait.GrayscaleAmount() == 0;
    };
    const auto expectLit = [&](const ResourceAmounts& carried) {
        for (const auto& [kind, amount] : carried) inventory->SetAmount(Hero(PLAYER), kind, amount);
        Advance(0.5);
        for (const Ref<BarracksUIItem>& each : FindComponent<BarracksUI>()->Items()) {
            const UnitData& unit = *each->GetUnitData();
            EXPECT_EQ(lit(*each), inventory->GetAmount(Hero(PLAYER), unit.resourceRewardData) >= unit.amount)
                << unit.unitName;
        }
    };
    expectLit({{wood, 100}, {stone, 100}});

    const Ref<ArmyController> fallen = Hero(PLAYER);
    fallen->DebugDoKill();
    // Both are waited for: the fallen hero has to be gone and the next one in his place, since
    // Hero may find nobody in between.
    ASSERT_TRUE(AdvanceUntil([&] { return !fallen && Hero(PLAYER); }));
    // Until the new hero has picked up what the fallen one dropped. Then away from the barracks, and at it.
    Advance(5);
    expectLit({{wood, 3}, {stone, 0}});
    StandFromBarracks(3);
    Advance(1);
    // 12 wood is exactly the brute's price, and 11 in the next line is one short of it, so both
    // sides of the limit are tried.
    expectLit({{wood, 12}, {stone, 4}});
    expectLit({{wood, 11}, {stone, 3}});
}

/// The counter of a kind, as drawn.
std::string Counter(const Ref<ResourceRewardData>& kind) {
    for (const Ref<InventoryUIItem>& row : FindComponents<InventoryUIItem>()) {
        // A row is recognised by the icon it shows. If none matches, the text returned makes the
        // failed comparison explain itself.
        if (row->Icon()->GetSprite() == kind->icon)
            return row->GetTransform().Find("Amount")->GetComponent<Text>()->GetText();
    }
    return "no counter";
}

bool Lit(const BarracksUIItem& card) {
    return card.GetTransform().Find("Card/Unit")->GetComponent<Image>()->GrayscaleAmount() == 0;
}

// Sites and markets take a little in every frame, so what is left is seldom whole.
TEST_F(ShopTest, ACounterShowsWhatTheHeroCanSpendAndAgreesWithTheCards) {
    const Ref<BarracksUIItem> brute = FindComponent<BarracksUI>()->Items().at(2);
    ASSERT_EQ(brute->GetUnitData()->amount, 12);
    ASSERT_EQ(brute->GetUnitData()->resourceRewardData, wood);
    // The counter rounds down. At 11.6 rounding to the nearest would show 12, the brute's price,
    // beside a card that stays dark because 11.6 does not cover it.
    for (const auto& [carried, shown] : std::vector<std::pair<float, const char*>>{
             {11.6f, "11"}, {11.5f, "11"}, {12, "12"}, {12.5f, "12"}, {0.7f, "0"}, {13.99f, "13"}}) {
        inventory->SetAmount(Hero(PLAYER), wood, carried);
        Advance(0.5);
        EXPECT_EQ(Counter(wood), shown) << carried;
        EXPECT_EQ(Lit(*brute), carried >= 12) << carried;
    }
}

TEST_F(ShopTest, ADeadHeroHasNothingToSpendUntilTheNextOneComes) {
    inventory->SetAmount(Hero(PLAYER), wood, 100);
    inventory->SetAmount(Hero(PLAYER), stone, 100);
    coins->SetAmount(Hero(PLAYER), 50);
    Advance(1);
    ASSERT_EQ(Counter(wood), "100");
    ASSERT_EQ(Reads("Purse/Coins/Amount"), "50");

    const Ref<ArmyController> fallen = Hero(PLAYER);
    fallen->DebugDoKill();
    // Two frames and no more, so that counters and cards have to react to the death itself and not
    // to the arrival of the next hero.
    Step(2);
    EXPECT_EQ(Counter(wood), "0");
    EXPECT_EQ(Counter(stone), "0");
    EXPECT_EQ(Reads("Purse/Coins/Amount"), "0");
    const auto expectAllDark = [] {
        for (const Ref<BarracksUIItem>& card : FindComponent<BarracksUI>()->Items()) {
            EXPECT_FALSE(Lit(*card)) << card->GetUnitData()->unitName;
            EXPECT_FALSE(card->CanBuy()) << card->GetUnitData()->unitName;
        }
    };
    expectAllDark();
    // The dead hero's inventory still holds it all, but nothing of it is his to spend.
    inventory->SetAmount(fallen, wood, 90);
    Step(2);
    EXPECT_EQ(Counter(wood), "0");
    expectAllDark();

    ASSERT_TRUE(AdvanceUntil([&] { return !fallen && Hero(PLAYER); }));
    // Once he has picked up what the fallen one dropped.
    Advance(5);
    inventory->SetAmount(Hero(PLAYER), wood, 30);
    coins->SetAmount(Hero(PLAYER), 7);
    Advance(1);
    EXPECT_EQ(Counter(wood), "30");
    EXPECT_EQ(Reads("Purse/Coins/Amount"), "7");
}

TEST_F(ShopTest, ACardThatCannotBePaidSaysWhatIsShortAndSoDoesTheNews) {
    // Keyed by the name of the unit's data: first what the tooltip on the card says, then the line
    // in the news. The shortage is named by the resource the unit costs, not by the unit.
    const std::map<std::string, std::pair<std::string, std::string>> says = {
        {"swordsman", {"NOT ENOUGH WOOD", "Not enough wood!"}},
        {"archer", {"NOT ENOUGH STONE", "Not enough stone!"}},
        {"brute", {"NOT ENOUGH WOOD", "Not enough wood!"}}};
    // The shipped line keeps quiet about failed purchases.
    const Ref<InfoLogUI> news = FindComponent<InfoLogUI>();
    // The field is found by its name at run time, so renaming it breaks this test without the
    // compiler noticing.
    news->GetType().FindField("_showNotEnoughCoins")->Set(news.Get(), true);
    const auto& items = FindComponent<BarracksUI>()->Items();
    ASSERT_EQ(items.size(), says.size());
    for (const Ref<BarracksUIItem>& each : items) {
        const UnitData& unit = *each->GetUnitData();
        // Plenty of every other kind, so that only its own price is short.
        for (const auto& kind : Content::Injected<ResourceRewardDataSet>()->List()) {
            inventory->SetAmount(Hero(PLAYER), kind, kind == unit.resourceRewardData ? unit.amount - 1 : 500);
        }
        Advance(0.5);
        ASSERT_TRUE(finger.Press(each->GetTransform().Find("Card")->GetSceneObject()));
        // Long enough for the press to count and short enough to be a tap. The finger must be
        // lifted before the next card can be pressed.
        Advance(0.1);
        finger.Lift();
        Advance(0.3);
        EXPECT_EQ(each->GetTransform().Find("Tooltip/Text")->GetComponent<Text>()->GetText(),
                  says.at(unit.Name()).first);
        EXPECT_EQ(News(), says.at(unit.Name()).second);
    }
}

/// How far apart two colours stand in lightness, from 1 (the same) to 21 (black on white).
float Contrast(const Color& a, const Color& b) {
    const auto luminance = [](const Color& color) {
        // Each channel is made linear before it is weighed, as the luminance formula for screens
        // asks. Adding 0.05 to both sides keeps black from dividing by zero: white on black gives
        // 1.05 / 0.05, which is 21.
        const auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    const float x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

// A card's notices lie wherever the cards stand, over grass, sand or snow: each is drawn on a plate of its own, solid
// enough and far enough from its letters in lightness to be read on any of them.
TEST_F(ShopTest, ACardsNoticeStandsOutFromAnyGroundItLiesOn) {
    const std::vector<std::pair<const char*, void (BarracksUIItem::*)()>> notices = {
        {"GO BACK TO YOUR TOWER", &BarracksUIItem::PlayGoBackToYourTower},
        {"NOT ENOUGH WOOD", &BarracksUIItem::PlayNotEnoughCoins}};
    for (const auto& [says, play] : notices) {
        ((*item).*play)();
        Advance(0.3);
        const Ref<Text> text = item->GetTransform().Find("Tooltip")->GetSceneObject().GetComponentInChildren<Text>();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->GetText(), says);
        const Graphic* plate = nullptr;
        // Climbs from the letters to the nearest ancestor with a solid enough image. A fainter one
        // on the way is passed over, because the ground would show through it.
        for (const Transform* node = text->GetTransform().Parent().Get(); node && !plate; node = node->Parent().Get())
            if (const Ref<Image> image = node->GetComponent<Image>(); image && image->GetColor().a >= 0.85f)
                plate = image.Get();
        ASSERT_TRUE(plate) << says << " lies on nothing of its own";
        EXPECT_GE(Contrast(text->GetColor(), plate->GetColor()), 4.5f) << says;
    }
}

TEST_F(ShopTest, HoldingBuysEverFasterUntilTheFingerLifts) {
    // One soldier comes with the press and one half a second later. In the next 0.7 seconds the
    // pause shrinks to a tenth, which brings about six more. The range leaves room for how the
    // frames fall.
    Hold(0.9);
    EXPECT_EQ(bought, 2);
    Advance(0.7);
    EXPECT_THAT(bought, AllOf(Ge(7), Le(9)));

    finger.Lift();
    Step();
    const int atRelease = bought;
    Advance(1);
    EXPECT_EQ(bought, atRelease);
    // Every purchase heard must have become a soldier of the hero.
    EXPECT_EQ(Hero(PLAYER)->UnitsCount(), bought);
}

TEST_F(ShopTest, RunningOutEndsTheHoldAndGreysTheCardUntilThereIsEnoughAgain) {
    const Image& portrait = *card->GetTransform().Find("Unit")->GetComponent<Image>();
    Afford(5.5f);
    Hold(1.8);
    EXPECT_EQ(bought, 5);
    EXPECT_EQ(item->GetTransform().Find("Tooltip/Text")->GetComponent<Text>()->GetText(), "NOT ENOUGH WOOD");
    EXPECT_EQ(item->State(), BarracksUIItem::ItemState::DISABLED);
    EXPECT_EQ(portrait.GrayscaleAmount(), 1);

    // The finger is still down. The card lights up again, since three soldiers can be paid, but
    // the hold that ran dry must not go on buying by itself.
    Afford(3);
    Advance(1);
    EXPECT_EQ(item->State(), BarracksUIItem::ItemState::DEFAULT);
    EXPECT_EQ(portrait.GrayscaleAmount(), 0);
    EXPECT_EQ(bought, 5);
}

// A frame that takes far longer than those before it, as when the device stalls, while the cards slide.
TEST_F(ShopTest, ALongFrameWhileTheCardsSlideLeavesEveryCardAtTheSizeOfTheShopsState) {
    const auto sizes = [] {
        std::vector<std::pair<float, float>> each;
        for (const Ref<BarracksUIItem>& item : FindComponent<BarracksUI>()->Items()) {
            each.emplace_back(item->GetComponent<RectTransform>()->SizeDelta().x,
                              item->GetTransform().Find("Card")->LocalScale().x);
        }
        return each;
    };
    // Each pair is the width of the item and the scale of its card at rest, for the closed and the
    // open shop.
    const std::pair<float, float> closed{228, 0.72f};
    const std::pair<float, float> open{316, 1};
    for (const int framesBefore : {1, 2, 3, 4, 5}) {
        for (const auto& [distance, rest] : {std::pair{6.0f, closed}, std::pair{3.0f, open}}) {
            StandFromBarracks(distance);
            // One to five ordinary frames pass before the long one, so that the stall hits the
            // slide at a different point each time. After a further second every card must have
            // reached its exact size.
            Step(framesBefore);
            Step(1, 0.25);
            Advance(1);
            EXPECT_THAT(sizes(), Each(rest)) << distance << " m away, the long frame after " << framesBefore;
        }
    }
    EXPECT_EQ(bought, 0);
}

TEST_F(ShopTest, WalkingAwayClosesItAndComingBackOpensIt) {
    Hold(0.1);
    // 6 away is outside the reach of the barracks, 3 is inside it.
    StandFromBarracks(6);
    ExpectClosed();

    // Out and in again before the last card has moved.
    for (const float distance : {3.0f, 6.0f, 3.0f}) {
        StandFromBarracks(distance);
        // Three frames are too few for the cards to finish, so each turn interrupts the one
        // before. The last stop is near the barracks, and every card has to end up open.
        Step(3);
    }
    Advance(1);
    for (const auto& each : FindComponent<BarracksUI>()->Items()) EXPECT_TRUE(each->CanClick());
}

TEST_F(ShopTest, TheHerosDeathClosesIt) {
    Hold(0.1);
    // The finger stays on the card while its buyer dies, so the hold has to end without being
    // lifted.
    Hero(PLAYER)->DebugDoKill();
    ExpectClosed();
}

TEST_F(ShopTest, TheEndOfTheMatchClosesIt) {
    Hold(0.1);
    // The hero still stands near his barracks, so the end of the match is what has to close the
    // shop.
    FindComponent<InGameManager>()->EndGame(InGameManager::EndGameState::DRAW, Army(PLAYER), true, OutCause::TIME_UP);
    ExpectClosed();
}

}  // namespace
}  // namespace game
