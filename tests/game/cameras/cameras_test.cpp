/*
 * Checks which virtual camera is live by firing the game's camera and death events and reading
 * priorities or the live camera's name. The last test instead copies a field of view between two
 * ordinary cameras. A manager object has to be spawned before the first two tests fire their
 * events, because it is what reacts to them.
 */
#include "engine/render/camera.h"
#include "game/cameras/camera_switch_effect.h"
#include "game/hero/hero_respawner.h"
#include "game/match/in_game_state.h"
#include "tests/game/economy/economy_test.h"

namespace game {
namespace {

using CamerasTest = EconomyTest;

TEST_F(CamerasTest, UndoSwapsTheLastTwoCameras) {
    Spawn(R"({"components": {"CameraManager": {}}})");
    const auto a = Make<VirtualCamera>();
    const auto toB = Spawn<CameraSwitchEffect>(
        R"({"components": {"VirtualCamera": {}, "CameraSwitchEffect": {"_virtualCamera": "@"}}})");
    const auto undo = Content::Injected<UndoSwitchCameraEvent>();
    const auto priorities = [&] { return std::pair(a->Priority(), toB->GetComponent<VirtualCamera>()->Priority()); };

    // Nothing has been shown yet, so this undo has no camera to return to and must do no harm.
    undo->Trigger();
    Content::Injected<CameraSwitchEvent>()->Trigger(a);
    // Only one camera has been shown so far, so this undo leaves it live at 1000.
    undo->Trigger();
    EXPECT_EQ(priorities(), std::pair(1000, 10));
    // The newly shown camera takes 1000 and the one before it drops to 100. Each undo then
    // exchanges the two, so a second undo restores the state before the first.
    toB->Trigger();
    EXPECT_EQ(priorities(), std::pair(100, 1000));
    undo->Trigger();
    EXPECT_EQ(priorities(), std::pair(1000, 100));
    undo->Trigger();
    EXPECT_EQ(priorities(), std::pair(100, 1000));
}

TEST_F(CamerasTest, ALevelOpensFromAboveAndOnlyThePlayersDeathShowsItsCorner) {
    Content::Injected<InGameState>()->SetState(InGameState::StateEnum::MATCHMAKING);
    Spawn(
        R"({"components": {"CameraManager": {}, "InGameCamManager": {"_introCam": "@Intro", "_respawnCam": "@Respawn"}},
        "children": {"Intro": {"components": {"VirtualCamera": {}}}, "Respawn": {"components": {"VirtualCamera": {}}}}})");
    Step();
    const auto destroyed = Content::Injected<HeroDestroyedEvent>();

    // A bot's death goes through the same event and must leave the intro camera live.
    destroyed->Trigger(SpawnHero(Who::BOT));
    EXPECT_EQ(VirtualCamera::Live()->Name(), "Intro");
    destroyed->Trigger(SpawnHero(Who::PLAYER));
    EXPECT_EQ(VirtualCamera::Live()->Name(), "Respawn");
}

TEST_F(CamerasTest, AUiCameraZoomsWithTheCameraItFollows) {
    const auto rig = Spawn(R"({"children": {"World": {"components": {"Camera": {"fieldOfView": 40}}},
        "Ui": {"components": {"Camera": {}, "UiCam": {"_refCam": "@../World"}}}}})");
    const auto world = rig->GetTransform().Child(0).GetComponent<Camera>();
    const auto ui = rig->GetTransform().Child(1).GetComponent<Camera>();
    Step();
    EXPECT_FLOAT_EQ(ui->FieldOfView(), 40);
    // Changing the angle after the first copy shows that it is followed continuously and not just
    // read at the start.
    world->SetFieldOfView(25);
    Step();
    EXPECT_FLOAT_EQ(ui->FieldOfView(), 25);

    // A camera with nothing to follow reports a problem; taking it here also checks that it is the
    // only one.
    Spawn(R"({"components": {"Camera": {}, "UiCam": {}}})");
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("Missing _refCam")));
}

}  // namespace
}  // namespace game
